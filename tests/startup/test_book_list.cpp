// The book list file, the name rule and the file operations on a book's set.

#include "common/booking_file.h"
#include "common/folder_copy.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "startup/book_list.h"
#include "startup/splash_reading.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

// Exercises, through Qt Test, the book list in db.dat, the check of a new book name, and the
// operations that decide which data files belong to which book and then create, rename, copy or
// delete them. Each slot works on a fresh TestBook whose folder the helpers fill with files that
// hold their own name or a booking format, so a moved or copied file can be recognised by its
// content. Data-driven slots list their rows in a `_data` slot and fetch them in the slot of the
// same name. Registering Namensproblem as a metatype lets the name-rule rows carry the expected
// problem as a column.
Q_DECLARE_METATYPE(Namensproblem)

namespace {

// The seven endings of a book's files, in the order Buchdateien must return them. Several slots
// write all seven under one name to build a complete book.
const QStringList alleEndungen{".dat", "_db.dat", "k_a.dat", "k_e.dat", "opt.dat", "opt1.dat", "st.dat"};

} // namespace

// Holds one TestBook per slot; every helper reaches the data folder through it, so the folder
// content a slot sees is only what the slot itself wrote.
class BookListTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Shorthand for the current TestBook's folder. It is valid only between init and cleanup,
    // while `buch` is set.
    const TestDataFolder& ordner() const { return buch->ordner; }

    // Writes each file as its book writes it, its own name in it, so a moved file is recognised:
    // old bookings in `<name>.dat`, bookings in the booking file, text in the others.
    void dateienAnlegen(const QString& name, const QStringList& endungen)
    {
        // Only the bare ".dat" ending counts as an old booking file here. "_db.dat" is told apart
        // inside dateiAnlegen by the full file name.
        for (const QString& e : endungen) dateiAnlegen(name + e, e == QLatin1String(".dat"));
    }
    // Picks the content from the full name: old booking format when asked for, booking-file format
    // when the name ends in "_db.dat", and otherwise the name's UTF-8 bytes. A file such as
    // "Urlaub_db.dat" written without "alt:" therefore holds bookings, not text.
    void dateiAnlegen(const QString& datei, bool alteBuchungen)
    {
        // Example: "Herbst.dat" with alteBuchungen set gets old bookings, "Kasse_db.dat" gets a
        // booking file, and "Herbstopt.dat" holds the bytes of "Herbstopt.dat".
        const QByteArray inhalt = alteBuchungen                     ? alteBuchungsdateiVon(datei)
            : datei.endsWith(QLatin1String("_db.dat")) ? buchungsdateiVon(datei)
                                                                    : datei.toUtf8();
        // Every write is checked, so a folder that cannot be written fails the slot at once
        // instead of leading to wrong ownership results later.
        QVERIFY(ordner().write(datei, inhalt));
    }
    // The files other books left there; "alt:" marks an old booking file.
    void liegenLassen(const QStringList& dateien)
    {
        const QString alt = QStringLiteral("alt:");
        // The prefix is removed before the name is used, so "alt:Herbst.dat" writes "Herbst.dat"
        // in the old booking format. Without the prefix the content follows dateiAnlegen's name
        // rule.
        for (const QString& d : dateien) dateiAnlegen(d.startsWith(alt) ? d.mid(alt.size()) : d, d.startsWith(alt));
    }
    // The data files, without the program's record of what it left in them.
    QStringList dateienImOrdner() const
    {
        // Folders are listed too, so a folder standing where a file would go shows up in the
        // listing and in `stand()`.
        QStringList namen = QDir(ordner().path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        namen.removeAll(QStringLiteral("hinterlassen.txt"));
        // Sorting makes the result independent of the directory order, so it can be compared with
        // a sorted expected list.
        namen.sort();
        return namen;
    }
    // Name -> content of every file, to show that nothing changed.
    QMap<QString, QByteArray> stand() const
    {
        QMap<QString, QByteArray> s;
        // A snapshot of every listed entry, compared after an operation that must either leave the
        // folder as it was or move exactly the book's files.
        for (const QString& n : dateienImOrdner()) s[n] = ordner().read(n);
        return s;
    }

private slots:
    // Dropping the TestBook after each slot removes the folder it owns, so nothing carries over
    // into the next slot.
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old TestBook is destroyed before the new one is built, so two never exist at the
        // same time.
        buch.reset();
        buch = std::make_unique<TestBook>();
    }

    void bookListRoundTrip()
    {
        // The first member is the current book and the second the list of books. The current name
        // is also listed, and the names include an underscore-wrapped name, a blank, umlauts and a
        // euro sign.
        const Buchliste liste{QStringLiteral("Bäckerei"),
                              {QStringLiteral("_Beispiel_"), QStringLiteral("Bäckerei"),
                               QStringLiteral("Haushalt 2024"), QStringLiteral("€-Konto")}};
        // The list is written to the path that buchlistePfad gives, which the next line expects to
        // be db.dat in the data folder.
        buchlisteSchreiben(buchlistePfad(), liste);
        QCOMPARE(buchlistePfad(), ordner().filePath(QStringLiteral("db.dat")));
        // The expected bytes show one byte for each umlaut and for the euro sign, and CRLF after
        // every line including the last. The first line is the current book, then each listed book
        // in order.
        QCOMPARE(ordner().read(QStringLiteral("db.dat")),
                 QByteArray("B\xE4"
                            "ckerei\r\n_Beispiel_\r\nB\xE4"
                            "ckerei\r\nHaushalt 2024\r\n\x80-Konto\r\n"));
        // Reading back must give the same current book and the same names in the same order.
        const Buchliste gelesen = buchlisteLesen(buchlistePfad());
        QCOMPARE(gelesen.aktuell, liste.aktuell);
        QCOMPARE(gelesen.bücher, liste.bücher);
    }

    void bookListReadsLooseFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("aktuell");
        QTest::addColumn<QStringList>("bücher");
        // The first line is always the current book and is not itself counted as a listed book. A
        // repeated name is kept once here, bare LF ends lines as CRLF does, and a last line
        // without an end is still read.
        QTest::newRow("bare LF, no last line end") << QByteArray("A\nA\nB") << "A" << QStringList{"A", "B"};
        QTest::newRow("blank line and trailing blanks are no books")
            << QByteArray("A\r\nA\r\n\r\nB\r\n  ") << "A" << QStringList{"A", "B"};
        // Spaces and tabs around a name are trimmed from the current line and from the book lines,
        // so "Haushalt  " and " Urlaub " read as "Haushalt" and "Urlaub".
        QTest::newRow("blanks around a name dropped") << QByteArray("Haushalt  \r\nHaushalt \t\r\n Urlaub \r\n")
                                                      << "Haushalt" << QStringList{"Haushalt", "Urlaub"};
        // A file with only the current line gives no listed books. An empty file gives an empty
        // current name and no books.
        QTest::newRow("only line 1") << QByteArray("A\r\n") << "A" << QStringList{};
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
        QStringList viele;
        QByteArray bytes("B7\r\n");
        // 1500 book lines after the current line "B7". The expected list holds all 1500, so
        // reading is not cut off after 1000 lines.
        for (int i = 1; i <= 1500; ++i) {
            viele << QStringLiteral("B%1").arg(i);
            bytes += "B" + QByteArray::number(i) + "\r\n";
        }
        QTest::newRow("more than 1000 lines") << bytes << "B7" << viele;
    }
    void bookListReadsLooseFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, aktuell);
        QFETCH(QStringList, bücher);
        QVERIFY(ordner().write(QStringLiteral("db.dat"), bytes));
        const Buchliste liste = buchlisteLesen(buchlistePfad());
        QCOMPARE(liste.aktuell, aktuell);
        QCOMPARE(liste.bücher, bücher);
    }

    // The book list writes a start line for every list with a book, also at a start that opened
    // none: the refused start book, under its new name after a rename.
    void theStartLineOfTheBookList_data()
    {
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QString>("startbuch");
        QTest::addColumn<QStringList>("bücher");
        QTest::addColumn<QString>("erwartet");
        // An open book always decides the start line.
        QTest::newRow("a book open") << "A" << "" << QStringList{"A", "K"} << "A";
        // With no open book, the start book named by the caller is used only if it is still in the
        // list. If it was renamed, the caller passes the new name; if it is gone, the first listed
        // book is used. An empty list gives an empty line.
        QTest::newRow("none open, the refused book listed") << "" << "K" << QStringList{"A", "K", "B"} << "K";
        QTest::newRow("none open, the refused book renamed") << "" << "Winter" << QStringList{"A", "Winter"} << "Winter";
        QTest::newRow("none open, the refused book deleted") << "" << "K" << QStringList{"A", "B"} << "A";
        QTest::newRow("none open, the list named none") << "" << "" << QStringList{"A", "B"} << "A";
        QTest::newRow("no book left") << "" << "K" << QStringList{} << "";
    }
    void theStartLineOfTheBookList()
    {
        QFETCH(QString, offen);
        QFETCH(QString, startbuch);
        QFETCH(QStringList, bücher);
        QFETCH(QString, erwartet);
        // startzeile takes the listed books, the open book (empty if none) and the start book
        // refused at this start, and returns the name for the list's first line.
        QCOMPARE(startzeile(bücher, offen, startbuch), erwartet);
    }

    void missingBookListIsError53()
    {
        try {
            // The fresh folder has no db.dat, so reading the list must throw a Laufzeitfehler
            // numbered 53 instead of returning an empty list.
            buchlisteLesen(buchlistePfad());
            QFAIL("no error");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), 53);
        }
    }

    void sevenFilesInTableOrder()
    {
        QStringList erwartet;
        for (const QString& e : alleEndungen) erwartet << QStringLiteral("Haus") + e;
        // For "Haus" this must be exactly "Haus.dat", "Haus_db.dat", … "Hausst.dat", in the
        // table's order, with no shared file added.
        QCOMPARE(Buchdateien(QStringLiteral("Haus")), erwartet);
    }

    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("andere");
        QTest::addColumn<Namensproblem>("problem");
        QTest::addColumn<QString>("konflikt");
        // A single listed book "X" as the other books, so only rows built to meet "X" report
        // TrifftBuch.
        const QStringList x{QStringLiteral("X")};

        QTest::newRow("blanks and digits") << "Haushalt 2024" << x << Namensproblem::Keines << "";
        QTest::newRow("umlauts and euro sign") << "Übersicht €" << x << Namensproblem::Keines << "";
        QTest::newRow("empty") << "" << x << Namensproblem::Leer << "";
        // Each character of this set inside a name is refused as a forbidden character, and the
        // row names show the character. ".." is refused the same way further down.
        for (const QChar c : QStringLiteral(",.\\/:*?\"<>|"))
            QTest::addRow("forbidden %c", c.toLatin1())
                << QStringLiteral("a%1b").arg(c) << x << Namensproblem::VerbotenesZeichen << "";
        QTest::newRow("parent folder") << ".." << x << Namensproblem::VerbotenesZeichen << "";
        QTest::newRow("leading blank") << " Haus" << x << Namensproblem::Randleerzeichen << "";
        QTest::newRow("trailing blank") << "Haus " << x << Namensproblem::Randleerzeichen << "";
        QTest::newRow("trailing tab") << "Haus\t" << x << Namensproblem::Randleerzeichen << "";
        // A name must be storable in the list's one-byte encoding, so a character such as Ω that
        // it cannot hold is refused. A character with no defined byte, a line break or a device
        // name such as "con" or "LPT1" is refused as no valid file name.
        QTest::newRow("outside Windows-1252") << "Haus Ω" << x << Namensproblem::NichtSpeicherbar << "";
        QTest::newRow("undefined byte character")
            << QStringLiteral("Haus\u0081") << x << Namensproblem::KeinDateiname << "";
        QTest::newRow("line break") << "Haus\r\nB" << x << Namensproblem::KeinDateiname << "";
        QTest::newRow("device name") << "con" << x << Namensproblem::KeinDateiname << "";
        QTest::newRow("device name with digit") << "LPT1" << x << Namensproblem::KeinDateiname << "";
        // The longest names a book's files take: the append journal "<N>_db.anhang.journal"
        // and the names of a file while it is replaced (".XXXXXX") or switched in (".previous").
        QTest::newRow("too long for a file name") << QString(250, QLatin1Char('h')) << x << Namensproblem::ZuLang << "";
        QTest::newRow("too long for the append journal")
            << QString(229, QLatin1Char('h')) << x << Namensproblem::ZuLang << "";
        QTest::newRow("too long in bytes") << QString(115, QChar(0xE4)) << x << Namensproblem::ZuLang << "";
        QTest::newRow("long but fitting") << QString(228, QLatin1Char('h')) << x << Namensproblem::Keines << "";
        QTest::newRow("long in bytes but fitting") << QString(114, QChar(0xE4)) << x << Namensproblem::Keines << "";

        // "<N>.dat" is a shared file.
        const QStringList gemeinsam{"db",      "tips",     "sich",     "upd",   "m1", "m2", "err",
                                    "artikel", "artikel1", "resizneu", "resiz", "1",  "dpf"};
        // A name equal to one of these stems would make its old booking file "<stem>.dat" collide
        // with a shared file. The row expects that file's name as the conflict.
        for (const QString& n : gemeinsam)
            QTest::addRow("shared %s", qPrintable(n)) << n << x << Namensproblem::TrifftGemeinsameDatei << n + ".dat";
        // The comparison ignores letter case: "DB" meets "db.dat". The conflict names the shared
        // file in its own spelling.
        QTest::newRow("shared in other case") << "DB" << x << Namensproblem::TrifftGemeinsameDatei << "db.dat";
        QTest::newRow("import profile") << "Bank_yy" << x << Namensproblem::TrifftGemeinsameDatei << "Bank_yy.dat";
        QTest::newRow("put-aside profile")
            << "Bank_yy_gelöscht" << x << Namensproblem::TrifftGemeinsameDatei << "Bank_yy_gelöscht.dat";
        // Only the whole name counts: "dbx" only starts with a shared stem, so it is allowed.
        QTest::newRow("db prefix is no shared file") << "dbx" << x << Namensproblem::Keines << "";

        // Only the old booking file "<N>.dat" can hit another book's file: "X" + suffix
        // equals "X" + s + ".dat" for the six suffixes s that end in ".dat" after a prefix.
        const QStringList treffer{"_db", "k_a", "k_e", "opt", "opt1", "st"};
        for (const QString& s : treffer) {
            // Both directions are tested for every suffix. "Xst" would write "Xst.dat", which is
            // X's keyword file, and "X" would write "Xst.dat", which is the listed "Xst" book's
            // old booking file. The conflict names the book that is already there.
            QTest::addRow("X%s hits X", qPrintable(s)) << "X" + s << x << Namensproblem::TrifftBuch << "X";
            QTest::addRow("X hits listed X%s", qPrintable(s))
                << "X" << QStringList{"A", "X" + s} << Namensproblem::TrifftBuch << "X" + s;
        }
        // Names that start like "X" plus a suffix but do not finish one, or repeat one, make no
        // file of X's, so they are accepted.
        const QStringList frei{"X_", "X_d", "Xk", "Xk_", "Xo", "Xop", "Xopt1opt1", "Xs", "Xdb", "X1", "XX"};
        for (const QString& n : frei)
            QTest::addRow("%s is apart from X", qPrintable(n)) << n << x << Namensproblem::Keines << "";
        QTest::newRow("same name listed") << "X" << x << Namensproblem::TrifftBuch << "X";
        // Letter case is ignored both for the whole name and through a suffix: "xOPT" writes
        // "xOPT.dat", which is X's old settings file "Xopt.dat" in another case.
        QTest::newRow("other case of a listed book") << "x" << x << Namensproblem::TrifftBuch << "X";
        QTest::newRow("other case hits through a suffix") << "xOPT" << x << Namensproblem::TrifftBuch << "X";
        // With no listed books, a name can meet only shared files, so "Xst" is accepted.
        QTest::newRow("no other books") << "Xst" << QStringList{} << Namensproblem::Keines << "";
    }
    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, andere);
        QFETCH(Namensproblem, problem);
        QFETCH(QString, konflikt);
        const Namensbefund c = buchnamenPrüfen(name, andere);
        QCOMPARE(c.problem, problem);
        QCOMPARE(c.konflikt, konflikt);
        // A Namensbefund converts to true exactly when there is no problem.
        QCOMPARE(bool(c), problem == Namensproblem::Keines);
        // The separate forbidden-character check must agree with buchnamenPrüfen on every row,
        // including ".." and every allowed name.
        QCOMPARE(enthältVerbotenesZeichen(name), problem == Namensproblem::VerbotenesZeichen);
        // Only problems other than none, empty and forbidden character must produce a refusal text
        // of their own. For those three, ablehnungstext must return an empty string.
        const bool eigenerText = problem != Namensproblem::Keines && problem != Namensproblem::Leer
            && problem != Namensproblem::VerbotenesZeichen;
        QCOMPARE(!ablehnungstext(name, c).isEmpty(), eigenerText);
        // Where a file or book is named as the conflict, the refusal text must name it too, so the
        // user sees which file is in the way.
        if (!konflikt.isEmpty()) QVERIFY(ablehnungstext(name, c).contains(konflikt));
    }

    // A name too long is told in characters: how many it has and how many are possible.
    // The file system counts bytes, so an umlaut takes two places and the euro sign
    // three; where the name holds such characters, the box says so. The name cut to
    // the number told is taken.
    void aNameTooLongIsToldInCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("höchstens");
        QTest::addColumn<bool>("sonderzeichen");
        // 228 is the largest count of one-byte letters accepted, so it is the maximum shown for
        // names of plain letters.
        QTest::newRow("letters") << QString(250, QLatin1Char('h')) << 228 << false;
        QTest::newRow("one letter too many") << QString(229, QLatin1Char('h')) << 228 << false;
        // For two-byte umlauts the maximum shown is 228 / 2 = 114, and for three-byte euro signs
        // 228 / 3 = 76. For 200 letters and 20 umlauts it is 200 + 28 / 2 = 214, the number of
        // characters that fill 228 bytes.
        QTest::newRow("umlauts") << QString(115, QChar(0xE4)) << 114 << true;
        QTest::newRow("letters, then umlauts") << QString(200, QLatin1Char('h')) + QString(20, QChar(0xE4)) << 214 << true;
        QTest::newRow("euro signs") << QString(77, QChar(0x20AC)) << 76 << true;
    }
    void aNameTooLongIsToldInCharacters()
    {
        QFETCH(QString, name);
        QFETCH(int, höchstens);
        QFETCH(bool, sonderzeichen);
        const Namensbefund befund = buchnamenPrüfen(name, {});
        QCOMPARE(befund.problem, Namensproblem::ZuLang);
        const QString text = ablehnungstext(name, befund);
        // The text must begin with the name's length in characters and the computed maximum, not
        // with byte counts.
        QVERIFY2(text.startsWith(QStringLiteral("Der Name ist zu lang: Er hat %1 Zeichen, höchstens %2 sind möglich")
                                     .arg(name.size())
                                     .arg(höchstens)),
                 qPrintable(text));
        // The note that special characters count double appears only when the name holds a
        // character wider than one byte.
        QCOMPARE(text.contains(QStringLiteral("Umlaute, ß und andere Sonderzeichen zählen dort doppelt")), sonderzeichen);
        // "228" appears either as the maximum itself or, for names with special characters, in the
        // explanation. Otherwise it must not appear, so plain-letter names get no byte note.
        QCOMPARE(text.contains(QStringLiteral("228")), sonderzeichen || höchstens == 228);
        // Cutting the name to the stated maximum must give a name the check accepts, so the
        // maximum is reachable and not too small.
        QVERIFY(buchnamenPrüfen(name.left(höchstens), {}));
    }

    // The longest name the check takes serves every file the book gets: created,
    // bookings appended many at once (through the append journal), copied into a
    // snapshot, renamed.
    void theLongestNameTakenServesEveryFileOfTheBook_data()
    {
        QTest::addColumn<QChar>("zeichen");
        QTest::newRow("one byte a letter") << QChar(u'h');
        QTest::newRow("two bytes a letter") << QChar(0xE4);
    }
    void theLongestNameTakenServesEveryFileOfTheBook()
    {
        QFETCH(QChar, zeichen);
        QString name;
        while (buchnamenPrüfen(name + zeichen, {})) name += zeichen;
        QVERIFY(name.size() > 100);
        // Each file the book can get is created under this longest name, so a failure on any
        // too-long file name shows up here.
        buchungsdateiAnlegen(ordner().path(), name);
        for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            dateiErsetzen(ordner().filePath(name + QLatin1String(endung)), "Lebensmittel\r\n");
        const QString pfad = ordner().filePath(name + QStringLiteral("_db.dat"));
        // Appending two bookings at once goes through the append journal, whose name is the
        // longest a book's files take. Both must be counted afterwards.
        buchungsdatei::alleAnhängen(pfad, {buchung(Ausgabe, QDate(2026, 5, 1)).cent(100),
                                           buchung(Ausgabe, QDate(2026, 5, 2)).cent(200)});
        QCOMPARE(buchungsdatei::anzahl(pfad), 2);

        QVERIFY(QDir().mkpath(ordner().filePath(QStringLiteral("start"))));
        QList<FileCopy> kopien;
        // Every data file is copied to the same name in a "start" subfolder, which checks that the
        // temporary names used while copying and switching also fit.
        for (const QString& datei : datFileNames(ordner().path())) kopien.append({datei, datei});
        copyFilesThenSwitch(ordner().path(), ordner().filePath(QStringLiteral("start")), kopien);
        QCOMPARE(ordner().read(QStringLiteral("start/") + name + QStringLiteral("_db.dat")), ordner().read(name + QStringLiteral("_db.dat")));

        // Only the first character changes, so the new name has the same length in bytes and the
        // rename handles two names at the limit.
        const QString neu = QLatin1Char('g') + name.mid(1);
        // The renamed book is given as the only listed book and as the current one.
        buchdateienUmbenennen(ordner().path(), name, neu, {}, {neu, {neu}});
        QCOMPARE(buchungsdatei::anzahl(ordner().filePath(neu + QStringLiteral("_db.dat"))), 2);
        QVERIFY(!ordner().exists(name + QStringLiteral("_db.dat")));
    }

    void ownFilesLeaveOutFilesOfOthers()
    {
        // Lists written before names were checked can hold overlapping books.
        QStringList ohneBuchungen = Buchdateien(QStringLiteral("A_db"));
        ohneBuchungen.removeAll(QStringLiteral("A_db.dat"));
        // A_db.dat holds bookings: A's booking file, whether A_db is listed or not.
        liegenLassen({"A_db.dat"});
        // A_db.dat holds bookings in the booking-file format, so it is A's booking file. Book A_db
        // therefore owns its other six files but not this one, whether or not A is listed.
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("A_db"), {QStringLiteral("A"), QStringLiteral("A_db")}),
                 ohneBuchungen);
        // A owns all seven of its files, including A_db.dat, whatever other books are listed.
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("A"), {QStringLiteral("A_db")}),
                 Buchdateien(QStringLiteral("A")));
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("A"), {QStringLiteral("B")}),
                 Buchdateien(QStringLiteral("A")));
        // Old bookings: A_db's old booking file.
        liegenLassen({"alt:A_db.dat"});
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("A_db"), {QStringLiteral("A")}),
                 Buchdateien(QStringLiteral("A_db")));
        QStringList ohneAlteBuchungen = Buchdateien(QStringLiteral("A"));
        ohneAlteBuchungen.removeAll(QStringLiteral("A_db.dat"));
        // Now A's file set leaves out A_db.dat even though its booking file would have that name.
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("A"), {QStringLiteral("A_db")}), ohneAlteBuchungen);
        QStringList ohneListe = Buchdateien(QStringLiteral("db"));
        ohneListe.removeAll(QStringLiteral("db.dat"));
        // A book named "db" never owns db.dat, the shared list, even with no other books listed.
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("db"), {}), ohneListe);
        // An old booking file is its book's, also where its name ends as another kind of file does.
        for (const QString& stamm : QStringList{"NurOptopt1", "NurOptopt", "Urlaubst", "Urlaubk_a", "Urlaubk_e",
                                                "Urlaub_db", "Test", "Herbst", "August", "Ernst"}) {
            dateienAnlegen(stamm, {".dat"});
            // Each stem's old booking file is written just before the check. Because it holds old
            // bookings, it stays the stem's own file even when the stem ends like "st", "opt",
            // "opt1", "_db", "k_a" or "k_e".
            QCOMPARE(eigeneBuchdateien(ordner().path(), stamm, {}), Buchdateien(stamm));
        }
        QStringList ohneStichwörter = Buchdateien(QStringLiteral("Herb"));
        ohneStichwörter.removeAll(QStringLiteral("Herbst.dat"));
        // "Herbst.dat" holds Herbst's old bookings, so Herb, with Herbst listed, loses its keyword
        // file. Herbst keeps all seven of its files.
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("Herb"), {QStringLiteral("Herbst")}),
                 ohneStichwörter);
        QCOMPARE(eigeneBuchdateien(ordner().path(), QStringLiteral("Herbst"), {QStringLiteral("Herb")}),
                 Buchdateien(QStringLiteral("Herbst")));
    }

    // Whose file a data file is: what it holds tells first, an empty or missing one goes to the
    // longer name beside its old settings, else to the shorter; the list only spells the name.
    void theBookAFileBelongsTo_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("inhalt"); // "alt", "neu", "text", "leer" or "fehlt"
        QTest::addColumn<QStringList>("liegen"); // besides `datei`
        QTest::addColumn<QStringList>("gelistet");
        QTest::addColumn<QString>("buch");
        QTest::addColumn<QString>("endung");
        const QStringList keine;
        // A file holding old bookings belongs to the book of its full stem, with ".dat" as the
        // ending, even where a listed shorter book would read it as its keyword file.
        QTest::newRow("old bookings, nothing beside") << "Herbst.dat" << "alt" << keine << keine << "Herbst" << ".dat";
        QTest::newRow("old bookings beside a listed book whose keyword file it would be")
            << "Herbst.dat" << "alt" << keine << QStringList{"Herb"} << "Herbst" << ".dat";
        // The listed spelling is the one returned. When two listed spellings differ only in case,
        // no single book can be named, so the row expects empty results. A duplicate of the same
        // spelling does not count as a second book.
        QTest::newRow("old bookings, listed in another letter case")
            << "Herbst.dat" << "alt" << keine << QStringList{"herbst"} << "herbst" << ".dat";
        QTest::newRow("old bookings, listed in two letter cases")
            << "Herbst.dat" << "alt" << keine << QStringList{"Herbst", "herbst"} << "" << "";
        QTest::newRow("old bookings, two listed books") << "Herbst.dat" << "alt" << keine
                                                        << QStringList{"Herb", "Herbst", "Herbst"} << "Herbst" << ".dat";
        // Text is not old bookings, so it goes to the shorter book "Herb" as its keyword file
        // ("st.dat"), also when the longer book exists in the new format.
        QTest::newRow("a keyword list, the longer book listed")
            << "Herbst.dat" << "text" << keine << QStringList{"Herb", "Herbst"} << "Herb" << "st.dat";
        QTest::newRow("a keyword list beside a book made new under the longer name")
            << "Herbst.dat" << "text" << QStringList{"Herbst_db.dat", "Herbstopt1.dat"} << keine << "Herb" << "st.dat";
        QTest::newRow("a keyword list beside the longer book's old settings")
            << "Herbst.dat" << "text" << QStringList{"Herbstopt.dat"} << keine << "Herb" << "st.dat";
        // The text is 42 + 2 + 386 = 430 bytes, two whole records of 215 bytes, but it still goes
        // to the shorter book: length alone does not make an old booking file.
        QTest::newRow("text as long as whole old records") << "Herbst.dat" << "text215" << keine << keine << "Herb"
                                                           << "st.dat";
        // An empty file is judged by its neighbours. Old settings "Herbstopt.dat" make it Herbst's
        // old booking file, while new settings alone leave it to Herb, even with Herbst listed.
        QTest::newRow("empty, beside the longer book's old settings")
            << "Herbst.dat" << "leer" << QStringList{"Herbstopt.dat"} << keine << "Herbst" << ".dat";
        QTest::newRow("empty, beside the longer book's new settings only")
            << "Herbst.dat" << "leer" << QStringList{"Herbstopt1.dat"} << QStringList{"Herbst"} << "Herb" << "st.dat";
        QTest::newRow("missing, beside the longer book's old settings")
            << "Herbst.dat" << "fehlt" << QStringList{"Herbstopt.dat"} << keine << "Herbst" << ".dat";
        // A missing file with nothing beside it goes to the shorter name.
        QTest::newRow("missing, nothing beside") << "Herbst.dat" << "fehlt" << keine << keine << "Herb" << "st.dat";
        QTest::newRow("old settings") << "Herbstopt.dat" << "text" << QStringList{"alt:Herbst.dat"} << keine << "Herbst"
                                      << "opt.dat";
        // Old bookings in "Kopt.dat" beside "Koptopt.dat" make it Kopt's own booking file, not K's
        // old settings, though K is listed.
        QTest::newRow("old bookings under the name of old settings")
            << "Kopt.dat" << "alt" << QStringList{"Koptopt.dat"} << QStringList{"K"} << "Kopt" << ".dat";
        QTest::newRow("a listed book's old settings") << "Kopt.dat" << "text" << keine << QStringList{"K", "Kopt"} << "K"
                                                      << "opt.dat";
        // Booking-file content decides here: "Kasse_db.dat" holding bookings is Kasse's booking
        // file, despite the listed "Kasse_db" and its old settings.
        QTest::newRow("bookings beside the longer book's old settings")
            << "Kasse_db.dat" << "neu" << QStringList{"Kasse_dbopt.dat"} << QStringList{"Kasse_db"} << "Kasse"
            << "_db.dat";
        QTest::newRow("old bookings under a booking file's name")
            << "Kasse_db.dat" << "alt" << keine << QStringList{"Kasse"} << "Kasse_db" << ".dat";
        // A shared file belongs to no book, even to one that is listed under the same stem.
        QTest::newRow("a listed book's shared file") << "db.dat" << "text" << keine << QStringList{"db"} << "" << "";
        QTest::newRow("lone settings of a book ending in opt") << "NurOptopt1.dat" << "text" << keine << keine
                                                               << "NurOpt" << "opt1.dat";
        QTest::newRow("settings beside old settings of the longer name")
            << "Urlaubopt1.dat" << "text" << QStringList{"Urlaubopt1opt.dat"} << keine << "Urlaub" << "opt1.dat";
        // Only ".dat" files are data files, so a ".txt" name belongs to no book and gets no
        // ending.
        QTest::newRow("no data file") << "Herbst.txt" << "alt" << keine << keine << "" << "";
    }
    void theBookAFileBelongsTo()
    {
        QFETCH(QString, datei);
        QFETCH(QString, inhalt);
        QFETCH(QStringList, liegen);
        QFETCH(QStringList, gelistet);
        QFETCH(QString, buch);
        QFETCH(QString, endung);
        liegenLassen(liegen);
        // Each content kind is written after the neighbours. A "fehlt" row writes nothing, so the
        // file under test stays absent.
        if (inhalt == QLatin1String("alt")) liegenLassen({QStringLiteral("alt:") + datei});
        if (inhalt == QLatin1String("neu")) QVERIFY(ordner().write(datei, buchungsdateiVon(datei)));
        if (inhalt == QLatin1String("text")) QVERIFY(ordner().write(datei, "Lebensmittel\r\n"));
        if (inhalt == QLatin1String("text215")) QVERIFY(ordner().write(datei, QByteArray(42, 'x') + "\r\n" + QByteArray(2 * 215 - 44, 'y')));
        if (inhalt == QLatin1String("leer")) QVERIFY(ordner().write(datei, QByteArray()));
        QString gefunden;
        // The found ending is returned through the pointer and is checked as well, so the file is
        // both assigned to a book and matched to the right one of that book's seven files.
        QCOMPARE(buchDerDatei(ordner().path(), datei, gelistet, &gefunden), buch);
        QCOMPARE(gefunden, endung);
    }

    // Two books whose names meet, the longer one being the shorter plus the name of a file ending:
    // the shorter book's file of that ending is the longer one's old booking file. It is the
    // longer book's, listed or lost, old or converted; so the shorter book does not delete, move
    // or open it, and its name is refused beside a lost longer one, which is taken back with it.
    void filesOfBooksWhoseNamesMeet_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<bool>("langGelistet");
        QTest::addColumn<bool>("langUmgewandelt");
        QTest::addColumn<bool>("kurzGelistet");
        QTest::addColumn<bool>("kurzAlt");
        // Every combination is listed: 6 endings × 2 × 2 × 2 × 2 gives 96 rows.
        for (const char* endung : {"st", "opt", "opt1", "k_a", "k_e", "_db"})
            for (const bool langGelistet : {true, false})
                for (const bool langUmgewandelt : {false, true})
                    for (const bool kurzGelistet : {true, false})
                        for (const bool kurzAlt : {true, false})
                            QTest::addRow("K, K%s: %s %s; K %s %s", endung, langGelistet ? "listed" : "lost",
                                          langUmgewandelt ? "converted" : "old", kurzGelistet ? "listed" : "lost",
                                          kurzAlt ? "old" : "new")
                                << QString::fromLatin1(endung) << langGelistet << langUmgewandelt << kurzGelistet
                                << kurzAlt;
    }
    void filesOfBooksWhoseNamesMeet()
    {
        QFETCH(QString, endung);
        QFETCH(bool, langGelistet);
        QFETCH(bool, langUmgewandelt);
        QFETCH(bool, kurzGelistet);
        QFETCH(bool, kurzAlt);
        const QString kurz = QStringLiteral("K");
        // For the ending "st": lang is "Kst" and the shared name is "Kst.dat", which is both Kst's
        // old booking file and K's keyword file.
        const QString lang = kurz + endung;
        const QString gemeinsam = lang + QStringLiteral(".dat");
        // The longer book's old bookings: whole records of 215 bytes.
        dateienAnlegen(lang, {".dat"});
        QStringList langDateien{"opt.dat"};
        if (langUmgewandelt) langDateien << "_db.dat" << "opt1.dat";
        // The longer book always has old settings, and its converted form adds a booking file and
        // new settings.
        dateienAnlegen(lang, langDateien);
        QStringList kurzDateien = kurzAlt ? QStringList{".dat", "opt.dat", "k_a.dat", "k_e.dat", "st.dat"}
                                          : QStringList{"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"};
        // The shorter book's file of this ending is not written, so the shared name holds only the
        // longer book's old bookings.
        kurzDateien.removeAll(endung + QStringLiteral(".dat"));
        dateienAnlegen(kurz, kurzDateien);
        QStringList gelistet{QStringLiteral("_Beispiel_")};
        if (langGelistet) gelistet << lang;
        if (kurzGelistet) gelistet << kurz;
        // The listed books other than `buch`, as the operations expect when they are asked about
        // `buch` itself.
        const auto ohne = [&](const QString& buch) {
            QStringList andere = gelistet;
            andere.removeAll(buch);
            return andere;
        };

        QString gefunden;
        // In every combination the shared file must go to the longer book as its old booking file.
        QCOMPARE(buchDerDatei(ordner().path(), gemeinsam, gelistet, &gefunden), lang);
        QCOMPARE(gefunden, QStringLiteral(".dat"));
        // Delete and rename take only a book's own files.
        if (kurzGelistet) QVERIFY(!eigeneBuchdateien(ordner().path(), kurz, ohne(kurz)).contains(gemeinsam));
        if (langGelistet) QVERIFY(eigeneBuchdateien(ordner().path(), lang, ohne(lang)).contains(gemeinsam));
        // Opening the shorter book would read or write the file, unless it is old settings it does not read.
        const auto fremd = fremdeDateiBeimÖffnen(ordner().path(), kurz, gelistet);
        // A shorter book in the new format does not read "opt.dat", so only that case opens
        // without touching the longer book's file. In every other case opening reports the shared
        // file and its owner.
        if (endung == QLatin1String("opt") && !kurzAlt) {
            QVERIFY(!fremd);
        } else {
            QVERIFY(fremd);
            QCOMPARE(fremd->datei, gemeinsam);
            QCOMPARE(fremd->buch, lang);
        }
        QVERIFY(!fremdeDateiBeimÖffnen(ordner().path(), lang, gelistet));
        // A lost book: the shorter name is refused, the longer one taken back with its bookings.
        if (!kurzGelistet) {
            // An unlisted shorter name meets the longer book's files, so both a new book and a
            // rename onto it are refused with the longer book as the reason.
            QCOMPARE(fremdesLiegendesBuch(ordner().path(), kurz, gelistet), lang);
            QCOMPARE(fremdesBuchAmUmbenennungsziel(ordner().path(), QStringLiteral("_Beispiel_"), kurz,
                                                   ohne(QStringLiteral("_Beispiel_"))),
                     lang);
        }
        if (!langGelistet) {
            // The longer book meets no other book. Taking it back must notice its files, report
            // the old format unless it was converted, and never create a booking file over what
            // lies there.
            QCOMPARE(fremdesLiegendesBuch(ordner().path(), lang, gelistet), QString());
            const NeueBuchdateien neu(ordner().path(), lang, gelistet);
            QVERIFY(neu.zurückgeholt());
            QCOMPARE(neu.altesFormat(), !langUmgewandelt);
            QVERIFY(!neu.anlegen(QStringLiteral("_db.dat")));
        }
    }

    // A lone old booking file is its book's by what it holds, with nothing beside it: the shorter
    // book does not open it. Text under that name is the shorter book's.
    void aLoneOldBookingFileGoesByWhatItHolds()
    {
        // Kopt1.dat holds old bookings, and K, an old-format book, would read it as its settings.
        dateienAnlegen(QStringLiteral("Kopt1"), {".dat"});
        dateienAnlegen(QStringLiteral("K"), {".dat", "opt.dat"});
        QCOMPARE(buchDerDatei(ordner().path(), QStringLiteral("Kopt1.dat"), {QStringLiteral("K")}),
                 QStringLiteral("Kopt1"));
        QVERIFY(fremdeDateiBeimÖffnen(ordner().path(), QStringLiteral("K"), {QStringLiteral("K")}));
        QVERIFY(!eigeneBuchdateien(ordner().path(), QStringLiteral("K"), {}).contains(QStringLiteral("Kopt1.dat")));
        // A run of 215 'L' bytes is not taken as old bookings, although it has the length of one
        // record, so the same file now counts as K's settings.
        QVERIFY(ordner().write(QStringLiteral("Kopt1.dat"), QByteArray(215, 'L')));
        QCOMPARE(buchDerDatei(ordner().path(), QStringLiteral("Kopt1.dat"), {QStringLiteral("K")}),
                 QStringLiteral("K"));
        QVERIFY(!fremdeDateiBeimÖffnen(ordner().path(), QStringLiteral("K"), {QStringLiteral("K")}));
        QVERIFY(eigeneBuchdateien(ordner().path(), QStringLiteral("K"), {}).contains(QStringLiteral("Kopt1.dat")));
    }

    // Renamed away from a file that is another book's, a book gets what it needs to open anew:
    // the lists and booking file empty, settings as a first start has them. A file of its own
    // that is merely missing stays missing.
    void aBookRenamedAwayFromAnotherBooksFileGetsItAnew_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QStringList>("eigene");
        QTest::addColumn<QStringList>("fremde"); // the other book's files; "alt:" an old booking file
        QTest::addColumn<QStringList>("neu");
        // The five files a new-format book has.
        const QStringList neuesFormat{"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"};
        // "Herb" renamed to "Winter" leaves "Herbst.dat", the lost Herbst's old bookings, in
        // place, so the renamed book must get a new, empty "Winterst.dat". Its own other files
        // simply move.
        QTest::newRow("keywords") << "Herb" << QStringList{"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat"}
                                  << QStringList{"alt:Herbst.dat", "Herbstopt.dat"} << QStringList{"st.dat"};
        QTest::newRow("booking file") << "Kasse" << QStringList{"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"}
                                      << QStringList{"alt:Kasse_db.dat", "Kasse_dbopt.dat"} << QStringList{"_db.dat"};
        // For an old book, the other book's "_db" file is not replaced, because converting the
        // renamed book makes its booking file. Where the old booking file is missing, nothing is
        // created either.
        QTest::newRow("old book: its conversion makes the booking file")
            << "Kasse" << QStringList{".dat", "opt.dat", "k_a.dat", "k_e.dat", "st.dat"}
            << QStringList{"alt:Kasse_db.dat", "Kasse_dbopt.dat"} << QStringList{};
        QTest::newRow("old book whose old booking file is missing")
            << "Kasse" << QStringList{"opt.dat", "k_a.dat", "k_e.dat", "st.dat"}
            << QStringList{"alt:Kasse_db.dat", "Kasse_dbopt.dat"} << QStringList{};
        QTest::newRow("settings") << "K" << QStringList{"_db.dat", "k_a.dat", "k_e.dat", "st.dat"}
                                  << QStringList{"alt:Kopt1.dat", "Kopt1opt.dat"} << QStringList{"opt1.dat"};
        QTest::newRow("old settings of an old book") << "K" << QStringList{".dat", "k_a.dat", "k_e.dat", "st.dat"}
                                                     << QStringList{"alt:Kopt.dat", "Koptopt.dat"}
                                                     << QStringList{"opt1.dat"};
        // A new-format book never reads "opt.dat", so another book's file under that name costs it
        // nothing.
        QTest::newRow("old settings a new book does not read")
            << "K" << neuesFormat << QStringList{"alt:Kopt.dat", "Koptopt.dat"} << QStringList{};
        // K's new settings are missing but not taken by another book, so they stay missing and are
        // not created.
        QTest::newRow("old settings' name another's, its settings missing")
            << "K" << QStringList{"_db.dat", "k_a.dat", "k_e.dat", "st.dat"}
            << QStringList{"alt:Kopt.dat", "Koptopt.dat"} << QStringList{};
        QTest::newRow("no other book") << "Haus" << neuesFormat << QStringList{} << QStringList{};
    }
    void aBookRenamedAwayFromAnotherBooksFileGetsItAnew()
    {
        QFETCH(QString, von);
        QFETCH(QStringList, eigene);
        QFETCH(QStringList, fremde);
        QFETCH(QStringList, neu);
        dateienAnlegen(von, eigene);
        liegenLassen(fremde);
        const auto vorher = stand();
        const QString nach = QStringLiteral("Winter");
        QStringList endungen;
        // Every file that will be created must be empty except the settings, which get the content
        // a first start writes.
        for (const NeueDatei& datei : fehlendeDateienNachDemUmbenennen(ordner().path(), von, nach, {})) {
            endungen << datei.endung;
            QCOMPARE(datei.inhalt.isEmpty(), datei.endung != QLatin1String("opt1.dat"));
        }
        QCOMPARE(endungen, neu);

        // After the rename the other book's files must be byte for byte as before, the own files
        // must carry their old content under the new name, and each new file must exist.
        buchdateienUmbenennen(ordner().path(), von, nach, {}, {nach, {nach}});
        for (QString d : fremde) {
            d.remove(QStringLiteral("alt:"));
            QCOMPARE(ordner().read(d), vorher.value(d));
        }
        for (const QString& e : eigene) QCOMPARE(ordner().read(nach + e), vorher.value(von + e));
        for (const QString& e : neu) QVERIFY(ordner().exists(nach + e));
        if (neu.contains(QStringLiteral("opt1.dat"))) {
            // Points the shared state at this folder and the new book before the settings path is
            // asked for, so the new settings are the ones judged.
            zustand().datenpfad = ordner().path();
            zustand().buchname = nach;
            QCOMPARE(optionsdateiBeurteilen(optionsdateiPfad()).urteil, Optionsurteil::Ganz);
        }
    }

    // A name is refused where a file it would make belongs to a book lying there, also one not
    // made yet: the booking file a lost book's old settings show to be its old booking file.
    void aNameWhoseFileWouldBeALyingBooksIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("liegen");
        QTest::addColumn<QString>("fremd");
        QTest::newRow("new book beside a converted lost K_db without its old bookings")
            << "K" << QStringList{"K_db_db.dat", "K_dbopt.dat", "K_dbopt1.dat"} << "K_db";
        // The lost K_db was converted: its old settings "K_dbopt.dat" show it once had the old
        // booking file "K_db.dat", which a new K would create as its booking file. Old K files
        // lying beside it do not change that.
        QTest::newRow("old K taken back beside it")
            << "K" << QStringList{"alt:K.dat", "Kopt.dat", "K_db_db.dat", "K_dbopt.dat", "K_dbopt1.dat"} << "K_db";
        // Without old settings, nothing shows that K_db ever had an old booking file, so K is
        // free.
        QTest::newRow("beside a book made new as K_db, which never has K_db.dat")
            << "K" << QStringList{"K_db_db.dat", "K_dbopt1.dat"} << "";
        QTest::newRow("keywords beside a lost Test made new") << "Te" << QStringList{"Test_db.dat", "Testopt1.dat"}
                                                              << "";
        // Te's keyword file "Test.dat" would be the old Test's booking file only when Test is in
        // the old format.
        QTest::newRow("keywords beside a lost old Test") << "Te" << QStringList{"alt:Test.dat", "Testopt.dat"}
                                                         << "Test";
        QTest::newRow("nothing of another book") << "K" << QStringList{"alt:K.dat", "Kopt.dat"} << "";
    }
    void aNameWhoseFileWouldBeALyingBooksIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, liegen);
        QFETCH(QString, fremd);
        liegenLassen(liegen);
        // The three checks, for a new name, for a taken-back book and for a rename target, must
        // all name the same lying book or none.
        QCOMPARE(fremdesLiegendesBuch(ordner().path(), name, {QStringLiteral("_Beispiel_")}), fremd);
        QCOMPARE(NeueBuchdateien(ordner().path(), name, {QStringLiteral("_Beispiel_")}).fremdesBuch(), fremd);
        QCOMPARE(fremdesBuchAmUmbenennungsziel(ordner().path(), QStringLiteral("_Beispiel_"), name, {}), fremd);
    }

    // A rename's target is refused where a file under the new name belongs to a book lying there;
    // the renamed book's own files move with it.
    void renameTargetMeetingALyingBook_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QStringList>("liegen");
        QTest::addColumn<QString>("fremd");
        QTest::newRow("lost old book's booking file as the keyword file")
            << "Haus" << "Herb" << QStringList{"alt:Herbst.dat", "Herbstopt.dat"} << "Herbst";
        // "Urlaubst.dat" is text beside Urlaub's booking file, so it is Urlaub's keyword list and
        // the rename onto "Urlaubst" would take it over.
        QTest::newRow("lost book's keyword file as the old booking file")
            << "Haus" << "Urlaubst" << QStringList{"Urlaubst.dat", "Urlaub_db.dat"} << "Urlaub";
        // A lone text "Herbst.dat" with no other file of Herbst's is read as Herb's own keyword
        // file, so the rename is allowed.
        QTest::newRow("a lone file of the new name's own") << "Haus" << "Herb" << QStringList{"Herbst.dat"} << "";
        // "Test.dat" is Te's keyword file, so it moves with Te to Test and does not block the
        // target.
        QTest::newRow("the renamed book's keyword file") << "Te" << "Test" << QStringList{"Test.dat", "Te_db.dat"}
                                                         << "";
        QTest::newRow("nothing there") << "Haus" << "Herb" << QStringList{} << "";
    }
    void renameTargetMeetingALyingBook()
    {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        QFETCH(QStringList, liegen);
        QFETCH(QString, fremd);
        dateienAnlegen(von, {"_db.dat", "opt1.dat"});
        liegenLassen(liegen);
        QCOMPARE(fremdesBuchAmUmbenennungsziel(ordner().path(), von, nach, {QStringLiteral("_Beispiel_")}), fremd);
    }

    void renameMovesTheExistingFiles()
    {
        const QStringList vorhanden{"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"};
        dateienAnlegen(QStringLiteral("Alt"), vorhanden);
        dateienAnlegen(QStringLiteral("Alt2"), {"_db.dat", "st.dat"});
        // Shared files with no book stem, to show that a rename leaves them alone.
        dateienAnlegen(QString(), {"db.dat", "tips.dat"});
        const auto vorher = stand();
        // Alt2 stays current, and "Neu 1" is listed in the place of the renamed book.
        const Buchliste liste{QStringLiteral("Alt2"), {QStringLiteral("Neu 1"), QStringLiteral("Alt2")}};
        // Only the listed books other than the renamed one are passed, so Alt2, whose name starts
        // with "Alt", keeps its files.
        buchdateienUmbenennen(ordner().path(), QStringLiteral("Alt"), QStringLiteral("Neu 1"),
                              {QStringLiteral("Alt2")}, liste);
        QStringList erwartet{"Alt2_db.dat", "Alt2st.dat", "db.dat", "tips.dat"};
        for (const QString& e : vorhanden) erwartet << QStringLiteral("Neu 1") + e;
        erwartet.sort();
        // Exactly the five files of Alt now carry the new name. Alt2's files and the shared files
        // keep theirs.
        QCOMPARE(dateienImOrdner(), erwartet);
        for (const QString& e : vorhanden) QCOMPARE(ordner().read("Neu 1" + e), vorher.value("Alt" + e));
        // The list is written with the renames.
        QCOMPARE(ordner().read(QStringLiteral("db.dat")), QByteArray("Alt2\r\nNeu 1\r\nAlt2\r\n"));
    }

    void renameRefusesAnOccupiedTarget_data()
    {
        QTest::addColumn<bool>("ordnerAlsZiel");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void renameRefusesAnOccupiedTarget()
    {
        QFETCH(bool, ordnerAlsZiel);
        dateienAnlegen(QStringLiteral("Alt"), alleEndungen);
        // The target "Neuopt1.dat" is occupied either by a folder of that name or by a file.
        if (ordnerAlsZiel) QVERIFY(QDir(ordner().path()).mkdir(QStringLiteral("Neuopt1.dat")));
        else dateienAnlegen(QStringLiteral("Neu"), {"opt1.dat"});
        const auto vorher = stand();
        // The check returns the full path of the first occupied target and an empty string when
        // all targets are free.
        QCOMPARE(belegtesUmbenennungsziel(ordner().path(), "Alt", "Neu", {}), ordner().path() + "/Neuopt1.dat");
        try {
            // The rename must throw a Laufzeitfehler numbered 58 before moving anything: the
            // folder must match the snapshot.
            buchdateienUmbenennen(ordner().path(), QStringLiteral("Alt"), QStringLiteral("Neu"), {},
                                  {QStringLiteral("X"), {QStringLiteral("Neu")}});
            QFAIL("renamed onto an existing file");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), 58);
        }
        QCOMPARE(stand(), vorher);
        QVERIFY(belegtesUmbenennungsziel(ordner().path(), "Alt", "Frei", {}).isEmpty());
    }

    void renameUndoesWhenOneFails_data()
    {
        QTest::addColumn<int>("fehlschlag");
        // The renamer fails on the given call among the seven renames of Alt's files. 0 means that
        // instead the fourth call really runs and fails because its target folder is missing.
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 3;
        QTest::newRow("last") << 7;
        QTest::newRow("real failure in the middle") << 0;
    }
    void renameUndoesWhenOneFails()
    {
        QFETCH(int, fehlschlag);
        dateienAnlegen(QStringLiteral("Alt"), alleEndungen);
        const auto vorher = stand();
        int aufruf = 0;
        // Counts calls and fails the chosen one by returning false without touching the file. The
        // other calls really rename, so files moved before the failure must be moved back.
        const Dateiumbenenner umbenennen = [&](const QString& von, const QString& nach) {
            ++aufruf;
            if (aufruf == fehlschlag) return false;
            // A real rename that fails: the target's folder does not exist.
            if (fehlschlag == 0 && aufruf == 4) return QFile::rename(von, ordner().path() + "/fehlt/x.dat");
            return QFile::rename(von, nach);
        };
        try {
            buchdateienUmbenennen(ordner().path(), QStringLiteral("Alt"), QStringLiteral("Neu"), {},
                                  {QStringLiteral("X"), {QStringLiteral("Neu")}}, umbenennen);
            QFAIL("no error");
        } catch (const Laufzeitfehler& f) {
            // Any failed rename must give error 75 with a message about a file not renamed, and
            // the folder must end up exactly as before.
            QCOMPARE(f.nummer(), 75);
            QVERIFY(f.meldung().contains(QStringLiteral("nicht umbenannt")));
        }
        QCOMPARE(stand(), vorher);
    }

    void deleteRemovesExactlyTheSevenFiles()
    {
        dateienAnlegen(QStringLiteral("Weg"), alleEndungen);
        // Books whose names start like "Weg" or share its first letters, plus shared files and a
        // non-data file with Weg's stem.
        dateienAnlegen(QStringLiteral("Weg2"), {"_db.dat", "opt1.dat"});
        dateienAnlegen(QStringLiteral("We"), {"_db.dat"});
        dateienAnlegen(QString(), {"db.dat", "tips.dat", "Weg.txt"});
        // The return value must list exactly the seven files of Weg. Everything of Weg2 and We,
        // the shared files and "Weg.txt" must remain.
        const QStringList gelöscht =
            buchdateienLöschen(ordner().path(), QStringLiteral("Weg"), {QStringLiteral("Weg2")});
        QCOMPARE(gelöscht, Buchdateien(QStringLiteral("Weg")));
        QCOMPARE(dateienImOrdner(),
                 (QStringList{"We_db.dat", "Weg.txt", "Weg2_db.dat", "Weg2opt1.dat", "db.dat", "tips.dat"}));
    }

    void deleteLeavesFilesOfOverlappingBooks()
    {
        dateienAnlegen(QStringLiteral("A"), {"_db.dat", "opt1.dat"});
        dateienAnlegen(QStringLiteral("A_db"), {"_db.dat", "opt1.dat"});
        dateienAnlegen(QString(), {"db.dat"});
        dateienAnlegen(QStringLiteral("db"), {"opt1.dat"});
        // A_db.dat holds A's bookings: A_db, made in the new format, never had an old booking file.
        buchdateienLöschen(ordner().path(), QStringLiteral("A"), {QStringLiteral("A_db")});
        buchdateienLöschen(ordner().path(), QStringLiteral("db"), {});
        QCOMPARE(dateienImOrdner(), (QStringList{"A_db_db.dat", "A_dbopt1.dat", "db.dat"}));
        // Old bookings there are A_db's, though the file is also named as A's booking file.
        dateienAnlegen(QStringLiteral("A"), {"opt1.dat"});
        // Now A_db.dat holds old bookings, so it is A_db's, and deleting A leaves it.
        dateienAnlegen(QStringLiteral("A_db"), {".dat"});
        buchdateienLöschen(ordner().path(), QStringLiteral("A"), {QStringLiteral("A_db")});
        QCOMPARE(dateienImOrdner(), (QStringList{"A_db.dat", "A_db_db.dat", "A_dbopt1.dat", "db.dat"}));
    }

    void copyReplacesTargetsAndSkipsMissingSources()
    {
        dateienAnlegen(QStringLiteral("Quelle"), {"k_a.dat", "st.dat"});
        QVERIFY(ordner().write(QStringLiteral("Zielk_a.dat"), "alt"));
        // Copies three endings from Quelle to Ziel. An existing target is replaced, and a source
        // that does not exist is skipped, not created empty.
        buchdateienKopieren(ordner().path(), QStringLiteral("Quelle"), QStringLiteral("Ziel"),
                            {"k_a.dat", "k_e.dat", "st.dat"});
        QCOMPARE(ordner().read(QStringLiteral("Zielk_a.dat")), QByteArray("Quellek_a.dat"));
        QCOMPARE(ordner().read(QStringLiteral("Zielst.dat")), QByteArray("Quellest.dat"));
        QVERIFY(!ordner().exists(QStringLiteral("Zielk_e.dat")));
    }

    // A new book is made whole; one whose files lie there (its entry in the list was lost)
    // only gets what it lacks, and one in the old format leaves its booking file and
    // settings to its conversion.
    void newBookFilesAreMadeOnlyWhereMissing_data()
    {
        QTest::addColumn<QStringList>("liegen");
        QTest::addColumn<QStringList>("anzulegen");
        QTest::addColumn<bool>("altesFormat");
        QTest::newRow("new book") << QStringList() << QStringList{"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"}
                                  << false;
        QTest::newRow("taken back") << QStringList{"_db.dat", "k_a.dat", "opt1.dat"}
                                    << QStringList{"k_e.dat", "st.dat"} << false;
        QTest::newRow("bookings only") << QStringList{"_db.dat"}
                                       << QStringList{"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"} << false;
        // An old-format book leaves its booking file and settings to its conversion, so only the
        // missing lists are created. Once it is converted, its booking file and settings count as
        // present.
        QTest::newRow("old format") << QStringList{".dat", "opt.dat", "k_a.dat"} << QStringList{"k_e.dat", "st.dat"}
                                    << true;
        QTest::newRow("old format converted") << QStringList{".dat", "opt.dat", "_db.dat", "opt1.dat"}
                                              << QStringList{"k_a.dat", "k_e.dat", "st.dat"} << false;
    }
    void newBookFilesAreMadeOnlyWhereMissing()
    {
        QFETCH(QStringList, liegen);
        QFETCH(QStringList, anzulegen);
        QFETCH(bool, altesFormat);
        dateienAnlegen(QStringLiteral("Haus"), liegen);
        // An old booking file reads as one: a record of 215 bytes.
        if (liegen.contains(QStringLiteral(".dat")))
            QVERIFY(ordner().write(QStringLiteral("Haus.dat"), QByteArray(215, ' ')));
        const NeueBuchdateien dateien(ordner().path(), QStringLiteral("Haus"), {});
        QStringList angelegt;
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            if (dateien.anlegen(QLatin1String(endung))) angelegt << QLatin1String(endung);
        QCOMPARE(angelegt, anzulegen);
        // The format is judged from the files lying there: an old booking file without a booking
        // file means old format.
        QCOMPARE(dateien.altesFormat(), altesFormat);
    }

    void bookingFileIsCreatedOnlyWhenMissing()
    {
        // With no file there, an empty booking file is created.
        buchungsdateiAnlegen(ordner().path(), QStringLiteral("Neu"));
        QVERIFY(ordner().exists(QStringLiteral("Neu_db.dat")));
        QCOMPARE(ordner().read(QStringLiteral("Neu_db.dat")).size(), 0);
        const QByteArray satz(717, 'x');
        QVERIFY(ordner().write(QStringLiteral("Alt_db.dat"), satz));
        // An existing booking file is left unchanged, so its 717 bytes read back exactly.
        buchungsdateiAnlegen(ordner().path(), QStringLiteral("Alt"));
        QCOMPARE(ordner().read(QStringLiteral("Alt_db.dat")), satz);
    }
};

QTEST_MAIN(BookListTest)
#include "test_book_list.moc"
