// The program started on a book whose booking file is missing or damaged: the user
// is told and offered the restore program before anything is written, and the
// snapshots keep the last good copies in every later run until the user saves.

#include "common/booking_file.h"
#include "common/folder_copy.h"
#include "common/item_writer.h"
#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"
#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "exchange/fixed_import_window.h"
#include "extras/shopping_list_window.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "lists/category_window.h"
#include "lists/list_grid.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "restore/restore_copy.h"
#include "startup/book_list.h"
#include "startup/book_list_window.h"
#include "startup/options_window.h"
#include "startup/password_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/pipe_watch.h"
#include "support/test_environment.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QtEndian>
#include <QtTest>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A book of the user's own: the example book's files are refilled from the template.
const QString hausdatei = QStringLiteral("Haus_db.dat");
} // namespace

class DamagedBookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }
    QString daten() const { return ordner().filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")); }
    QString datei(const QString& name) const { return daten() + QLatin1Char('/') + name; }
    QByteArray lesen(const QString& name) const
    {
        QFile f(datei(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QString& name, const QByteArray& bytes) const
    {
        QFile f(datei(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The booking file `name` holding `bytes` as the program's own saves left it.
    void alsGespeichertSchreiben(const QString& name, const QByteArray& bytes) const
    {
        schreiben(name, bytes);
        hinterlassen::geschrieben(datei(name));
    }

    // One run of the program as a new process would make it: start, open the book.
    // False when the program ended during the start.
    bool starten()
    {
        zustandZurücksetzen();
        return !beendetProgramm([] {
            platform::fenster<Form19>();
            platform::fenster<Form18>().Timer5_Timer();
        });
    }
    void beenden() { QVERIFY(platform::entladen<Form1>()); }

    // The import, asked for a new book under `name`; no name given after a refusal.
    void importierenAlsNeuesBuch(const QString& name)
    {
        schreiben(QStringLiteral("import.csv"), "1;01.04.2024;Miete;Girokonto;;;;;;;\"12,50\"\r\n");
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            fenster.Option3.setValue(true);
            fakes().messageBox.setNextInput(name);
            fakes().messageBox.setNextInput(QString());
            fenster.vbu1.click();
            platform::entladen(&fenster);
        });
        platform::fenster<Form1>().mnuimport2.action()->trigger();
    }

    // In the book list window: the book `buch` chosen, deleted or renamed with `eingaben` as the
    // answers to the boxes, then the window closed.
    void inDerBuchliste(const QString& buch, bool löschen, const QStringList& eingaben)
    {
        fakes().messageBox.shown.clear();
        for (const QString& eingabe : eingaben) fakes().messageBox.setNextInput(eingabe);
        fakes().modal.onModal<Form6>([&](Form6& f) {
            for (int zeile = 0; zeile < f.tab1.Rows(); ++zeile)
                if (f.tab1.TextMatrix(zeile, 0) == buch) f.tab1.setRow(zeile);
            (löschen ? f.vbu4 : f.vbu5).click();
            f.vbu2.click();
        });
        Form1& haupt = platform::fenster<Form1>();
        (löschen ? haupt.mnulöschen : haupt.mnuumbenennen).action()->trigger();
    }

    // A new book `name` made in the main window, the open book's settings not taken over.
    void neuesBuchAnlegen(const QString& name)
    {
        fakes().messageBox.setNextInput(name);
        fakes().messageBox.setNextAnswer(platform::vbNo);
        fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
        fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, name);
    }

    // Puts in place of the file `pfad` what `schaden` names: a pipe (watched by `wache`), a folder,
    // a link to /dev/zero, to a folder, to itself or to nothing; anything else leaves it removed.
    void keineDateiLegen(const QString& pfad, const QString& schaden, Rohrwache& wache)
    {
        QVERIFY(QFile::remove(pfad));
        if (schaden == QLatin1String("rohr")) QVERIFY(wache.legen(pfad));
        if (schaden == QLatin1String("ordner")) QVERIFY(QDir().mkdir(pfad));
        if (schaden == QLatin1String("null")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        if (schaden == QLatin1String("ordnerverweis")) QVERIFY(QFile::link(daten(), pfad));
        if (schaden == QLatin1String("schleife")) QVERIFY(QFile::link(pfad, pfad));
        if (schaden == QLatin1String("insleere")) QVERIFY(QFile::link(datei(QStringLiteral("fehlt.dat")), pfad));
    }

    // The files of the book "Haus" given the name `name`; one whose new name is `ausgelassen`
    // (another book's file there) is removed instead.
    void hausUmbenennen(const QString& name, const QString& ausgelassen = QString())
    {
        for (const QString& d : Buchdateien(QStringLiteral("Haus"))) {
            if (!QFileInfo::exists(datei(d))) continue;
            const QString neu = name + d.mid(4);
            if (neu == ausgelassen) QVERIFY(QFile::remove(datei(d)));
            else QVERIFY(QFile::rename(datei(d), datei(neu)));
        }
    }

    // In the book list window: the book `buch` opened; the window closed where it stays open.
    // The opening may end the program.
    void inDerBuchlisteÖffnen(const QString& buch)
    {
        fakes().modal.onModal<Form6>([&](Form6& f) {
            for (int zeile = 0; zeile < f.tab1.Rows(); ++zeile)
                if (f.tab1.TextMatrix(zeile, 0) == buch) f.tab1.setRow(zeile);
            QPointer<Form6> fenster(&f);
            klickenMitEnde(f.vbu1);
            if (fenster && fenster->isVisible()) fenster->vbu2.click();
        });
        klickenMitEnde(platform::fenster<Form1>().mnuöffnen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The folder that a box about a damaged book names for the copy it keeps; "" when none.
    static QString aufbewahrtIn(const QString& prompt)
    {
        const QString vor = QStringLiteral("im Ordner \""), nach = QStringLiteral("\" aufbewahrt");
        const qsizetype anfang = prompt.indexOf(vor);
        const qsizetype ende = anfang < 0 ? -1 : prompt.indexOf(nach, anfang);
        return ende < 0 ? QString() : prompt.mid(anfang + vor.size(), ende - anfang - vor.size());
    }
    static QByteArray dateiLesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList boxTitel() const
    {
        QStringList titel;
        for (const auto& box : buch->fakes.messageBox.shown) titel << box.title;
        return titel;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        installationEinrichten(fakes(), ordner());
        // A first run sets up the data folder; the user's book is a copy of the example.
        QVERIFY(starten());
        beenden();
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("Haus") + endung)));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", "Haus"}});
        // A second run leaves both snapshots of it.
        QVERIFY(starten());
        beenden();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QVERIFY(lesen(QStringLiteral("ende/") + hausdatei).size() > 0);
    }

    void damagedBookingFile_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("befund");
        QTest::newRow("missing") << "fehlt"
                                 << "Buchungsdatei fehlt"
                                 << "fehlt.";
        QTest::newRow("cut short") << "kurz"
                                   << "Buchungsdatei beschädigt"
                                   << "ist beschädigt: Sie endet mitten in Buchung 3.";
        QTest::newRow("random bytes") << "zufall"
                                      << "Buchungsdatei beschädigt"
                                      << "ist beschädigt: Buchung 2 enthält Werte, die das Programm nie schreibt.";
        QTest::newRow("emptied") << "leer"
                                 << "Buchungsdatei beschädigt"
                                 << "ist leer, ihre Sicherheitskopie enthält aber Buchungen.";
        // Nothing noted of what the program left: the box alone tells the loss.
        QTest::newRow("missing, the program's notes removed") << "fehlt ohne Notizen"
                                                              << "Buchungsdatei fehlt"
                                                              << "fehlt.";
        QTest::newRow("cut short, the program's notes removed") << "kurz ohne Notizen"
                                                                << "Buchungsdatei beschädigt"
                                                                << "ist beschädigt: Sie endet mitten in Buchung 3.";
    }

    // "Nein" opens the book anyway; three more runs leave both snapshots as they
    // were, and the first booking the user saves lets them follow again.
    void damagedBookingFile()
    {
        QFETCH(QString, schaden);
        QFETCH(QString, titel);
        QFETCH(QString, befund);
        const QByteArray gut = lesen(hausdatei);
        if (schaden.endsWith(QLatin1String(" ohne Notizen"))) {
            QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
            schaden.chop(13);
        }
        if (schaden == QLatin1String("fehlt")) QVERIFY(QFile::remove(datei(hausdatei)));
        if (schaden == QLatin1String("kurz")) schreiben(hausdatei, gut.left(2 * 717 + 100));
        if (schaden == QLatin1String("leer")) schreiben(hausdatei, QByteArray());
        if (schaden == QLatin1String("zufall")) {
            QByteArray bytes = gut;
            for (int i = 717; i < 2 * 717; ++i) bytes[i] = char((i * 7919) % 251);
            schreiben(hausdatei, bytes);
        }

        QString ersterOrdner;
        for (int lauf = 1; lauf <= 3; ++lauf) {
            fakes().messageBox.setNextAnswer(platform::vbNo);
            QVERIFY(starten());
            QCOMPARE(fakes().messageBox.shown.size(), 1);
            const auto box = fakes().messageBox.shown.first();
            // After the first run the missing file is there, empty.
            QCOMPARE(box.title, lauf == 1 ? titel : QStringLiteral("Buchungsdatei beschädigt"));
            if (lauf == 1) QVERIFY2(box.prompt.contains(befund), qPrintable(box.prompt));
            QVERIFY(box.prompt.contains(QStringLiteral("Soll es jetzt aufgerufen werden?")));
            // A folder of its own below "aufbewahrt", holding the bookings before the damage.
            const QString aufbewahrt = aufbewahrtIn(box.prompt);
            QVERIFY2(aufbewahrt.startsWith(datei(QStringLiteral("aufbewahrt/"))), qPrintable(box.prompt));
            QCOMPARE(dateiLesen(aufbewahrt + QLatin1Char('/') + hausdatei), gut);
            if (lauf == 1) ersterOrdner = aufbewahrt;
            fakes().messageBox.shown.clear();
            beenden();
            QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), gut);
            QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), gut);
        }

        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        fakes().messageBox.shown.clear();
        buchungsdatei::anhängen(datei(hausdatei), buchung(Ausgabe, 46157));
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), lesen(hausdatei));

        // Once both snapshots followed the new file, the old bookings are still in
        // the place the box named, with the rest of that snapshot, for the restore;
        // a file still damaged is told again, and its damaged copy is not kept.
        const bool nochBeschädigt = schaden == QLatin1String("zufall");
        if (nochBeschädigt) fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        beenden();
        QCOMPARE(boxTitel(), nochBeschädigt ? QStringList{titel} : QStringList());
        if (!nochBeschädigt) QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), lesen(hausdatei));
        QCOMPARE(dateiLesen(ersterOrdner + QLatin1Char('/') + hausdatei), gut);
        // The folder holds the book's own files, no other book's.
        QCOMPARE(QDir(ersterOrdner).entryList({"*.dat"}, QDir::Files),
                 QDir(datei(QStringLiteral("ende"))).entryList({"Haus*.dat"}, QDir::Files));
    }

    // Each alarm keeps its copy in a folder of its own, the one its box names: after a
    // saved booking let the snapshots follow, neither the book's next alarm nor another
    // book's replaces it.
    void aKeptCopySurvivesTheNextAlarm_data()
    {
        QTest::addColumn<QString>("zweitesBuch");
        QTest::newRow("the same book emptied again") << QStringLiteral("Haus");
        QTest::newRow("another book emptied") << QStringLiteral("Zweit");
    }
    void aKeptCopySurvivesTheNextAlarm()
    {
        QFETCH(QString, zweitesBuch);
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("Haus") + QLatin1String(endung)),
                                datei(QStringLiteral("Zweit") + QLatin1String(endung))));
        const QStringList bücher{"_Beispiel_", "Haus", "Zweit"};
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), bücher});
        QVERIFY(starten());
        beenden();
        const QByteArray gut = lesen(hausdatei);
        QVERIFY(buchungsdatei::anzahl(datei(hausdatei)) > 1);

        // Emptied behind the program's back and opened with "Nein": the folder the box names for "Nein".
        const auto alarm = [&](const QString& buch) {
            schreiben(buch + QStringLiteral("_db.dat"), QByteArray());
            fakes().messageBox.shown.clear();
            fakes().messageBox.setNextAnswer(platform::vbNo);
            const bool gestartet = starten();
            const auto gezeigt = fakes().messageBox.shown;
            if (!gestartet || gezeigt.size() != 1) return QString();
            const QString text = gezeigt.first().prompt;
            return aufbewahrtIn(text.mid(text.indexOf(QStringLiteral("[Nein]"))));
        };
        const QString erster = alarm(QStringLiteral("Haus"));
        QVERIFY(!erster.isEmpty());
        QCOMPARE(dateiLesen(erster + QLatin1Char('/') + hausdatei), gut);
        // One booking saved: both snapshots follow the book.
        buchungsdatei::anhängen(datei(hausdatei), buchung(Ausgabe, 46157));
        beenden();
        QVERIFY(starten());
        beenden();
        QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), lesen(hausdatei));

        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {zweitesBuch, bücher});
        const QString name = zweitesBuch + QStringLiteral("_db.dat");
        const QByteArray zweitGut = lesen(name);
        QCOMPARE(lesen(QStringLiteral("ende/") + name), zweitGut);
        const QString zweiter = alarm(zweitesBuch);
        beenden();
        QVERIFY(!zweiter.isEmpty());
        QVERIFY2(zweiter != erster, qPrintable(zweiter));
        QCOMPARE(dateiLesen(zweiter + QLatin1Char('/') + name), zweitGut);
        QCOMPARE(dateiLesen(erster + QLatin1Char('/') + hausdatei), gut);
        // Each folder holds its own book's files only.
        QCOMPARE(QDir(erster).entryList({"*.dat"}, QDir::Files), QDir(erster).entryList({"Haus*.dat"}, QDir::Files));
        QCOMPARE(QDir(zweiter).entryList({"*.dat"}, QDir::Files),
                 QDir(zweiter).entryList({zweitesBuch + QStringLiteral("*.dat")}, QDir::Files));
    }

    // A file the program itself empties or creates empty is no damage: the next
    // start says nothing, and both snapshots follow it instead of keeping the old
    // content (a restore would bring back a deleted book's bookings or a list the
    // user emptied).
    void filesTheProgramEmptiesAreFollowedByTheCopies()
    {
        schreiben(QStringLiteral("artikel1.dat"), "Milch\r\n");
        QVERIFY(starten());
        beenden();
        QVERIFY(starten());
        QCOMPARE(lesen(QStringLiteral("start/artikel1.dat")), QByteArray("Milch\r\n"));
        // The last shopping list recalled and deleted.
        Form17& einkauf = platform::fenster<Form17>();
        einkauf.VBUSoftButton2.click();
        einkauf.VBUSoftButton1.click();
        einkauf.vbu6.click();
        QCOMPARE(lesen(QStringLiteral("artikel1.dat")), QByteArray());
        Form1& haupt = platform::fenster<Form1>();
        // The example book deleted and created again under its name, with all data of the open book.
        fakes().modal.onModal<Form6>([](Form6& liste) {
            for (int zeile = 0; zeile < liste.tab1.Rows(); ++zeile)
                if (liste.tab1.TextMatrix(zeile, 0) == QLatin1String("_Beispiel_")) liste.tab1.setRow(zeile);
            liste.vbu4.click();
            liste.vbu2.click();
        });
        fakes().messageBox.setNextInput(QStringLiteral("JA"));
        haupt.mnulöschen.action()->trigger();
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("_Beispiel__db.dat"))));
        fakes().messageBox.setNextInput(QStringLiteral("_Beispiel_"));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        haupt.mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        QCOMPARE(QFileInfo(datei(QStringLiteral("_Beispiel__db.dat"))).size(), 0);
        beenden();
        QCOMPARE(boxTitel(),
                 (QStringList{"Warnung", "Haushaltsbuch löschen", "Neues Haushaltsbuch", "Einstellungen übernehmen",
                              "Neues Haushaltsbuch erstellt"}));
        fakes().messageBox.shown.clear();

        for (const char* ordner : {"ende/", "start/"}) {
            // The start opens the new book: no box about lost bookings.
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList());
            for (const char* name : {"_Beispiel__db.dat", "artikel1.dat"})
                QCOMPARE(lesen(QLatin1String(ordner) + QLatin1String(name)), QByteArray());
            beenden();
        }
        // An empty file the program did not write keeps its copies as before.
        QVERIFY(starten());
        beenden();
        schreiben(QStringLiteral("Hausk_a.dat"), QByteArray());
        QVERIFY(starten());
        beenden();
        QVERIFY(!lesen(QStringLiteral("ende/Hausk_a.dat")).isEmpty());
        QVERIFY(!lesen(QStringLiteral("start/Hausk_a.dat")).isEmpty());
    }

    // The start moves no booking file, whatever the list names: a book the list lost
    // comes back through "Neues Haushaltsbuch" under its name. Three starts in a row
    // leave every booking file where and as it was; a damaged list is told.
    void theStartMovesNoBookingFile_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QStringList>("ersterLauf"); // the boxes of the first run
        QTest::addColumn<QStringList>("späterLauf"); // of the two runs after it
        const QStringList keine;
        // A start book the list does not name gives way to a book it names, and says so each time.
        const QStringList ersetzt{QStringLiteral("Haushaltsbuch öffnen")};
        QTest::newRow("example book deleted") << "beispiel gelöscht" << keine << keine;
        QTest::newRow("list never named the example book") << "beispiel nie gelistet" << keine << keine;
        QTest::newRow("book of no list entry") << "ungelistet" << keine << keine;
        QTest::newRow("list cut short") << "liste gekürzt" << ersetzt << ersetzt;
        QTest::newRow("name in other letter case") << "schreibweise" << keine << keine;
        QTest::newRow("name in other Unicode form") << "unicode" << keine << keine;
        QTest::newRow("trailing blank") << "leerzeichen" << keine << keine;
        QTest::newRow("rename killed halfway") << "umbenennung" << keine << keine;
        QTest::newRow("old-format book") << "altformat" << keine << keine;
        // Naming no book, it is taken as missing: the template's list takes its place.
        QTest::newRow("damaged list") << "liste beschädigt" << QStringList{QStringLiteral("Haushaltsbuch-Liste leer")}
                                      << keine;
    }
    void theStartMovesNoBookingFile()
    {
        QFETCH(QString, fall);
        QFETCH(QStringList, ersterLauf);
        QFETCH(QStringList, späterLauf);
        const QByteArray haus = lesen(hausdatei);
        const QByteArray zweit = haus.left(2 * 717);
        const auto liste = [&](const QByteArray& zeilen) { schreiben(QStringLiteral("db.dat"), zeilen); };
        if (fall == QStringLiteral("beispiel gelöscht")) {
            for (const QString& d : Buchdateien(QStringLiteral("_Beispiel_"))) QFile::remove(datei(d));
            liste("Haus\r\nHaus\r\n");
        }
        if (fall == QStringLiteral("beispiel nie gelistet")) liste("Haus\r\nHaus\r\n");
        if (fall == QStringLiteral("ungelistet")) schreiben(QStringLiteral("Weg_db.dat"), zweit);
        if (fall == QStringLiteral("liste gekürzt")) {
            schreiben(QStringLiteral("Zweit_db.dat"), zweit);
            liste("Haus\r\n_Beispiel_\r\nHa");
        }
        if (fall == QStringLiteral("schreibweise")) {
            schreiben(QStringLiteral("Zweit_db.dat"), zweit);
            liste("Haus\r\n_Beispiel_\r\nHaus\r\nzweit\r\n");
        }
        if (fall == QStringLiteral("unicode")) {
            // A folder written on another system keeps "ü" as "u" and a combining mark.
            schreiben(QStringLiteral("Ku\u0308che_db.dat"), zweit);
            liste("Haus\r\n_Beispiel_\r\nHaus\r\nK\xFC"
                  "che\r\n");
        }
        if (fall == QStringLiteral("leerzeichen")) {
            schreiben(QStringLiteral("Zweit _db.dat"), zweit);
            liste("Haus\r\n_Beispiel_\r\nHaus\r\nZweit \r\n");
        }
        if (fall == QStringLiteral("umbenennung")) {
            // An older program killed after renaming the booking file only.
            for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
                QVERIFY(QFile::copy(datei(QStringLiteral("Haus") + QLatin1String(endung)),
                                    datei(QStringLiteral("Alt") + QLatin1String(endung))));
            schreiben(QStringLiteral("Neu_db.dat"), zweit);
            liste("Haus\r\n_Beispiel_\r\nHaus\r\nAlt\r\n");
        }
        if (fall == QStringLiteral("altformat")) {
            // A book converted from the old format: the list names it alone.
            altesBuchAnlegen();
            liste("Haus\r\nHaus\r\n");
        }
        if (fall == QStringLiteral("liste beschädigt")) liste(QByteArray(64, '\0'));
        // Every booking file there now stays, byte for byte.
        QMap<QString, QByteArray> buchungsdateien;
        for (const QString& name : QDir(daten()).entryList({QStringLiteral("*_db.dat")}, QDir::Files))
            buchungsdateien[name] = lesen(name);

        for (int lauf = 1; lauf <= 3; ++lauf) {
            fakes().messageBox.shown.clear();
            const QStringList boxen = lauf == 1 ? ersterLauf : späterLauf;
            // No restore program.
            if (boxen.contains(QStringLiteral("Haushaltsbuch-Liste leer")))
                fakes().messageBox.setNextAnswer(platform::vbNo);
            QVERIFY(starten());
            beenden();
            QVERIFY2(boxTitel() == boxen, qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
        }
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("verwaist"))));
        for (auto it = buchungsdateien.cbegin(); it != buchungsdateien.cend(); ++it)
            QVERIFY2(lesen(it.key()) == it.value(), qPrintable(it.key()));
        if (fall == QStringLiteral("altformat")) QCOMPARE(buchungsdatei::anzahl(datei(hausdatei)), 1);
        else QCOMPARE(lesen(hausdatei), haus);
    }

    // A book list lost from a folder that holds books is told before the template's
    // list takes its place. "Ja" starts the restore program with the folder untouched;
    // "Nein" goes on, and three runs keep the copies of the lost list for a restore,
    // until the user saves a booking again.
    void aLostBookListIsToldAndItsCopiesKept_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("restore") << int(platform::vbYes);
        QTest::newRow("go on") << int(platform::vbNo);
    }
    void aLostBookListIsToldAndItsCopiesKept()
    {
        QFETCH(int, antwort);
        const QByteArray liste = lesen(QStringLiteral("db.dat"));
        QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));
        const auto vorher = ordnerinhalt(daten());
        const QString titel = QStringLiteral("Haushaltsbuch-Liste fehlt");
        fakes().messageBox.setNextAnswer(antwort);
        if (antwort == platform::vbYes) {
            QVERIFY(!starten());
            QCOMPARE(boxTitel(), QStringList{titel});
            QCOMPARE(fakes().shell.programs,
                     QStringList{ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch/Sicherheitskopie"))});
            QCOMPARE(ordnerinhalt(daten()), vorher);
            platform::entladenAlle();
            return;
        }
        for (int lauf = 1; lauf <= 3; ++lauf) {
            QVERIFY(starten());
            QCOMPARE(boxTitel(), lauf == 1 ? QStringList{titel} : QStringList());
            if (lauf == 1)
                QVERIFY2(fakes().messageBox.shown.first().prompt.contains(datei(QStringLiteral("db.dat"))),
                         qPrintable(fakes().messageBox.shown.first().prompt));
            fakes().messageBox.shown.clear();
            beenden();
            QCOMPARE(lesen(QStringLiteral("start/db.dat")), liste);
            QCOMPARE(lesen(QStringLiteral("ende/db.dat")), liste);
        }
        QVERIFY(starten());
        buchungsdatei::anhängen(buchungsdatei::pfad(), buchung(Ausgabe, 46157));
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/db.dat")), lesen(QStringLiteral("db.dat")));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // The program's own bookkeeping files are read only where a regular file lies: a
    // named pipe in place of one is passed over, and two runs go on as without it.
    void bookkeepingFilesThatAreNoFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"kopienschutz.txt", "geleert.txt", "umschaltung.journal", "start/umschaltung.journal",
                                 "ende/umschaltung.journal", "aufbewahrt/umschaltung.journal", "Haus_db.anhang.journal",
                                 "start/.gleiche-kopien", "ende/.gleiche-kopien", "start/.gepruefte-buchungsdateien"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void bookkeepingFilesThatAreNoFilesAreNotRead()
    {
        QFETCH(QString, name);
        const QByteArray buchungen = lesen(hausdatei);
        Rohrwache wache;
        QVERIFY(wache.legen(datei(name)));
        for (int lauf = 1; lauf <= 2; ++lauf) {
            QVERIFY(starten());
            beenden();
        }
        QCOMPARE(wache.geöffnet(), QStringList());
        QCOMPARE(boxTitel(), QStringList());
        QCOMPARE(lesen(hausdatei), buchungen);
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), buchungen);
    }

    // Whatever lies in place of the open book's settings file, the start names that file,
    // never the old-format settings file that is not there.
    void aDamagedSettingsFileIsNamedAsItself_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("jaNein"); // the start ends with the question whether to restore
        QTest::newRow("a pipe") << QStringLiteral("rohr") << false;
        QTest::newRow("a folder") << QStringLiteral("ordner") << false;
        QTest::newRow("a link to /dev/zero") << QStringLiteral("null") << false;
        QTest::newRow("a link to a folder") << QStringLiteral("ordnerverweis") << false;
        QTest::newRow("a link to itself") << QStringLiteral("schleife") << false;
        QTest::newRow("a link to nothing") << QStringLiteral("insleere") << true;
        QTest::newRow("cut after 200 bytes") << QStringLiteral("kurz") << false;
    }
    void aDamagedSettingsFileIsNamedAsItself()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, jaNein);
        const QString pfad = datei(QStringLiteral("Hausopt1.dat"));
        const QByteArray gut = lesen(QStringLiteral("Hausopt1.dat"));
        Rohrwache wache;
        keineDateiLegen(pfad, schaden, wache);
        if (schaden == QLatin1String("kurz")) schreiben(QStringLiteral("Hausopt1.dat"), gut.left(200));
        if (jaNein) fakes().messageBox.setNextAnswer(platform::vbNo);
        if (starten()) beenden();
        else platform::entladenAlle();
        QVERIFY2(fakes().messageBox.unexpected.isEmpty(), qPrintable(fakes().messageBox.unexpected.join(" | ")));
        QVERIFY(!fakes().messageBox.shown.isEmpty());
        const auto& erste = fakes().messageBox.shown.first();
        QVERIFY2((erste.title + erste.prompt).contains(pfad),
                 qPrintable(erste.title + QLatin1Char(' ') + erste.prompt));
        for (const auto& box : fakes().messageBox.shown)
            QVERIFY2(!(box.title + box.prompt).contains(QStringLiteral("Hausopt.dat")), qPrintable(box.title));
    }

    // A book list that is no regular file, or larger than any list, is never read (a pipe would
    // keep the start waiting, a device never end): the start names it and goes on as for a
    // missing list, telling of the books that lie there and putting the template's list in its
    // place. A regular file is kept aside where the box says; a folder, which nothing can
    // replace, is named with what to do, and the start ends without writing anything.
    void aBookListThatCannotBeReadIsTakenAsMissing_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::newRow("a pipe") << QStringLiteral("rohr");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("null");
        QTest::newRow("larger than any list") << QStringLiteral("gross");
        QTest::newRow("a link to a folder") << QStringLiteral("ordnerverweis");
        QTest::newRow("a folder") << QStringLiteral("ordner");
    }
    void aBookListThatCannotBeReadIsTakenAsMissing()
    {
        QFETCH(QString, schaden);
        const QString pfad = datei(QStringLiteral("db.dat"));
        Rohrwache wache;
        keineDateiLegen(pfad, schaden, wache);
        QByteArray groß;
        if (schaden == QLatin1String("gross")) {
            groß = "Haus\r\n";
            while (groß.size() <= 20 * 1024 * 1024) groß += "Haus\r\n_Beispiel_\r\n";
            schreiben(QStringLiteral("db.dat"), groß);
        }
        fakes().messageBox.shown.clear();
        if (schaden == QLatin1String("ordner")) {
            const auto vorher = ordnerinhalt(daten());
            QVERIFY(!starten());
            QCOMPARE(boxTitel(), QStringList{"Haushaltsbuch-Liste unbrauchbar"});
            const QString text = fakes().messageBox.shown.first().prompt;
            QVERIFY2(text.contains(QDir::toNativeSeparators(pfad) + QStringLiteral("\r\nliegt ein Ordner")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Benennen Sie bitte den Ordner 'db.dat' im Datenordner\r\n")
                                   + QDir::toNativeSeparators(daten())
                                   + QStringLiteral("\r\num oder entfernen Sie ihn.")),
                     qPrintable(text));
            QVERIFY(QFileInfo(pfad).isDir());
            QCOMPARE(ordnerinhalt(daten()), vorher);
            platform::entladenAlle();
            // The advice followed: the next start goes on as for a missing list.
            QVERIFY(QDir().rename(pfad, datei(QStringLiteral("db-ordner"))));
            fakes().messageBox.shown.clear();
        }
        fakes().messageBox.setNextAnswer(platform::vbNo); // "Haushaltsbuch-Liste fehlt": a new list
        QVERIFY(starten());
        QCOMPARE(wache.geöffnet(), QStringList());
        QStringList titel{"Haushaltsbuch-Liste fehlt"};
        if (schaden != QLatin1String("ordner")) {
            titel.prepend(QStringLiteral("Haushaltsbuch-Liste unbrauchbar"));
            QVERIFY(fakes().messageBox.shown.first().prompt.contains(pfad));
        }
        QCOMPARE(boxTitel(), titel);
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        QVERIFY(QFileInfo(pfad).isFile() && !QFileInfo(pfad).isSymLink());
        if (!groß.isEmpty()) {
            // Kept whole, in the folder the box names.
            QDirIterator suche(datei(QStringLiteral("aufbewahrt")), {QStringLiteral("db.dat")}, QDir::Files,
                               QDirIterator::Subdirectories);
            QVERIFY(suche.hasNext());
            const QString aufbewahrt = suche.next();
            QVERIFY(!suche.hasNext());
            QCOMPARE(dateiLesen(aufbewahrt), groß);
            const QString text = fakes().messageBox.shown.first().prompt;
            QVERIFY2(text.contains(QStringLiteral("\r\n") + QDir::toNativeSeparators(QFileInfo(aufbewahrt).path())
                                   + QStringLiteral("\r\naufbewahrt")),
                     qPrintable(text));
        }
        beenden();
    }

    // "Ja" starts the restore program and ends this one with the data folder untouched.
    void yesStartsTheRestoreProgramBeforeAnythingIsWritten()
    {
        QVERIFY(QFile::remove(datei(hausdatei)));
        const auto vorher = ordnerinhalt(daten());
        fakes().messageBox.setNextAnswer(platform::vbYes);
        QVERIFY(!starten());
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Buchungsdatei fehlt")});
        QCOMPARE(fakes().shell.programs,
                 QStringList{ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch/Sicherheitskopie"))});
        QCOMPARE(ordnerinhalt(daten()), vorher);
        platform::entladenAlle();
    }

    // The list lost, "Nein", and the book made anew under its old name, as the box
    // advises: the book comes back whole. Every file of it that lay there stays as it
    // was, with its bookings, accounts, persons, categories, keywords and password;
    // only a missing file is made as for a new book. The next exit and start copy it
    // as it is.
    void aBookTheLostListNoLongerNamesComesBackWhole_data()
    {
        QTest::addColumn<QStringList>("fehlend"); // the book's files gone with the list
        QTest::newRow("every file there") << QStringList();
        QTest::newRow("keywords gone") << QStringList{"st.dat"};
        QTest::newRow("categories gone") << QStringList{"k_a.dat", "k_e.dat"};
        QTest::newRow("settings gone") << QStringList{"opt1.dat"};
        QTest::newRow("only the bookings there") << QStringList{"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"};
    }
    void aBookTheLostListNoLongerNamesComesBackWhole()
    {
        QFETCH(QStringList, fehlend);
        const QString haus = QStringLiteral("Haus");
        const QString konto = QStringLiteral("Haussparbuch"), person = QStringLiteral("Oma Erna");
        const QString kategorie = QStringLiteral("Haustiere"), stichwort = QStringLiteral("HaustiereFutter");
        eigeneListenSchreiben(konto, person, kategorie, stichwort);
        QMap<QString, QByteArray> vorher;
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            vorher[haus + QLatin1String(endung)] = lesen(haus + QLatin1String(endung));
        for (const QString& endung : fehlend) QVERIFY(QFile::remove(datei(haus + endung)));
        QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));

        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        const QString lostPrompt = fakes().messageBox.shown.first().prompt;
        QVERIFY2(lostPrompt.contains(QStringLiteral("'Neues Haushaltsbuch' unter seinem bisherigen Namen zurück")),
                 qPrintable(lostPrompt));
        fakes().messageBox.shown.clear();
        const bool einstellungenNeu = fehlend.contains(QStringLiteral("opt1.dat"));
        if (einstellungenNeu) {
            // As for a new book: the account editor asks for the first account.
            fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
            fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        }
        fakes().messageBox.setNextInput(haus);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());

        const auto wieVorher = [&](const QString& wo) {
            for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
                const QString endung = it.key().mid(haus.size());
                if (!fehlend.contains(endung)) QVERIFY2(lesen(wo + it.key()) == it.value(), qPrintable(wo + it.key()));
            }
        };
        const auto listenPrüfen = [&] {
            const auto& z = zustand();
            QCOMPARE(z.buchname, haus);
            const auto enthält = [](const auto& liste, const QString& text) {
                return std::find(liste.begin(), liste.end(), text) != liste.end();
            };
            QCOMPARE(enthält(z.kontenalle, konto), !einstellungenNeu);
            QCOMPARE(enthält(z.personen, person), !einstellungenNeu);
            QCOMPARE(z.passwortmodus == 2, !einstellungenNeu);
            QCOMPARE(std::any_of(z.kategorienalle.begin(), z.kategorienalle.end(),
                                 [&](const auto& zeile) { return zeile[0] == kategorie; }),
                     !fehlend.contains(QStringLiteral("k_a.dat")));
            QCOMPARE(enthält(z.stichwörter, stichwort), !fehlend.contains(QStringLiteral("st.dat")));
        };
        wieVorher(QString());
        listenPrüfen();
        // What was missing is made as for a new book from the open one: the example book.
        if (fehlend.contains(QStringLiteral("st.dat"))) QCOMPARE(lesen(QStringLiteral("Hausst.dat")), QByteArray());
        if (fehlend.contains(QStringLiteral("k_a.dat")))
            QCOMPARE(lesen(QStringLiteral("Hausk_a.dat")), lesen(QStringLiteral("_Beispiel_k_a.dat")));
        QCOMPARE(fakes().modal.shown, (einstellungenNeu ? QStringList{"Form24", "Form3"} : QStringList()));
        beenden();

        // The next start opens it, with its password prompt when its own settings ask for it.
        fakes().messageBox.shown.clear();
        fakes().modal.shown.clear();
        int gefragt = 0;
        fakes().modal.onModal<Form15>([&](Form15& f) {
            ++gefragt;
            f.Text1.setText(QStringLiteral("Sommer"));
            f.passok();
        });
        QVERIFY(starten());
        QCOMPARE(gefragt, einstellungenNeu ? 0 : 1);
        QCOMPARE(boxTitel(), QStringList());
        listenPrüfen();
        beenden();
        wieVorher(QString());
        wieVorher(QStringLiteral("start/"));
        wieVorher(QStringLiteral("ende/"));
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"}) {
            const QString name = haus + QLatin1String(endung);
            QVERIFY2(lesen(QStringLiteral("start/") + name) == lesen(name), qPrintable(name));
            QVERIFY2(lesen(QStringLiteral("ende/") + name) == lesen(name), qPrintable(name));
        }
    }

    // The box of a list lost, or naming no book, names the books lying in the data folder one a line,
    // in quotes, as their files spell them, without the example book the new list names; a long name
    // may break where it shows an invisible break, and a long list names the first books and how many
    // more lie there. Its advice followed: "Nein", and each book taken back with 'Neues Haushaltsbuch'
    // under the name as shown comes back with its bookings, one of the old format converted.
    void theLostListsBoxNamesTheBooksLyingThere_data()
    {
        QTest::addColumn<bool>("leer");  // the list names no book; else it is missing
        QTest::addColumn<bool>("viele"); // twelve books more
        QTest::newRow("list missing") << false << false;
        QTest::newRow("list naming no book") << true << false;
        QTest::newRow("list missing, many books") << false << true;
    }
    void theLostListsBoxNamesTheBooksLyingThere()
    {
        QFETCH(bool, leer);
        QFETCH(bool, viele);
        altesBuchAnlegen(64);
        hausUmbenennen(QStringLiteral("Altbuch"));
        const QString ferien = QStringLiteral("ferienwohnung Müritz 2024");
        const QString lang = QStringLiteral("Haushaltsbuch_") + QString(60, QLatin1Char('W'));
        QStringList neue{QStringLiteral("Haus"), ferien, lang};
        for (int i = 1; viele && i <= 12; ++i) neue << QStringLiteral("Buch %1").arg(i);
        for (const QString& b : neue)
            for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
                QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(b + endung)));
        schreiben(ferien + QStringLiteral("_db.dat"), buchungsdateiBytes(7));
        QMap<QString, QByteArray> buchungen;
        for (const QString& b : neue) buchungen[b] = lesen(b + QStringLiteral("_db.dat"));
        if (leer) buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {}});
        else QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));

        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList{leer ? "Haushaltsbuch-Liste leer" : "Haushaltsbuch-Liste fehlt"});
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        const QString meldung = fakes().messageBox.shown.first().prompt;
        const QString vor = leer
            ? QStringLiteral("Im Datenordner liegen aber Haushaltsbücher, die sie nicht nennt:\r\n")
            : QStringLiteral("Im Datenordner liegen aber Haushaltsbücher:\r\n");
        const qsizetype anfang = meldung.indexOf(vor);
        QVERIFY2(anfang >= 0, qPrintable(meldung));
        const qsizetype ende = meldung.indexOf(QStringLiteral("\r\n\r\n"), anfang);
        QStringList zeilen = meldung.mid(anfang + vor.size(), ende - anfang - vor.size()).split(QStringLiteral("\r\n"));
        // A name as the user reads it: in quotes, an invisible break where it may break.
        QStringList genannt;
        for (const QString& zeile : zeilen)
            if (zeile.startsWith(QLatin1Char('\'')) && zeile.endsWith(QLatin1Char('\'')))
                genannt << zeile.mid(1, zeile.size() - 2).remove(QChar(0x200B));
        QVERIFY2(meldung.contains(lang.left(40) + QChar(0x200B) + lang.mid(40)) || viele, qPrintable(meldung));
        const QStringList alle = viele
            ? QStringList{"Altbuch", "Buch 1", "Buch 2",  "Buch 3",  "Buch 4",  "Buch 5", "Buch 6", "Buch 7",
                          "Buch 8",  "Buch 9", "Buch 10", "Buch 11", "Buch 12", ferien,   "Haus",   lang}
            : QStringList{"Altbuch", ferien, "Haus", lang};
        // The lines for 800 by 600 pixels: twelve, or ten and two for the rest.
        const QStringList gezeigt = viele ? alle.first(10) : alle;
        QCOMPARE(genannt, gezeigt);
        if (viele)
            QCOMPARE(zeilen.last(),
                     QStringLiteral("… und 6 weitere: Der Name eines Haushaltsbuchs ist der Anfang der "
                                    "Namen seiner Dateien im Datenordner, etwa vor '_db.dat'."));
        else QCOMPARE(zeilen.size(), genannt.size());
        QVERIFY2(!meldung.contains(QStringLiteral("_Beispiel_")), qPrintable(meldung));
        // The wording around the names stays.
        QVERIFY2(meldung.contains(QStringLiteral("'Neues Haushaltsbuch' unter seinem bisherigen Namen zurück")),
                 qPrintable(meldung));

        // Each taken back under the name as shown; one not shown under the name its files begin with.
        QStringList zurück = genannt;
        if (viele) zurück << QStringLiteral("Haus");
        for (const QString& b : zurück) {
            fakes().messageBox.shown.clear();
            fakes().messageBox.setNextInput(b);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
            QCOMPARE(zustand().buchname, b);
            if (b == QLatin1String("Altbuch")) QCOMPARE(buchungsdatei::anzahl(datei(b + QStringLiteral("_db.dat"))), 1);
            else QCOMPARE(lesen(b + QStringLiteral("_db.dat")), buchungen.value(b));
        }
        QCOMPARE(buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher, QStringList{"_Beispiel_"} + zurück);
        beenden();
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList());
        QCOMPARE(zustand().buchname, zurück.last());
        beenden();
    }

    // A book still in the old format, its list lost: made anew under its old name as the box
    // advises, it is converted as at its first opening, with its bookings and accounts; the
    // old files stay as they were.
    void anOldFormatBookTheLostListNoLongerNamesComesBackConverted()
    {
        altesBuchAnlegen();
        const QByteArray altBuchungen = lesen(QStringLiteral("Haus.dat"));
        const QByteArray altOptionen = lesen(QStringLiteral("Hausopt.dat"));
        QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));

        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Haushaltsbuch-Liste fehlt")});
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());

        const auto buchPrüfen = [&] {
            const auto& z = zustand();
            QCOMPARE(z.buchname, QStringLiteral("Haus"));
            QVERIFY(std::find(z.kontenalle.begin(), z.kontenalle.end(), QStringLiteral("Kasse")) != z.kontenalle.end());
            QCOMPARE(QFileInfo(datei(hausdatei)).size(), qint64(Buchungssatz::länge));
            QCOMPARE(lesen(QStringLiteral("Haus.dat")), altBuchungen);
            QCOMPARE(lesen(QStringLiteral("Hausopt.dat")), altOptionen);
        };
        buchPrüfen();
        beenden();
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList());
        buchPrüfen();
        beenden();
    }

    // The same while a book of the user's own is open, one with more accounts and persons
    // than the old settings hold and a password: the book comes back as its first opening
    // makes it, with nothing of the open book. Without its old settings it is a book whose
    // settings are gone: it gets them as a new book does without the question, no accounts.
    void anOldFormatBookTakenBackGetsNothingOfTheOpenBook_data()
    {
        QTest::addColumn<int>("optionszeilen");
        QTest::newRow("whole old settings") << 64;
        QTest::newRow("old settings ending after the persons") << 38;
        QTest::newRow("no old settings") << 0;
    }
    void anOldFormatBookTakenBackGetsNothingOfTheOpenBook()
    {
        QFETCH(int, optionszeilen);
        altesBuchAnlegen(optionszeilen);
        const QString offen = QStringLiteral("Offen");
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(offen + endung)));
        einstellungenÄndern(offen, [](GemeinsamerZustand& z) {
            z.kontenalle[31] = z.konten[31] = QStringLiteral("Depot");
            z.kontenalle[32] = z.konten[32] = QStringLiteral("Tagesgeld");
            z.personen[9] = QStringLiteral("Neffe");
            z.personen[10] = QStringLiteral("Nichte");
            z.passwortmodus = 2;
            z.passwort = passwortHashen(QStringLiteral("Winter"));
            z.währung = QStringLiteral("CHF");
        });
        // The list no longer names "Haus".
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {offen, {"_Beispiel_", offen}});
        fakes().modal.onModal<Form15>([](Form15& f) {
            f.Text1.setText(QStringLiteral("Winter"));
            f.passok();
        });
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, offen);
        fakes().messageBox.shown.clear();

        const bool ohneOptionen = optionszeilen == 0;
        if (ohneOptionen) {
            fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
            fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        }
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        {
            const auto& z = zustand();
            QCOMPARE(z.buchname, QStringLiteral("Haus"));
            for (const QString fremd : {"Depot", "Tagesgeld"})
                QVERIFY(std::find(z.kontenalle.begin(), z.kontenalle.end(), fremd) == z.kontenalle.end());
            for (const QString fremd : {"Neffe", "Nichte"})
                QVERIFY(std::find(z.personen.begin(), z.personen.end(), fremd) == z.personen.end());
            QCOMPARE(QFileInfo(datei(hausdatei)).size(), qint64(Buchungssatz::länge));
            if (!ohneOptionen) {
                QCOMPARE(z.konten[1], QStringLiteral("Kasse"));
                QCOMPARE(z.passwortmodus, 0);
                QVERIFY(z.währung != QLatin1String("CHF"));
            }
        }
        beenden();
        const QByteArray zurückgeholt = lesen(QStringLiteral("Hausopt1.dat")), buchungen = lesen(hausdatei);

        // The first opening of the same book, from the same old files: never opened, it has no copies, and
        // the program remembers leaving nothing in its booking file.
        for (const char* endung : {"_db.dat", "opt1.dat"})
            for (const char* ordner : {"", "start/", "ende/"})
                QFile::remove(datei(QLatin1String(ordner) + QStringLiteral("Haus") + endung));
        QFile::remove(datei(QStringLiteral("hinterlassen.txt")));
        QVERIFY(!QFileInfo::exists(datei(hausdatei)));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", offen, "Haus"}});
        fakes().messageBox.shown.clear();
        if (ohneOptionen) {
            // It refuses: its settings are missing.
            fakes().messageBox.setNextAnswer(platform::vbNo); // no restore program
            QVERIFY(!starten());
            QVERIFY(boxTitel().first().startsWith(QStringLiteral("Laufzeitfehler 53")));
            QVERIFY(!QFileInfo::exists(datei(hausdatei)));
            return;
        }
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        beenden();
        QCOMPARE(lesen(hausdatei), buchungen);
        QCOMPARE(lesen(QStringLiteral("Hausopt1.dat")), zurückgeholt);
    }

    // A book whose settings cannot be read is not taken back: the box says so, the file
    // stays as it is, the list is not changed, and the next start opens a book.
    void aBookWhoseSettingsCannotBeReadIsNotTakenBack()
    {
        QList<QByteArray> zeilen = lesen(QStringLiteral("Hausopt1.dat")).split('\n');
        zeilen[233] = " 9 \r"; // the period shown: no such entry
        const QByteArray beschädigt = zeilen.join('\n');
        schreiben(QStringLiteral("Hausopt1.dat"), beschädigt);
        QMap<QString, QByteArray> vorher = datendateien(daten());
        QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));

        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        const QByteArray liste = lesen(QStringLiteral("db.dat"));
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Einstellungen beschädigt"}));
        const QString meldung = fakes().messageBox.shown.last().prompt;
        QVERIFY2(meldung.contains(QStringLiteral("'Haus'")) && meldung.contains(datei(QStringLiteral("Hausopt1.dat"))),
                 qPrintable(meldung));
        QVERIFY(fakes().process.ends.isEmpty());
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        QCOMPARE(lesen(QStringLiteral("db.dat")), liste);
        beenden();
        for (const QString name : {"Haus_db.dat", "Hausk_a.dat", "Hausk_e.dat", "Hausopt1.dat", "Hausst.dat"})
            QVERIFY2(lesen(name) == vorher.value(name), qPrintable(name));

        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        QCOMPARE(boxTitel(), QStringList());
        beenden();
        QCOMPARE(lesen(QStringLiteral("Hausopt1.dat")), beschädigt);
    }

    // A refused take-back guards the damaged settings file's copies as a start guards a damaged
    // file of the open book: the exit of that run and of the next leaves the copy in "ende" and,
    // with the automatic backup on, the one in the backup folder as they were before the damage,
    // so the backup the box sends the user to still holds the good settings.
    void aRefusedTakeBackKeepsTheCopiesMadeBeforeTheDamage_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::newRow("cut after 200 bytes") << QStringLiteral("kurz");
        QTest::newRow("cut after the last line a start reports") << QStringLiteral("zeilen");
        QTest::newRow("a period no list holds") << QStringLiteral("wert");
        QTest::newRow("emptied") << QStringLiteral("leer");
    }
    void aRefusedTakeBackKeepsTheCopiesMadeBeforeTheDamage()
    {
        QFETCH(QString, schaden);
        const QString sicherung = ordner().filePath(QStringLiteral("sicherung"));
        QVERIFY(QDir().mkpath(sicherung));
        eigeneListenSchreiben(QStringLiteral("Haussparbuch"), QStringLiteral("Oma Erna"), QStringLiteral("Haustiere"),
                              QStringLiteral("HaustiereFutter"));
        offenesBuchAnlegen();
        einstellungenÄndern(QStringLiteral("Offen"), [&](GemeinsamerZustand& z) { z.sicherungsordner = sicherung; });
        const QString liste = datei(QStringLiteral("db.dat"));
        const QString einstellungen = QStringLiteral("Hausopt1.dat");
        // A run while the list still names "Haus": both copies hold its settings.
        buchlisteSchreiben(liste, {QStringLiteral("Offen"), {"_Beispiel_", "Haus", "Offen"}});
        passwortGeben(QStringLiteral("Winter"));
        QVERIFY(starten());
        beenden();
        const QByteArray gut = lesen(einstellungen);
        QCOMPARE(lesen(QStringLiteral("start/") + einstellungen), gut);
        QCOMPARE(lesen(QStringLiteral("ende/") + einstellungen), gut);
        QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + einstellungen), gut);

        QByteArray beschädigt;
        if (schaden == QLatin1String("kurz")) beschädigt = gut.left(200);
        if (schaden == QLatin1String("zeilen")) {
            const QList<QByteArray> zeilen = gut.split('\n');
            beschädigt = zeilen.mid(0, startzeilen - 1).join('\n') + '\n';
        }
        if (schaden == QLatin1String("wert")) {
            QList<QByteArray> zeilen = gut.split('\n');
            zeilen[233] = " 9 \r";
            beschädigt = zeilen.join('\n');
        }
        schreiben(einstellungen, beschädigt);
        buchlisteSchreiben(liste, {QStringLiteral("Offen"), {"_Beispiel_", "Offen"}});

        for (int lauf = 1; lauf <= 2; ++lauf) {
            passwortGeben(QStringLiteral("Winter"));
            QVERIFY(starten());
            fakes().messageBox.shown.clear();
            if (lauf == 1) {
                fakes().messageBox.setNextInput(QStringLiteral("Haus"));
                platform::fenster<Form1>().mnuneu.action()->trigger();
                QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Einstellungen beschädigt"}));
                QCOMPARE(fakes().messageBox.unexpected, QStringList());
            }
            beenden();
            QCOMPARE(boxTitel().size(), lauf == 1 ? 2 : 0);
            QCOMPARE(lesen(einstellungen), beschädigt);
            // The start's copy too: it is made before the take-back finds the damage.
            QVERIFY2(lesen(QStringLiteral("start/") + einstellungen) == gut, qPrintable(QString::number(lauf)));
            QVERIFY2(lesen(QStringLiteral("ende/") + einstellungen) == gut, qPrintable(QString::number(lauf)));
            QVERIFY2(dateiLesen(sicherung + QLatin1Char('/') + einstellungen) == gut,
                     qPrintable(QString::number(lauf)));
        }
    }

    // A lost book's settings file is judged by "Neues Haushaltsbuch" as a start judges it: what
    // the start reports as damaged is not taken back (a box names the file and the way back,
    // the file and the list stay), and what the start completes is completed alike, from a
    // first start's values, with nothing of the open book (another password, currency, backup
    // folder, standard account, extra field and marking colour).
    void aTakeBackJudgesTheSettingsAsTheStartDoes_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<int>("länge"); // where the file is cut
        init();
        eigeneListenSchreiben(QStringLiteral("Haussparbuch"), QStringLiteral("Oma Erna"), QStringLiteral("Haustiere"),
                              QStringLiteral("HaustiereFutter"));
        const qsizetype größe = lesen(QStringLiteral("Hausopt1.dat")).size();
        cleanup();
        for (int länge = 64; länge < größe; länge += 64)
            QTest::addRow("cut after %d bytes", länge) << QStringLiteral("kurz") << länge;
        QTest::newRow("empty") << QStringLiteral("kurz") << 0;
        QTest::newRow("a folder") << QStringLiteral("ordner") << 0;
        QTest::newRow("a pipe") << QStringLiteral("rohr") << 0;
        QTest::newRow("a link to /dev/zero") << QStringLiteral("null") << 0;
        QTest::newRow("no access") << QStringLiteral("gesperrt") << 0;
    }
    void aTakeBackJudgesTheSettingsAsTheStartDoes()
    {
        QFETCH(QString, schaden);
        QFETCH(int, länge);
        eigeneListenSchreiben(QStringLiteral("Haussparbuch"), QStringLiteral("Oma Erna"), QStringLiteral("Haustiere"),
                              QStringLiteral("HaustiereFutter"));
        const QString offen = QStringLiteral("Offen");
        offenesBuchAnlegen();
        const QString pfad = datei(QStringLiteral("Hausopt1.dat"));
        const QByteArray gut = lesen(QStringLiteral("Hausopt1.dat"));
        Rohrwache wache;
        const auto schadenLegen = [&] {
            const QFileInfo da(pfad);
            if (da.isDir() && !da.isSymLink()) QVERIFY(QDir().rmdir(pfad));
            else QFile::remove(pfad);
            if (schaden == QLatin1String("kurz")) schreiben(QStringLiteral("Hausopt1.dat"), gut.left(länge));
            else if (schaden == QLatin1String("ordner")) QVERIFY(QDir().mkdir(pfad));
            else if (schaden == QLatin1String("rohr")) QVERIFY(wache.legen(pfad));
            else if (schaden == QLatin1String("null")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
            else {
                schreiben(QStringLiteral("Hausopt1.dat"), gut);
                QVERIFY(QFile(pfad).setPermissions({}));
            }
        };

        // A start of the book with that file: damaged where a box tells it or the start ends.
        schadenLegen();
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", offen, "Haus"}});
        fakes().messageBox.shown.clear();
        passwortGeben(QStringLiteral("Sommer"));
        const bool gestartet = starten();
        const bool startBeschädigt = !gestartet || !fakes().messageBox.shown.isEmpty();
        if (gestartet) beenden();
        else platform::entladenAlle();
        const QByteArray nachDemStart = QFileInfo(pfad).isFile() && !QFileInfo(pfad).isSymLink()
            ? lesen(QStringLiteral("Hausopt1.dat"))
            : QByteArray();
        fakes().messageBox.shown.clear();
        fakes().messageBox.unexpected.clear();
        fakes().modal.unscripted.clear();

        // The same file, the book lost from the list, taken back while another book is open.
        schadenLegen();
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {offen, {"_Beispiel_", offen}});
        passwortGeben(QStringLiteral("Winter"));
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, offen);
        const QByteArray offeneEinstellungen = optionenInhalt();
        const QByteArray liste = lesen(QStringLiteral("db.dat"));
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        const bool abgelehnt = boxTitel() == QStringList{"Neues Haushaltsbuch", "Einstellungen beschädigt"};
        if (!abgelehnt) QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
        QCOMPARE(abgelehnt, startBeschädigt);

        if (abgelehnt) {
            const QString meldung = fakes().messageBox.shown.last().prompt;
            QVERIFY2(meldung.contains(pfad) && meldung.contains(QStringLiteral("Sicherheitskopie")),
                     qPrintable(meldung));
            QCOMPARE(zustand().buchname, offen);
            QCOMPARE(optionenInhalt(), offeneEinstellungen);
            QCOMPARE(lesen(QStringLiteral("db.dat")), liste);
            beenden();
            if (schaden == QLatin1String("kurz")) QCOMPARE(lesen(QStringLiteral("Hausopt1.dat")), gut.left(länge));
            else if (schaden == QLatin1String("ordner")) QVERIFY(QFileInfo(pfad).isDir());
            else if (schaden == QLatin1String("rohr")) QCOMPARE(QFileInfo(pfad).isFile(), false);
            else if (schaden == QLatin1String("null"))
                QCOMPARE(QFileInfo(pfad).symLinkTarget(), QStringLiteral("/dev/zero"));
            return;
        }
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Das Haushaltsbuch 'Haus', das im Datenordner lag, wurde zurückgeholt."));
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        beenden();
        const QByteArray zurückgeholt = lesen(QStringLiteral("Hausopt1.dat"));
        for (const QString& wert : offeneWerte) QVERIFY2(!zurückgeholt.contains(wert.toLatin1()), qPrintable(wert));
        QCOMPARE(zurückgeholt, nachDemStart);
    }

    // An old-format book taken back whose listing fails leaves the open book as it was: its
    // password, currency and every setting the conversion had set to a first start's.
    void aTakeBackThatCannotBeListedGivesBackTheOpenBook()
    {
        altesBuchAnlegen(64);
        QList<QByteArray> zeilen = lesen(QStringLiteral("Hausopt.dat")).split('\n');
        zeilen[39] = "x \r"; // the password mode: the conversion tells it and goes on
        schreiben(QStringLiteral("Hausopt.dat"), zeilen.join('\n'));
        offenesBuchAnlegen();
        const QString liste = datei(QStringLiteral("db.dat"));
        buchlisteSchreiben(liste, {QStringLiteral("Offen"), {"_Beispiel_", "Offen"}});
        passwortGeben(QStringLiteral("Winter"));
        QVERIFY(starten());
        const QByteArray offeneEinstellungen = optionenInhalt();
        fakes().messageBox.shown.clear();

        // While the conversion's box is open, the list becomes a folder: it can be neither read nor written.
        fakes().messageBox.whileOpen = [&] {
            if (fakes().messageBox.shown.last().title != QLatin1String("Fehler beim Einlesen der Optionen")) return;
            QVERIFY(QFile::remove(liste));
            QVERIFY(QDir().mkdir(liste));
        };
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        fakes().messageBox.whileOpen = {};
        QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Fehler beim Einlesen der Optionen", "Fehler"}));
        QCOMPARE(zustand().buchname, QStringLiteral("Offen"));
        QCOMPARE(optionenInhalt(), offeneEinstellungen);
        for (const char* endung : {"_db.dat", "opt1.dat"})
            QVERIFY2(!QFileInfo::exists(datei(QStringLiteral("Haus") + endung)), endung);

        QVERIFY(QDir().rmdir(liste));
        buchlisteSchreiben(liste, {QStringLiteral("Offen"), {"_Beispiel_", "Offen"}});
        beenden();
        QCOMPARE(lesen(QStringLiteral("Offenopt1.dat")), offeneEinstellungen);
    }

    // A name under which any file of a lost book lies is that book's: the import refuses it and
    // "Neues Haushaltsbuch" takes the book back, and neither writes over its files. A name whose
    // files are those of another book lying there is refused by both, with a box naming that book.
    void namesThatReachALyingBooksFilesLeaveThem_data()
    {
        QTest::addColumn<QString>("liegt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fremd"); // the book the refusal names; "" where the book is taken back
        QTest::newRow("only its settings file left") << "einstellungen"
                                                     << "Haus"
                                                     << "";
        QTest::newRow("another book's keyword file") << "urlaub"
                                                     << "Urlaubst"
                                                     << "Urlaub";
        QTest::newRow("another book's booking file") << "urlaub"
                                                     << "Urlaub_db"
                                                     << "Urlaub";
        QTest::newRow("another book's settings file") << "urlaub"
                                                      << "Urlaubopt1"
                                                      << "Urlaub";
        QTest::newRow("an old-format book's booking file as the keyword file") << "alt"
                                                                               << "Urlaub"
                                                                               << "Urlaubst";
    }
    void namesThatReachALyingBooksFilesLeaveThem()
    {
        QFETCH(QString, liegt);
        QFETCH(QString, name);
        QFETCH(QString, fremd);
        eigeneListenSchreiben(QStringLiteral("Haussparbuch"), QStringLiteral("Oma Erna"), QStringLiteral("Haustiere"),
                              QStringLiteral("HaustiereFutter"));
        const auto umbenennen = [&](const QString& von, const QString& nach) {
            for (const QString& datei : Buchdateien(von))
                if (QFileInfo::exists(this->datei(datei)))
                    QVERIFY(QFile::rename(this->datei(datei), this->datei(nach + datei.mid(von.size()))));
        };
        if (liegt == QLatin1String("einstellungen")) {
            for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "st.dat"})
                QVERIFY(QFile::remove(datei(QStringLiteral("Haus") + endung)));
        } else if (liegt == QLatin1String("urlaub")) {
            umbenennen(QStringLiteral("Haus"), QStringLiteral("Urlaub"));
            // Three keywords' worth of old booking records: the size alone does not make it a booking file.
            schreiben(QStringLiteral("Urlaubst.dat"), QByteArray(3 * 215 - 2, 'S') + "\r\n");
        } else {
            altesBuchAnlegen(64);
            umbenennen(QStringLiteral("Haus"), QStringLiteral("Urlaubst"));
        }
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("_Beispiel_"), {"_Beispiel_"}});
        QVERIFY(starten());
        const QMap<QString, QByteArray> vorher = datendateien(daten());
        const QString titel = QStringLiteral("Neues Haushaltsbuch");
        const auto ablehnungPrüfen = [&](const QString& ablehnungstitel, const QString& benannt) {
            QCOMPARE(boxTitel(), (QStringList{titel, ablehnungstitel, titel}));
            const QString meldung = fakes().messageBox.shown[1].prompt;
            QVERIFY2(meldung.contains(QLatin1Char('\'') + benannt + QLatin1Char('\'')), qPrintable(meldung));
            QCOMPARE(datendateien(daten()), vorher);
        };

        // The import, asked for a new book: the name is refused, no name given after.
        fakes().messageBox.shown.clear();
        importierenAlsNeuesBuch(name);
        if (fremd.isEmpty()) {
            ablehnungPrüfen(QStringLiteral("Haushaltsbuch vorhanden"), name);
            const QString meldung = fakes().messageBox.shown[1].prompt;
            QVERIFY2(meldung.contains(QStringLiteral("bei der Frage nach dem Namen ein X ein")), qPrintable(meldung));
        } else {
            ablehnungPrüfen(titel, fremd);
        }

        // "Neues Haushaltsbuch" under the name.
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(name);
        if (!fremd.isEmpty()) {
            fakes().messageBox.setNextInput(QString());
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(boxTitel().mid(0, 3), (QStringList{titel, titel, titel}));
            QVERIFY2(fakes().messageBox.shown[1].prompt.contains(QLatin1Char('\'') + fremd + QLatin1Char('\'')),
                     qPrintable(fakes().messageBox.shown[1].prompt));
            QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
            QCOMPARE(datendateien(daten()), vorher);
            beenden();
            return;
        }
        // Without its booking file it is named first, and the book opens without bookings.
        const bool ohneBuchungen = !QFileInfo::exists(daten() + QStringLiteral("/Haus_db.dat"));
        if (ohneBuchungen) fakes().messageBox.setNextAnswer(platform::vbNo);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        const QStringList erwartet = ohneBuchungen
            ? QStringList{titel, "Buchungsdatei fehlt", "Haushaltsbuch wieder in der Liste"}
            : QStringList{titel, "Haushaltsbuch zurückgeholt"};
        QCOMPARE(boxTitel(), erwartet);
        QCOMPARE(fakes().messageBox.shown.last().prompt.startsWith(
                     QStringLiteral("Das Haushaltsbuch 'Haus', das im Datenordner lag, wurde zurückgeholt.")),
                 !ohneBuchungen);
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        const auto& z = zustand();
        const auto enthält = [](const auto& liste, const QString& text) {
            return std::find(liste.begin(), liste.end(), text) != liste.end();
        };
        QVERIFY(enthält(z.kontenalle, QStringLiteral("Haussparbuch")));
        QVERIFY(enthält(z.personen, QStringLiteral("Oma Erna")));
        QCOMPARE(z.passwortmodus, 2);
        beenden();
        QCOMPARE(lesen(QStringLiteral("Hausopt1.dat")), vorher.value(QStringLiteral("Hausopt1.dat")));
    }

    // A file whose name has the form of a book's own file other than the old booking file is that
    // book's, whatever its size and whether or not the book has other files: it is never another
    // book's old booking file, as it holds no old bookings. The import and "Neues Haushaltsbuch"
    // refuse the other name with a box naming the book, and take the book back under its own. A
    // book the list names under the other name (an earlier version took it back) is deleted
    // without it.
    void aFileNamedAsABooksOwnIsThatBooks_data()
    {
        QTest::addColumn<QString>("liegt"); // the one file of a lost book lying there
        QTest::addColumn<int>("größe");     // 0: a whole settings file as the program writes it
        QTest::addColumn<QString>("name");  // typed for a new book
        QTest::addColumn<QString>("buch");  // the book the file belongs to
        QTest::newRow("only NurOptopt1.dat left, as NurOptopt1") << "NurOptopt1.dat" << 0 << "NurOptopt1"
                                                                 << "NurOpt";
        QTest::newRow("only NurOptopt1.dat left, as NurOpt") << "NurOptopt1.dat" << 0 << "NurOpt"
                                                             << "NurOpt";
        // Ten old booking records long, and Urlaub has no other file.
        QTest::newRow("a lone Urlaubopt1.dat of 2150 bytes, as Urlaub") << "Urlaubopt1.dat" << 2150 << "Urlaub"
                                                                        << "Urlaub";
        for (const char* endung : {"_db", "k_a", "k_e", "opt", "opt1", "st"}) {
            const QString name = QStringLiteral("Urlaub") + QLatin1String(endung);
            QTest::addRow("a lone %s.dat of 2150 bytes, as %s", qPrintable(name), qPrintable(name))
                << name + QStringLiteral(".dat") << 2150 << name << "Urlaub";
        }
    }
    void aFileNamedAsABooksOwnIsThatBooks()
    {
        QFETCH(QString, liegt);
        QFETCH(int, größe);
        QFETCH(QString, name);
        QFETCH(QString, buch);
        QByteArray inhalt;
        if (liegt.endsWith(QLatin1String("opt1.dat"))) {
            // The example book's settings as the program writes them, the backup folder lengthened to the size.
            zustandZurücksetzen();
            auto& z = zustand();
            z.datenpfad = daten();
            QVERIFY(optionenEinlesen(datei(QStringLiteral("_Beispiel_opt1.dat"))));
            z.zeitraumlistenindex = z.zeitraumart;
            z.sicherungsordner.clear();
            const qsizetype ohne = optionenInhalt().size();
            if (größe > 0) z.sicherungsordner = QString(größe - ohne, QLatin1Char('x'));
            inhalt = optionenInhalt();
        } else {
            inhalt = QByteArray(größe - 2, 'S') + "\r\n";
        }
        if (größe > 0) QCOMPARE(inhalt.size(), größe);
        schreiben(liegt, inhalt);
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        const QMap<QString, QByteArray> vorher = datendateien(daten());
        const QString titel = QStringLiteral("Neues Haushaltsbuch");
        const bool zurück = name == buch;

        // The import, asked for a new book under the name; no name given after.
        fakes().messageBox.shown.clear();
        importierenAlsNeuesBuch(name);
        QCOMPARE(boxTitel(), (QStringList{titel, zurück ? QStringLiteral("Haushaltsbuch vorhanden") : titel, titel}));
        QVERIFY2(fakes().messageBox.shown[1].prompt.contains(QLatin1Char('\'') + buch + QLatin1Char('\'')),
                 qPrintable(fakes().messageBox.shown[1].prompt));
        QCOMPARE(datendateien(daten()), vorher);

        // "Neues Haushaltsbuch" under the name.
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(name);
        if (zurück) {
            // Without its booking file it is named, and the book opens without bookings.
            const bool ohneBuchungen =
                !QFileInfo::exists(daten() + QLatin1Char('/') + buch + QStringLiteral("_db.dat"));
            if (ohneBuchungen) fakes().messageBox.setNextAnswer(platform::vbNo);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            const QStringList erwartet = ohneBuchungen
                ? QStringList{titel, "Buchungsdatei fehlt", "Haushaltsbuch wieder in der Liste"}
                : QStringList{titel, "Haushaltsbuch zurückgeholt"};
            QCOMPARE(boxTitel(), erwartet);
            QCOMPARE(
                fakes().messageBox.shown.last().prompt.startsWith(
                    QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner lag, wurde zurückgeholt.").arg(buch)),
                !ohneBuchungen);
            QCOMPARE(zustand().buchname, buch);
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            beenden();
            QCOMPARE(lesen(liegt), inhalt);
            return;
        }
        fakes().messageBox.setNextInput(QString());
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel().mid(0, 3), (QStringList{titel, titel, titel}));
        QVERIFY2(fakes().messageBox.shown[1].prompt.contains(QLatin1Char('\'') + buch + QLatin1Char('\'')),
                 qPrintable(fakes().messageBox.shown[1].prompt));
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        QCOMPARE(datendateien(daten()), vorher);
        beenden();

        // A list that names a book under the name: the file holds no old bookings, so deleting
        // that book leaves it to its own.
        Buchliste liste = buchlisteLesen(datei(QStringLiteral("db.dat")));
        liste.bücher << name;
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), liste);
        QVERIFY(starten());
        inDerBuchliste(name, true, {QStringLiteral("JA")});
        QCOMPARE(boxTitel(), (QStringList{"Warnung", "Haushaltsbuch löschen"}));
        QVERIFY(!buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher.contains(name));
        beenden();
        QCOMPARE(lesen(liegt), inhalt);
    }

    // An old-format book whose booking file `<N>.dat` also reads as the keyword file of a book
    // N less "st" ("Herbst.dat" of "Herb") keeps it, listed or lost, never opened or converted:
    // the shorter name is refused by the import, "Neues Haushaltsbuch" and a rename with a box
    // naming the book; lost, it is taken back whole; listed, it is renamed and deleted with
    // every file of its own.
    void anOldBooksFileEndingAsAnotherKindIsItsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("umgewandelt");
        QTest::addColumn<bool>("gelistet");
        for (const char* name : {"Test", "August", "Herbst", "Ernst"})
            for (const bool umgewandelt : {false, true})
                for (const bool gelistet : {false, true})
                    QTest::addRow("%s, %s, %s", name, umgewandelt ? "converted" : "never opened",
                                  gelistet ? "listed" : "lost")
                        << QString::fromLatin1(name) << umgewandelt << gelistet;
    }
    void anOldBooksFileEndingAsAnotherKindIsItsOwn()
    {
        QFETCH(QString, name);
        QFETCH(bool, umgewandelt);
        QFETCH(bool, gelistet);
        const QString kurz = name.chopped(2);
        const QString liste = datei(QStringLiteral("db.dat"));
        altesBuchAnlegen(64);
        if (umgewandelt) {
            QVERIFY(starten()); // opening "Haus" converts it
            beenden();
            QVERIFY(QFileInfo::exists(datei(hausdatei)));
        }
        hausUmbenennen(name);
        if (!gelistet) {
            // The book lying there is told when the list is lost.
            QVERIFY(QFile::remove(liste));
            fakes().messageBox.setNextAnswer(platform::vbNo);
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList{QStringLiteral("Haushaltsbuch-Liste fehlt")});
            beenden();
        }
        // A listed book not open, to be renamed.
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(
                QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("Anders") + endung)));
        QStringList bücher{"_Beispiel_", "Anders"};
        if (gelistet) bücher << name;
        buchlisteSchreiben(liste, {QStringLiteral("_Beispiel_"), bücher});
        QVERIFY(starten());
        const QMap<QString, QByteArray> vorher = datendateien(daten());
        const QStringList eigene = [&] {
            QStringList dateien;
            for (const QString& d : Buchdateien(name))
                if (vorher.contains(d)) dateien << d;
            return dateien;
        }();
        QVERIFY(eigene.contains(name + QStringLiteral(".dat")));
        const QString titel = QStringLiteral("Neues Haushaltsbuch");
        const auto nenntBuch = [&](int box) {
            const QString meldung = fakes().messageBox.shown.value(box).prompt;
            QVERIFY2(meldung.contains(QLatin1Char('\'') + name + QLatin1Char('\'')), qPrintable(meldung));
        };

        // The shorter name, on every way a book gets a name.
        fakes().messageBox.shown.clear();
        importierenAlsNeuesBuch(kurz);
        QCOMPARE(boxTitel(), (QStringList{titel, titel, titel}));
        nenntBuch(1);
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(kurz);
        fakes().messageBox.setNextInput(QString());
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(boxTitel(), (QStringList{titel, titel, titel, "Keine Eingabe"}));
        nenntBuch(1);
        const QString umbenennenTitel = QStringLiteral("Haushaltsbuch umbenennen");
        inDerBuchliste(QStringLiteral("Anders"), false, {kurz, QString()});
        QCOMPARE(boxTitel(), (QStringList{umbenennenTitel, umbenennenTitel, umbenennenTitel, "Keine Eingabe"}));
        nenntBuch(1);
        QCOMPARE(datendateien(daten()), vorher);
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());

        const auto buchPrüfen = [&](const QString& buch, const QString& von) {
            QCOMPARE(QFileInfo(datei(buch + QStringLiteral("_db.dat"))).size(), qint64(Buchungssatz::länge));
            for (const QString& d : eigene) QCOMPARE(lesen(buch + d.mid(von.size())), vorher.value(d));
        };
        if (!gelistet) {
            fakes().messageBox.shown.clear();
            fakes().messageBox.setNextInput(name);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(fakes().messageBox.shown.last().prompt,
                     QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner lag, wurde zurückgeholt.").arg(name));
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            QCOMPARE(zustand().buchname, name);
            buchPrüfen(name, name);
            beenden();
            return;
        }

        const QString neu = QStringLiteral("Urlaub 2010");
        inDerBuchliste(name, false, {neu});
        QCOMPARE(boxTitel(), (QStringList{umbenennenTitel, umbenennenTitel}));
        for (const QString& d : eigene) {
            QVERIFY2(!QFileInfo::exists(datei(d)), qPrintable(d));
            QCOMPARE(lesen(neu + d.mid(name.size())), vorher.value(d));
        }
        beenden();
        // The renamed book opens with its bookings, converted where it was not yet.
        buchlisteSchreiben(liste, {neu, {"_Beispiel_", "Anders", neu}});
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList());
        QCOMPARE(zustand().buchname, neu);
        QCOMPARE(QFileInfo(datei(neu + QStringLiteral("_db.dat"))).size(), qint64(Buchungssatz::länge));
        beenden();

        buchlisteSchreiben(liste, {QStringLiteral("_Beispiel_"), {"_Beispiel_", "Anders", neu}});
        QVERIFY(starten());
        inDerBuchliste(neu, false, {name});
        QCOMPARE(boxTitel(), (QStringList{umbenennenTitel, umbenennenTitel}));
        inDerBuchliste(name, true, {QStringLiteral("JA")});
        QCOMPARE(boxTitel(), (QStringList{"Warnung", "Haushaltsbuch löschen"}));
        beenden();
        for (const QString& d : Buchdateien(name)) QVERIFY2(!QFileInfo::exists(datei(d)), qPrintable(d));
        for (const QString& d : Buchdateien(neu)) QVERIFY2(!QFileInfo::exists(datei(d)), qPrintable(d));
        for (const char* endung : {"_db.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFileInfo::exists(datei(QStringLiteral("Anders") + endung)));
    }

    // A book one of whose files is another book's, the two names meeting (K and Kopt1, Kasse and
    // Kasse_db, Herb and Herbst, the longer one lying there old, listed or lost): it is not opened,
    // at the start nor at a switch, and nothing is read from or written to the other's file. A box
    // names both books and the file, the start goes on with the example book, a switch keeps the
    // book open; renamed as the box advises, the book opens, converted where it is old.
    void aBookWhoseFileIsAnotherBooksIsNotOpened_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("kurzAlt");
        QTest::addColumn<bool>("langGelistet");
        for (const bool gelistet : {true, false}) {
            const char* wie = gelistet ? "listed" : "lost";
            QTest::addRow("K old beside Kopt1 %s", wie) << "K"
                                                        << "Kopt1" << true << gelistet;
            QTest::addRow("Kasse old beside Kasse_db %s", wie) << "Kasse"
                                                               << "Kasse_db" << true << gelistet;
            QTest::addRow("K old beside Kopt %s", wie) << "K"
                                                       << "Kopt" << true << gelistet;
            QTest::addRow("Herb beside Herbst %s", wie) << "Herb"
                                                        << "Herbst" << false << gelistet;
            QTest::addRow("K beside Kk_a %s", wie) << "K"
                                                   << "Kk_a" << false << gelistet;
        }
    }
    void aBookWhoseFileIsAnotherBooksIsNotOpened()
    {
        QFETCH(QString, kurz);
        QFETCH(QString, lang);
        QFETCH(bool, kurzAlt);
        QFETCH(bool, langGelistet);
        const QString gemeinsam = lang + QStringLiteral(".dat");
        altesBuchAnlegen(64);
        hausUmbenennen(lang);
        if (kurzAlt) {
            // The file both names share is the longer book's: the shorter one has none of its own there.
            altesBuchAnlegen(64);
            hausUmbenennen(kurz, gemeinsam);
        } else {
            for (const QString& d : Buchdateien(QStringLiteral("Haus"))) QFile::remove(datei(d));
            for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
                if (kurz + QLatin1String(endung) != gemeinsam)
                    QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(kurz + endung)));
        }
        QVERIFY(QFileInfo::exists(datei(gemeinsam)));
        QStringList bücher{"_Beispiel_", kurz};
        if (langGelistet) bücher << lang;
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {kurz, bücher});
        const QMap<QString, QByteArray> vorher = datendateien(daten());
        // The longer book, listed, opens in place of the shorter one: the user's own book before the
        // example book. Its conversion adds files; none it had changes.
        const QString offen = langGelistet ? lang : QStringLiteral("_Beispiel_");
        const auto unverändert = [&] {
            for (const QString& d : Buchdateien(lang))
                if (vorher.contains(d) || !langGelistet) QCOMPARE(lesen(d), vorher.value(d));
            for (const QString& d : Buchdateien(kurz)) QCOMPARE(lesen(d), vorher.value(d));
        };
        const auto nenntBeide = [&](const QString& meldung) {
            for (const QString& name : {kurz, lang})
                QVERIFY2(meldung.contains(QLatin1Char('\'') + name + QLatin1Char('\'')), qPrintable(meldung));
            QVERIFY2(meldung.contains(datei(gemeinsam)), qPrintable(meldung));
            QVERIFY2(meldung.contains(QStringLiteral("umbenennen")), qPrintable(meldung));
        };
        const QString titel = QStringLiteral("Haushaltsbuch öffnen");

        // The start goes on with another book and says so.
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList{titel});
        nenntBeide(fakes().messageBox.shown.first().prompt);
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QLatin1Char('\'') + offen + QLatin1Char('\'')));
        QCOMPARE(zustand().buchname, offen);
        unverändert();

        // A switch keeps the book open.
        fakes().messageBox.shown.clear();
        QPointer<Form1> offenesFenster(&platform::fenster<Form1>());
        inDerBuchlisteÖffnen(kurz);
        QCOMPARE(boxTitel(), QStringList{titel});
        nenntBeide(fakes().messageBox.shown.first().prompt);
        QVERIFY(!offenesFenster.isNull());
        QCOMPARE(zustand().buchname, offen);
        unverändert();

        // Renamed, it opens with its bookings, and the other book keeps its file.
        const QString neu = QStringLiteral("Winter");
        inDerBuchliste(kurz, false, {neu});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        fakes().messageBox.shown.clear();
        inDerBuchlisteÖffnen(neu);
        QCOMPARE(boxTitel(), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, neu);
        if (kurzAlt) QCOMPARE(QFileInfo(datei(neu + QStringLiteral("_db.dat"))).size(), qint64(Buchungssatz::länge));
        else if (kurz + QStringLiteral("_db.dat") != gemeinsam)
            QCOMPARE(lesen(neu + QStringLiteral("_db.dat")), vorher.value(kurz + QStringLiteral("_db.dat")));
        QCOMPARE(lesen(gemeinsam), vorher.value(gemeinsam));
        beenden();
        QCOMPARE(lesen(gemeinsam), vorher.value(gemeinsam));
    }

    // Herb's keyword file is Herbst's old booking file. Once Herbst is taken back, its bookings are
    // converted into its own booking file: the box that refuses Herb, at its take-back or when it is
    // opened, says what is at stake now, the old file, not Herbst's bookings. Its advice followed,
    // Herb opens and Herbst keeps its bookings.
    void theRefusalSaysWhatIsAtStakeOnceTheOtherBookIsConverted_data()
    {
        QTest::addColumn<bool>("herbGelistet"); // else it is taken back
        QTest::newRow("taken back") << false;
        QTest::newRow("opened from the list") << true;
    }
    void theRefusalSaysWhatIsAtStakeOnceTheOtherBookIsConverted()
    {
        QFETCH(bool, herbGelistet);
        const QString herb = QStringLiteral("Herb"), herbst = QStringLiteral("Herbst");
        altesBuchAnlegen(64);
        hausUmbenennen(herbst);
        const QByteArray altbuchungen = zerrisseneAlteBuchungsdatei(QStringLiteral("Miete"), 3, 0);
        schreiben(QStringLiteral("Herbst.dat"), altbuchungen);
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(herb + endung)));
        const QByteArray herbsBuchungen = lesen(QStringLiteral("Herb_db.dat"));
        QStringList bücher{"_Beispiel_"};
        if (herbGelistet) bücher << herb;
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("_Beispiel_"), bücher});
        QVERIFY(starten());

        // Herbst taken back: its old bookings converted.
        fakes().messageBox.setNextInput(herbst);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, herbst);
        const QString herbstBuchungen = datei(QStringLiteral("Herbst_db.dat"));
        QCOMPARE(buchungsdatei::anzahl(herbstBuchungen), 3);

        fakes().messageBox.shown.clear();
        if (herbGelistet) {
            inDerBuchlisteÖffnen(herb);
        } else {
            fakes().messageBox.setNextInput(herb);
            fakes().messageBox.setNextInput(QString());
            platform::fenster<Form1>().mnuneu.action()->trigger();
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, herbst);
        QString meldung;
        for (const auto& box : fakes().messageBox.shown)
            if (!box.input && box.prompt.contains(QStringLiteral("Herbst.dat"))) meldung = box.prompt;
        QVERIFY2(meldung.contains(QDir::toNativeSeparators(datei(QStringLiteral("Herbst.dat")))), qPrintable(meldung));
        QVERIFY2(!meldung.contains(QStringLiteral("Daten von 'Herbst' gingen verloren")), qPrintable(meldung));
        QVERIFY2(meldung.contains(QDir::toNativeSeparators(herbstBuchungen)), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral("alte Buchungsdatei")), qPrintable(meldung));
        QCOMPARE(lesen(QStringLiteral("Herbst.dat")), altbuchungen);

        // The advice followed: the book named renamed while another is open, then Herb opened.
        inDerBuchlisteÖffnen(QStringLiteral("_Beispiel_"));
        const QString umbenannt = herbGelistet ? herb : herbst;
        inDerBuchliste(umbenannt, false, {QStringLiteral("Winter")});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        fakes().messageBox.shown.clear();
        const QString geöffnet = herbGelistet ? QStringLiteral("Winter") : herb;
        if (herbGelistet) {
            inDerBuchlisteÖffnen(geöffnet);
        } else {
            fakes().messageBox.setNextInput(herb);
            platform::fenster<Form1>().mnuneu.action()->trigger();
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, geöffnet);
        QCOMPARE(lesen(geöffnet + QStringLiteral("_db.dat")), herbsBuchungen);
        const QString herbstJetzt = herbGelistet ? herbst : QStringLiteral("Winter");
        QCOMPARE(buchungsdatei::anzahl(datei(herbstJetzt + QStringLiteral("_db.dat"))), 3);
        QCOMPARE(lesen(herbstJetzt + QStringLiteral(".dat")), altbuchungen);
        beenden();
    }

    // A start book that cannot be opened (a file of it is another book's, the start line is empty
    // or names no listed book) gives way to the first listed book that opens: every file the
    // opening reads there and readable as the opening reads it, none another's; the user's own
    // books before the example book. The listed book X, before Haushalt, has a file put out of
    // order; only where the opening reads past it is X the one opened.
    void theStartGoesOnWithABookThatOpens_data()
    {
        QTest::addColumn<QString>("startbuch");
        QTest::addColumn<QStringList>("bücher");
        QTest::addColumn<QString>("geöffnet");
        QTest::addColumn<QString>("xDatei"); // the ending of X's file put out of order
        // What lies there instead (keineDateiLegen); "verweis": a link to its bytes outside the data folder,
        // "spät": settings whose line 215 is no number, "alt": old settings beside, the new ones removed.
        QTest::addColumn<QString>("schaden");
        // The endings of kasse's own files lying there as its name spells them.
        QTest::addColumn<QStringList>("kasseEigene");
        const auto zeile = [](const char* name, const QString& startbuch, const QStringList& bücher,
                              const QString& geöffnet, const QString& xDatei = {}, const QString& schaden = {},
                              const QStringList& kasseEigene = {}) {
            QTest::newRow(name) << startbuch << bücher << geöffnet << xDatei << schaden << kasseEigene;
        };
        zeile("a listed book whose files are gone", "K", {"_Beispiel_", "Verwaist", "Haushalt", "K"}, "Haushalt");
        zeile("a listed book whose settings are cut", "K", {"_Beispiel_", "Kaputt", "Haushalt", "K"}, "Haushalt");
        zeile("the user's book before the example book", "K", {"_Beispiel_", "Haushalt", "K"}, "Haushalt");
        zeile("none of the user's books opens", "K", {"_Beispiel_", "Verwaist", "Kaputt", "K"}, "_Beispiel_");
        zeile("an empty start line", "", {"_Beispiel_", "Haushalt"}, "Haushalt");
        zeile("a start book the list does not name", "Weg", {"_Beispiel_", "Haushalt"}, "Haushalt");
        // A data folder from a file system that ignores letter case: the files are spelled as the twin's.
        const QStringList mitZwilling{"_Beispiel_", "Haushalt", "Kasse", "kasse"};
        zeile("a start book whose files are spelled as its twin's", "kasse", mitZwilling, "Haushalt");
        // Some of its own files lie there spelled as its name: any other its opening reads is missing.
        zeile("a start book whose settings alone are spelled as its name", "kasse", mitZwilling, "Haushalt", {}, {},
              {"opt1.dat"});
        zeile("a start book whose expense categories alone are missing as its name spells them", "kasse", mitZwilling,
              "Haushalt", {}, {}, {"_db.dat", "k_e.dat", "opt1.dat", "st.dat"});
        zeile("a start book whose keywords alone are missing as its name spells them", "kasse", mitZwilling, "Haushalt",
              {}, {}, {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat"});
        const QStringList mitX{"_Beispiel_", "X", "Haushalt", "K"};
        zeile("a listed book without its expense categories", "K", mitX, "Haushalt", "k_a.dat");
        zeile("a listed book without its income categories", "K", mitX, "Haushalt", "k_e.dat");
        zeile("a listed book without its keywords", "K", mitX, "Haushalt", "st.dat");
        zeile("a listed book with a folder as its expense categories", "K", mitX, "Haushalt", "k_a.dat", "ordner");
        zeile("a listed book with a pipe as its keywords", "K", mitX, "Haushalt", "st.dat", "rohr");
        zeile("a listed old book with a pipe as its old booking file", "K", mitX, "Haushalt", ".dat", "rohr");
        zeile("a listed book whose settings are damaged past the start's lines", "K", mitX, "Haushalt", "opt1.dat",
              "spät");
        zeile("a listed book with only old settings", "K", mitX, "Haushalt", "opt1.dat", "alt");
        zeile("a listed book whose booking file is a link to its bookings", "K", mitX, "X", "_db.dat", "verweis");
        zeile("a listed old book whose booking file is a link to its bookings", "K", mitX, "X", ".dat", "verweis");
    }
    void theStartGoesOnWithABookThatOpens()
    {
        QFETCH(QString, startbuch);
        QFETCH(QStringList, bücher);
        QFETCH(QString, geöffnet);
        QFETCH(QString, xDatei);
        QFETCH(QString, schaden);
        QFETCH(QStringList, kasseEigene);
        // K is old, and its settings' name is a lost Kopt1's old booking file.
        altesBuchAnlegen(64);
        hausUmbenennen(QStringLiteral("Kopt1"));
        altesBuchAnlegen(64);
        hausUmbenennen(QStringLiteral("K"));
        // X is old where its old booking file is the one put out of order.
        const bool xAlt = xDatei == QLatin1String(".dat");
        if (xAlt) {
            altesBuchAnlegen(64);
            hausUmbenennen(QStringLiteral("X"));
        }
        for (const QString& buch :
             {QStringLiteral("Haushalt"), QStringLiteral("Kaputt"), QStringLiteral("X"), QStringLiteral("Kasse")})
            for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
                if ((buch != QLatin1String("X") || !xAlt) && (buch != QLatin1String("Kasse") || bücher.contains(buch)))
                    QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(buch + endung)));
        for (const QString& endung : kasseEigene)
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("kasse") + endung)));
        // The first file a start of kasse reads that is missing, and what the box calls it.
        QString kasseFehlt, kasseFehltArt;
        for (const auto& [endung, art] : QList<QPair<QString, QString>>{{"opt1.dat", "Einstellungsdatei"},
                                                                        {"_db.dat", "Buchungsdatei"},
                                                                        {"k_a.dat", "Liste der Ausgabenkategorien"},
                                                                        {"k_e.dat", "Liste der Einnahmenkategorien"},
                                                                        {"st.dat", "Stichwortliste"}})
            if (kasseFehlt.isEmpty() && !kasseEigene.contains(endung)) {
                kasseFehlt = QStringLiteral("kasse") + endung;
                kasseFehltArt = art;
            }
        schreiben(QStringLiteral("Kaputtopt1.dat"), lesen(QStringLiteral("Kaputtopt1.dat")).left(40));
        TestDataFolder außen;
        Rohrwache wache;
        const QString xPfad = datei(QStringLiteral("X") + xDatei);
        const QByteArray xInhalt = lesen(QStringLiteral("X") + xDatei);
        if (schaden == QLatin1String("verweis")) {
            QVERIFY(außen.write(QStringLiteral("Buchungen.dat"), xInhalt));
            QVERIFY(QFile::remove(xPfad));
            QVERIFY(QFile::link(außen.filePath(QStringLiteral("Buchungen.dat")), xPfad));
        } else if (schaden == QStringLiteral("spät")) {
            QList<QByteArray> zeilen = xInhalt.split('\n');
            zeilen[214] = "keine Zahl\r";
            schreiben(QStringLiteral("Xopt1.dat"), zeilen.join('\n'));
        } else if (schaden == QLatin1String("alt")) {
            QVERIFY(QFile::remove(xPfad));
            schreiben(QStringLiteral("Xopt.dat"), alteEinstellungen(64));
        } else if (!xDatei.isEmpty()) {
            keineDateiLegen(xPfad, schaden, wache);
        }
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {startbuch, bücher});
        const QMap<QString, QByteArray> vorher = datendateien(daten());

        for (int lauf = 1; lauf <= 2; ++lauf) {
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList{"Haushaltsbuch öffnen"});
            const QString meldung = fakes().messageBox.shown.first().prompt;
            QVERIFY2(
                meldung.endsWith(QStringLiteral("Geöffnet wird stattdessen das Haushaltsbuch '%1'.").arg(geöffnet)),
                qPrintable(meldung));
            if (startbuch == QLatin1String("K"))
                QVERIFY2(meldung.contains(datei(QStringLiteral("Kopt1.dat"))), qPrintable(meldung));
            if (startbuch == QLatin1String("kasse")) {
                // The file named is the one missing, never one that lies there.
                QVERIFY2(meldung.contains(QStringLiteral("Seine %1\r\n%2\r\nfehlt.")
                                              .arg(kasseFehltArt, QDir::toNativeSeparators(datei(kasseFehlt))))
                             && meldung.contains("'Kasse'"),
                         qPrintable(meldung));
                for (const QString& endung : kasseEigene)
                    QVERIFY2(!meldung.contains(QStringLiteral("kasse") + endung), qPrintable(meldung));
            }
            QCOMPARE(zustand().buchname, geöffnet);
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            beenden();
        }
        if (startbuch == QLatin1String("kasse")) {
            // Its advice followed: the entry deleted, the files stay and open as the twin's.
            for (const QString& d : Buchdateien(QStringLiteral("Kasse"))) QCOMPARE(lesen(d), vorher.value(d));
            QVERIFY(starten());
            inDerBuchliste(startbuch, true, {QStringLiteral("JA")});
            QCOMPARE(boxTitel(), (QStringList{"Warnung", "Haushaltsbuch löschen"}));
            QVERIFY(!buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher.contains(startbuch));
            for (const QString& endung : kasseEigene)
                QCOMPARE(lesen(QStringLiteral("kasse") + endung), vorher.value(QStringLiteral("kasse") + endung));
            inDerBuchlisteÖffnen(QStringLiteral("Kasse"));
            QCOMPARE(zustand().buchname, QStringLiteral("Kasse"));
            beenden();
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList());
            QCOMPARE(zustand().buchname, QStringLiteral("Kasse"));
            QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Kasse_db.dat"))),
                     buchungsdatei::anzahl(datei(QStringLiteral("_Beispiel__db.dat"))));
            beenden();
        }
        for (const QString d : {"Kopt1.dat", "Kaputtopt1.dat", "K.dat", "Kopt.dat"})
            QCOMPARE(lesen(d), vorher.value(d));
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("Verwaist_db.dat"))));
        // X passed over keeps its files as they were; opened through the link, its bookings stay where it points.
        QCOMPARE(wache.geöffnet(), QStringList());
        if (geöffnet != QLatin1String("X"))
            for (const QString& d : Buchdateien(QStringLiteral("X")))
                if (d != QStringLiteral("X") + xDatei) QCOMPARE(lesen(d), vorher.value(d));
        if (schaden == QLatin1String("verweis")) {
            QVERIFY(QFileInfo(xPfad).isSymLink());
            QCOMPARE(außen.read(QStringLiteral("Buchungen.dat")), xInhalt);
            // Its bookings read through the link: the old book's one record converted, the new book's as they are.
            const QString buchungen = datei(QStringLiteral("X_db.dat"));
            QCOMPARE(buchungsdatei::anzahl(buchungen), xAlt ? 1 : xInhalt.size() / Buchungssatz::länge);
            QVERIFY(buchungsdatei::anzahl(buchungen) > 0);
        }
    }

    // Without a twin in other letters in the list, a start book whose files lie there in other letters
    // only is opened as any start book: what its opening misses is named, error 53 offers the restore
    // program, and the program ends.
    void aStartBookWithoutItsFilesAndNoTwinOffersTheRestore_data()
    {
        QTest::addColumn<bool>("einstellungen"); // its own settings lie there as its name spells them
        QTest::newRow("no file of its own") << false;
        QTest::newRow("its settings alone") << true;
    }
    void aStartBookWithoutItsFilesAndNoTwinOffersTheRestore()
    {
        QFETCH(bool, einstellungen);
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("Kasse") + endung)));
        if (einstellungen)
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_opt1.dat")), datei(QStringLiteral("kasseopt1.dat"))));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("kasse"), {"_Beispiel_", "Haus", "kasse"}});
        fakes().messageBox.shown.clear();
        if (einstellungen) fakes().messageBox.setNextAnswer(platform::vbNo); // "Buchungsdatei fehlt": opened anyway
        fakes().messageBox.setNextAnswer(platform::vbYes);                   // the restore program
        QVERIFY(!starten());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        const QString fehler = QStringLiteral("Laufzeitfehler 53 für Datei ")
            + datei(einstellungen ? QStringLiteral("kassek_a.dat") : QStringLiteral("kasseopt1.dat"));
        QStringList titel{fehler, fehler};
        if (einstellungen) titel.prepend(QStringLiteral("Buchungsdatei fehlt"));
        QCOMPARE(boxTitel(), titel);
        QCOMPARE(fakes().shell.programs,
                 QStringList{ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch/Sicherheitskopie"))});
        platform::entladenAlle();
    }

    // A booking file cut inside its records by damage from outside, of a book that is not the one
    // opened (listed, lost, or refused at the start), never takes the place of its whole copies:
    // two runs, with the list there or lost (its box answered "Nein"), and a whole copy of the
    // bookings still lies in the data folder.
    void aCutBookingFileNeverReplacesItsWholeCopies_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("länge");
        QTest::addColumn<bool>("mitListe");
        for (const char* wie : {"listed", "lost", "refused"})
            for (const int länge : {216, 300, 429, 430})
                for (const bool mitListe : {true, false})
                    QTest::addRow("%s, cut to %d bytes, %s", wie, länge, mitListe ? "with the list" : "list lost")
                        << QString::fromLatin1(wie) << länge << mitListe;
    }
    void aCutBookingFileNeverReplacesItsWholeCopies()
    {
        QFETCH(QString, wie);
        QFETCH(int, länge);
        QFETCH(bool, mitListe);
        // Bookings of its own, whole in both snapshots.
        const QByteArray ganz = buchungsdateiBytes(110);
        alsGespeichertSchreiben(hausdatei, ganz);
        QVERIFY(starten());
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), ganz);
        const QString beispiel = QStringLiteral("_Beispiel_"), haus = QStringLiteral("Haus");
        QStringList titel, späterTitel; // the boxes of the first run and of the second
        if (wie == QLatin1String("refused")) {
            // Its keyword file's name is a lost old book's booking file: the start opens another book.
            schreiben(QStringLiteral("Hausst.dat"), alteBuchungsdateiVon(QStringLiteral("Hausst")));
            schreiben(QStringLiteral("Hausstopt.dat"), alteEinstellungen());
            buchlisteSchreiben(datei(QStringLiteral("db.dat")), {haus, {beispiel, haus}});
            titel << QStringLiteral("Haushaltsbuch öffnen");
            späterTitel = titel;
        } else {
            QStringList bücher{beispiel};
            if (wie == QLatin1String("listed")) bücher << haus;
            buchlisteSchreiben(datei(QStringLiteral("db.dat")), {beispiel, bücher});
        }
        if (!mitListe) {
            QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));
            titel = QStringList{QStringLiteral("Haushaltsbuch-Liste fehlt")};
            späterTitel.clear();
        }
        schreiben(hausdatei, ganz.first(länge));
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        for (int lauf = 1; lauf <= 2; ++lauf) {
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(zustand().buchname, beispiel);
            beenden();
            QCOMPARE(boxTitel(), lauf == 1 ? titel : späterTitel);
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            QCOMPARE(lesen(hausdatei), ganz.first(länge));
            QStringList ganzeKopien;
            const QMap<QString, QByteArray> alles = ordnerinhalt(daten());
            for (auto it = alles.cbegin(); it != alles.cend(); ++it)
                if (it.value() == ganz) ganzeKopien << it.key();
            QVERIFY2(!ganzeKopien.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(lauf).arg(alles.keys().join(' '))));
        }
        fakes().messageBox.whileOpen = {};
    }

    // A booking file damaged from outside, of the open book or of a listed one not open, with the
    // old booking file its conversion left beside it: two runs (every box answered "Nein"), and a whole
    // copy of its bookings still lies in the data folder; the old file is never converted again, and
    // opening the book names the damage, with a copy that holds the bookings. A cut on a record boundary
    // looks like a book of one booking: it is no damage to name; its copies lie kept aside, and the
    // first opening tells that once.
    void aDamagedBookingFileNeverCostsItsWholeCopies_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("offen");
        for (const char* schaden : {"emptied", "removed", "overwritten", "zeroed", "boundary"})
            for (const bool offen : {false, true})
                QTest::addRow("%s, %s", schaden, offen ? "the open book" : "listed, not open")
                    << QString::fromLatin1(schaden) << offen;
    }
    void aDamagedBookingFileNeverCostsItsWholeCopies()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, offen);
        const QByteArray ganz = buchungsdateiBytes(112);
        alsGespeichertSchreiben(hausdatei, ganz);
        const QByteArray altdatei = zerrisseneAlteBuchungsdatei(QStringLiteral("Miete"), 5, 0);
        schreiben(QStringLiteral("Haus.dat"), altdatei);
        const QString beispiel = QStringLiteral("_Beispiel_"), haus = QStringLiteral("Haus");
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {offen ? haus : beispiel, {beispiel, haus}});
        QVERIFY(starten());
        beenden();
        QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), ganz);
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), ganz);

        QByteArray beschädigt;
        if (schaden == QLatin1String("overwritten")) beschädigt = QByteArray(ganz.size(), 'x');
        if (schaden == QLatin1String("zeroed")) beschädigt = ganz.first(300) + QByteArray(ganz.size() - 300, '\0');
        if (schaden == QLatin1String("boundary")) beschädigt = ganz.first(Buchungssatz::länge);
        if (schaden == QLatin1String("removed")) QVERIFY(QFile::remove(datei(hausdatei)));
        else schreiben(hausdatei, beschädigt);
        const bool benannt = schaden != QLatin1String("boundary");
        // A missing file is made empty when its book is opened without it: from then on it is empty.
        bool fehlt = schaden == QLatin1String("removed");
        const auto titel = [&] {
            return fehlt ? QStringLiteral("Buchungsdatei fehlt") : QStringLiteral("Buchungsdatei beschädigt");
        };
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        const auto ganzeKopien = [&] {
            QStringList kopien;
            const QMap<QString, QByteArray> alles = ordnerinhalt(daten());
            for (auto it = alles.cbegin(); it != alles.cend(); ++it)
                if (it.value() == ganz) kopien << it.key();
            return kopien;
        };
        for (int lauf = 1; lauf <= 2; ++lauf) {
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(zustand().buchname, offen ? haus : beispiel);
            // Fewer bookings are told once, after the start snapshot kept the copy of more aside.
            QStringList erwartet;
            if (offen && benannt) erwartet << titel();
            if (offen && !benannt && lauf == 1) erwartet << QStringLiteral("Weniger Buchungen");
            QVERIFY2(boxTitel() == erwartet, qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
            if (offen) fehlt = false;
            beenden();
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            QCOMPARE(lesen(QStringLiteral("Haus.dat")), altdatei);
            if (benannt) QCOMPARE(lesen(hausdatei), beschädigt);
            QVERIFY2(!ganzeKopien().isEmpty(), qPrintable(QStringLiteral("run %1").arg(lauf)));
        }
        if (!benannt) {
            QVERIFY2(ganzeKopien().join(' ').contains(QStringLiteral("aufbewahrt/")), qPrintable(ganzeKopien().join(' ')));
            fakes().messageBox.whileOpen = {};
            return;
        }
        // Opened, the book names the damage and a folder that holds its bookings.
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        if (!offen) inDerBuchlisteÖffnen(haus);
        fakes().messageBox.whileOpen = {};
        QCOMPARE(zustand().buchname, haus);
        QCOMPARE(boxTitel(), QStringList{titel()});
        const QString prompt = fakes().messageBox.shown.first().prompt;
        const QString ordnerMitKopie = aufbewahrtIn(prompt);
        QVERIFY2(!ordnerMitKopie.isEmpty(), qPrintable(prompt));
        QCOMPARE(dateiLesen(QDir(QDir::fromNativeSeparators(ordnerMitKopie)).filePath(hausdatei)), ganz);
        QCOMPARE(lesen(QStringLiteral("Haus.dat")), altdatei);
        beenden();
    }

    // A book made since the last start, its bookings copied only at the exit: its entry lost and its
    // booking file cut by damage from outside, it is taken back with "Neues Haushaltsbuch" as the
    // list's box advises. The take-back shows the box the list's opening shows, naming what it wrote
    // already; after "Nein", a saved expense, an exit and another run, a whole copy of the bookings
    // still lies in the data folder.
    void aBookTakenBackIsJudgedAsEveryOpeningJudgesIt_data()
    {
        QTest::addColumn<int>("länge");
        QTest::addColumn<QString>("befund");
        QTest::newRow("cut to 300 bytes") << 300 << "ist beschädigt: Sie endet mitten in Buchung 1.";
        QTest::newRow("cut to 1000 bytes") << 1000 << "ist beschädigt: Sie endet mitten in Buchung 2.";
    }
    void aBookTakenBackIsJudgedAsEveryOpeningJudgesIt()
    {
        QFETCH(int, länge);
        QFETCH(QString, befund);
        const QString haushalt = QStringLiteral("Haushalt"), name = haushalt + QStringLiteral("_db.dat");
        QVERIFY(starten());
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(haushalt);
        fakes().messageBox.setNextAnswer(platform::vbYes); // with all data of the open book
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, haushalt);
        std::vector<Buchungssatz> sätze;
        for (int i = 0; i < 110; ++i)
            sätze.push_back(buchung(Ausgabe, 46000 + i).konto1(QStringLiteral("Girokonto")).cent(100 + i));
        QVERIFY(!buchungsdatei::alleAnhängen(datei(name), sätze));
        const QByteArray ganz = lesen(name);
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/") + name), ganz);
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("start/") + name)));

        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", "Haus"}});
        schreiben(name, ganz.first(länge));
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(boxTitel(), QStringList());
        const QMap<QString, QByteArray> vorDemZurückholen = datendateien(daten());
        QStringList geschrieben;
        fakes().messageBox.whileOpen = [&] {
            if (fakes().messageBox.shown.last().title != QStringLiteral("Buchungsdatei beschädigt")) return;
            const QMap<QString, QByteArray> jetzt = datendateien(daten());
            for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
                if (vorDemZurückholen.value(it.key()) != it.value()) geschrieben << it.key();
        };
        fakes().messageBox.setNextInput(haushalt);
        fakes().messageBox.setNextAnswer(platform::vbNo);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        fakes().messageBox.whileOpen = {};
        QCOMPARE(boxTitel(),
                 (QStringList{"Neues Haushaltsbuch", "Buchungsdatei beschädigt", "Haushaltsbuch zurückgeholt"}));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, haushalt);
        // The list's opening words it so, with the copy kept aside and the files written already.
        const QString meldung = fakes().messageBox.shown.at(1).prompt;
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"Haushalt\" ") + befund
                                    + QStringLiteral("\r\n") + QDir::toNativeSeparators(datei(name))),
                 qPrintable(meldung));
        QCOMPARE(geschrieben, QStringList{QStringLiteral("db.dat")});
        QVERIFY2(meldung.contains(QStringLiteral("Bereits geschrieben wurden:\r\n")
                                  + QDir::toNativeSeparators(datei(QStringLiteral("db.dat")))),
                 qPrintable(meldung));
        const QString aufbewahrt = aufbewahrtIn(meldung);
        QVERIFY2(aufbewahrt.startsWith(datei(QStringLiteral("aufbewahrt/"))), qPrintable(meldung));
        QCOMPARE(dateiLesen(aufbewahrt + QLatin1Char('/') + name), ganz);

        // One expense saved into it: written over the cut record.
        ausgabeSpeichern();
        QCOMPARE(buchungsdatei::anzahl(datei(name)), qint64(länge / Buchungssatz::länge + 1));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        beenden();
        for (int lauf = 1; lauf <= 2; ++lauf) {
            QStringList ganzeKopien;
            const QMap<QString, QByteArray> alles = ordnerinhalt(daten());
            for (auto it = alles.cbegin(); it != alles.cend(); ++it)
                if (it.value() == ganz) ganzeKopien << it.key();
            QVERIFY2(!ganzeKopien.isEmpty(),
                     qPrintable(QStringLiteral("run %1: %2").arg(lauf).arg(alles.keys().join(' '))));
            QCOMPARE(aufbewahrteOrdner().size(), 1);
            if (lauf == 2) break;
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList());
            QCOMPARE(zustand().buchname, haushalt);
            beenden();
        }
    }

    // A damaged booking file of the open book, opened anyway and saved into, run after run: its whole
    // copy is kept aside once, the copies follow the file, and every start names the damage and the
    // one kept folder that holds the bookings. No run adds a folder of damaged copies.
    void aBookSavedIntoAfterTheAlarmNamesTheKeptFolder_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::newRow("zeroed from byte 300") << "zeroed";
        QTest::newRow("overwritten at the same length") << "overwritten";
    }
    void aBookSavedIntoAfterTheAlarmNamesTheKeptFolder()
    {
        QFETCH(QString, schaden);
        const QByteArray ganz = buchungsdateiBytes(110);
        alsGespeichertSchreiben(hausdatei, ganz);
        QVERIFY(starten());
        beenden();
        schreiben(hausdatei, schaden == QLatin1String("zeroed") ? ganz.first(300) + QByteArray(ganz.size() - 300, '\0')
                                                               : QByteArray(ganz.size(), 'x'));
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        for (int lauf = 1; lauf <= 5; ++lauf) {
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
            ausgabeSpeichern();
            beenden();
            const QByteArray gespeichert = lesen(hausdatei);
            QCOMPARE(gespeichert.size(), ganz.size() + lauf * Buchungssatz::länge);
            QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), gespeichert);
            const QStringList ordner = aufbewahrteOrdner();
            QVERIFY2(ordner.size() == 1, qPrintable(QStringLiteral("run %1: %2").arg(lauf).arg(ordner.join(' '))));
            QCOMPARE(dateiLesen(ordner.first() + QLatin1Char('/') + hausdatei), ganz);
            const QString prompt = fakes().messageBox.shown.first().prompt;
            QCOMPARE(QDir::fromNativeSeparators(aufbewahrtIn(prompt)), ordner.first());
        }
        fakes().messageBox.whileOpen = {};
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // Start and exit hold the damaged file already (an older version copied it over them), and only a
    // folder kept aside holds the bookings: the box names that folder.
    void whereNoSnapshotHoldsTheBookingsTheBoxNamesTheKeptFolder()
    {
        const QByteArray ganz = buchungsdateiBytes(112);
        const QByteArray genullt = ganz.first(300) + QByteArray(ganz.size() - 300, '\0');
        for (const char* ort : {"", "start/", "ende/"}) schreiben(QLatin1String(ort) + hausdatei, genullt);
        const QString aufbewahrt = QStringLiteral("aufbewahrt/2026-11-30_20-15-00/");
        QVERIFY(QDir().mkpath(datei(aufbewahrt)));
        schreiben(aufbewahrt + hausdatei, ganz);
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        beenden();
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
        const QString prompt = fakes().messageBox.shown.first().prompt;
        QCOMPARE(QDir::fromNativeSeparators(aufbewahrtIn(prompt)) + QLatin1Char('/'), datei(aufbewahrt));
        QCOMPARE(lesen(aufbewahrt + hausdatei), ganz);
        // The kept folder is the way back, not the snapshots that hold only the damaged file.
        for (const char* nichtDort : {"vom letzten Programmstart", "vom letzten Beenden", "außerdem"})
            QVERIFY2(!prompt.contains(QString::fromUtf8(nichtDort)), qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral("Die Sicherheitskopie mit 112 Buchungen ist im Ordner")),
                 qPrintable(prompt));
    }

    // A listed book's booking file removed from outside while the program runs (a sync tool, a file
    // manager) keeps every copy, the automatic backup's too: no exit or later start drops one, and its
    // opening names the missing file instead of converting its old booking file again. A book deleted
    // in the program loses its copies at the exit.
    void aBookingFileGoneDuringARunKeepsItsCopies_data()
    {
        QTest::addColumn<bool>("imProgramm");
        QTest::newRow("removed from outside") << false;
        QTest::newRow("deleted in the program") << true;
    }
    void aBookingFileGoneDuringARunKeepsItsCopies()
    {
        QFETCH(bool, imProgramm);
        const QString alt = QStringLiteral("Alt"), altdatei = QStringLiteral("Alt_db.dat");
        const QString sicherung = ordner().filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(sicherung));
        einstellungenÄndern(QStringLiteral("Haus"), [&](GemeinsamerZustand& z) {
            z.autosicherung = 1;
            z.sicherungsordner = sicherung;
        });
        // Alt was converted from the old format: its old booking file of 5 bookings lies beside it.
        const QByteArray altbuchungen = zerrisseneAlteBuchungsdatei(QStringLiteral("Miete"), 5, 0);
        schreiben(QStringLiteral("Alt.dat"), altbuchungen);
        const QByteArray ganz = buchungsdateiBytes(7);
        buchNebenHausAnlegen(alt, ganz);
        const QStringList kopien{datei(QStringLiteral("start/") + altdatei), datei(QStringLiteral("ende/") + altdatei),
                                 sicherung + QLatin1Char('/') + altdatei};
        for (const QString& kopie : kopien) QCOMPARE(dateiLesen(kopie), ganz);

        QVERIFY(starten());
        if (imProgramm) inDerBuchliste(alt, true, {QStringLiteral("JA")});
        else QVERIFY(QFile::remove(datei(altdatei)));
        beenden();
        for (int lauf = 1; lauf <= 2; ++lauf) {
            QVERIFY(starten());
            beenden();
        }
        for (const QString& kopie : kopien) {
            if (imProgramm) QVERIFY2(!QFileInfo::exists(kopie), qPrintable(kopie));
            else QCOMPARE(dateiLesen(kopie), ganz);
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        if (imProgramm) return;

        fakes().messageBox.shown.clear();
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        QVERIFY(starten());
        inDerBuchlisteÖffnen(alt);
        fakes().messageBox.whileOpen = {};
        QCOMPARE(zustand().buchname, alt);
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Buchungsdatei fehlt")});
        QCOMPARE(buchungsdatei::anzahl(datei(altdatei)), 0);
        QCOMPARE(lesen(QStringLiteral("Alt.dat")), altbuchungen);
        beenden();
        QCOMPARE(lesen(QStringLiteral("ende/") + altdatei), ganz);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // Fewer bookings from outside (the booking file cut on a record boundary, an older version put
    // back) are told at the book's first opening, once: the copy with more bookings lies in the kept
    // folder the box names. A new book made under a deleted book's name holds fewer bookings by the
    // program's own doing: no box.
    void fewerBookingsFromOutsideAreToldOnce_data()
    {
        QTest::addColumn<QString>("weniger");
        QTest::addColumn<int>("buchungen");
        QTest::newRow("cut on a record boundary") << "cut" << 1;
        QTest::newRow("an older version put back") << "older" << 100;
        QTest::newRow("a new book under a deleted book's name") << "new" << 0;
    }
    void fewerBookingsFromOutsideAreToldOnce()
    {
        QFETCH(QString, weniger);
        QFETCH(int, buchungen);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        QCOMPARE(lesen(QStringLiteral("ende/") + urlaubdatei), ganz);

        if (weniger == QLatin1String("new")) {
            QVERIFY(starten());
            inDerBuchliste(urlaub, true, {QStringLiteral("JA")});
            fakes().messageBox.setNextInput(urlaub);
            fakes().messageBox.setNextAnswer(platform::vbYes);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(zustand().buchname, urlaub);
            beenden();
        } else {
            schreiben(urlaubdatei, ganz.first(buchungen * Buchungssatz::länge));
        }
        QCOMPARE(buchungsdatei::anzahl(datei(urlaubdatei)), buchungen);
        for (int öffnung = 1; öffnung <= 2; ++öffnung) {
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            if (zustand().buchname != urlaub) inDerBuchlisteÖffnen(urlaub);
            QCOMPARE(zustand().buchname, urlaub);
            beenden();
            if (öffnung == 2 || weniger == QLatin1String("new")) {
                QCOMPARE(boxTitel(), QStringList());
                continue;
            }
            QCOMPARE(boxTitel(), QStringList{QStringLiteral("Weniger Buchungen")});
            const QString prompt = fakes().messageBox.shown.first().prompt;
            QVERIFY2(prompt.startsWith(QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"Urlaub\" enthält nur "
                                                      "noch %1, ihre Sicherheitskopie enthielt 112 Buchungen.")
                                           .arg(buchungen == 1 ? QStringLiteral("1 Buchung")
                                                               : QStringLiteral("%1 Buchungen").arg(buchungen))),
                     qPrintable(prompt));
            const QString ordnerMitKopie = QDir::fromNativeSeparators(aufbewahrtIn(prompt));
            QVERIFY2(ordnerMitKopie.startsWith(datei(QStringLiteral("aufbewahrt/"))), qPrintable(prompt));
            QCOMPARE(dateiLesen(ordnerMitKopie + QLatin1Char('/') + urlaubdatei), ganz);
        }
        // The program's own deletion and new book keep nothing aside.
        QCOMPARE(aufbewahrteOrdner().size(), weniger == QLatin1String("new") ? 0 : 1);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The take-back and the list's opening judge one damaged booking file alike: the same box, naming
    // the same finding, and a kept folder that holds the bookings.
    void theTakeBackJudgesAsTheListsOpening_data()
    {
        QTest::addColumn<QString>("schaden");
        for (const char* schaden : {"emptied", "removed", "overwritten", "zeroed", "cut"})
            QTest::newRow(schaden) << QString::fromLatin1(schaden);
    }
    void theTakeBackJudgesAsTheListsOpening()
    {
        QFETCH(QString, schaden);
        const QByteArray ganz = buchungsdateiBytes(112);
        alsGespeichertSchreiben(hausdatei, ganz);
        QVERIFY(starten());
        beenden();
        if (schaden == QLatin1String("removed")) QVERIFY(QFile::remove(datei(hausdatei)));
        if (schaden == QLatin1String("emptied")) schreiben(hausdatei, {});
        if (schaden == QLatin1String("overwritten")) schreiben(hausdatei, QByteArray(ganz.size(), 'x'));
        if (schaden == QLatin1String("zeroed")) schreiben(hausdatei, ganz.first(300) + QByteArray(ganz.size() - 300, '\0'));
        if (schaden == QLatin1String("cut")) schreiben(hausdatei, ganz.first(300));
        const QString beispiel = QStringLiteral("_Beispiel_"), haus = QStringLiteral("Haus");
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {beispiel, {beispiel, haus}});
        const QMap<QString, QByteArray> vorher = ordnerinhalt(daten());
        const auto zurücksetzen = [&] {
            QDir(daten()).removeRecursively();
            for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
                QVERIFY(QDir().mkpath(QFileInfo(datei(it.key())).absolutePath()));
                if (!it.key().endsWith(QLatin1Char('/'))) schreiben(it.key(), it.value());
            }
        };
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        // The box about the booking file: its title and its finding, and the folder that keeps the bookings.
        const auto befund = [&] {
            for (const auto& box : fakes().messageBox.shown)
                if (box.title.startsWith(QStringLiteral("Buchungsdatei"))) {
                    const QString ordner = QDir::fromNativeSeparators(aufbewahrtIn(box.prompt));
                    const bool behalten = dateiLesen(ordner + QLatin1Char('/') + hausdatei) == ganz;
                    return box.title + QLatin1Char('|') + box.prompt.section(QStringLiteral("\r\n\r\n"), 0, 0)
                        + (behalten ? QStringLiteral("|kept") : QStringLiteral("|not kept"));
                }
            return QString();
        };

        QVERIFY(starten());
        fakes().messageBox.shown.clear();
        inDerBuchlisteÖffnen(haus);
        QCOMPARE(zustand().buchname, haus);
        const QString beimÖffnen = befund();
        beenden();

        zurücksetzen();
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {beispiel, {beispiel}});
        QVERIFY(starten());
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(haus);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, haus);
        const QString beimZurückholen = befund();
        beenden();
        fakes().messageBox.whileOpen = {};
        QVERIFY2(beimÖffnen.endsWith(QStringLiteral("|kept")), qPrintable(beimÖffnen));
        QCOMPARE(beimZurückholen, beimÖffnen);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A lost old book whose old booking file is gone or no regular file: "Neues Haushaltsbuch" takes
    // its old settings over as a first opening does and names the bookings that are not there, as the
    // opening does; no empty booking file takes their place while the user is asked, and the box says
    // what is written already; the last box says whether the old file is missing or cannot be read, and
    // names every file written. Opened without them, the book gets an empty booking file; its old
    // bookings brought back later (a backup loaded) are converted at the next start, or where the
    // book was lost again, when it is taken back again; the settings made since stay.
    void aLostOldBookWithoutItsBookingsIsNamed_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("wiederVerloren"); // when its old bookings come back
        QTest::newRow("missing") << "fehlt" << false;
        QTest::newRow("a pipe") << "rohr" << false;
        QTest::newRow("a folder") << "ordner" << false;
        QTest::newRow("missing, the book lost again") << "fehlt" << true;
    }
    void aLostOldBookWithoutItsBookingsIsNamed()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, wiederVerloren);
        altesBuchAnlegen(64);
        Rohrwache wache;
        const QString alt = datei(QStringLiteral("Haus.dat"));
        if (schaden == QLatin1String("fehlt")) QVERIFY(QFile::remove(alt));
        else keineDateiLegen(alt, schaden, wache);
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("_Beispiel_"), {"_Beispiel_"}});
        const QByteArray altoptionen = lesen(QStringLiteral("Hausopt.dat"));
        QVERIFY(starten());

        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("Haus"));
        fakes().messageBox.setNextAnswer(platform::vbNo); // open it without bookings
        const QMap<QString, QByteArray> vorDemZurückholen = datendateien(daten());
        bool gemacht = false;
        QStringList geschrieben, amEnde; // the files written when the box is shown, and when the last one is
        fakes().messageBox.whileOpen = [&] {
            const QString titel = fakes().messageBox.shown.last().title;
            const bool fehlt = titel == QLatin1String("Buchungsdatei fehlt");
            if (!fehlt && titel != QLatin1String("Haushaltsbuch wieder in der Liste")) return;
            if (fehlt) gemacht = dateiLiegtDort(datei(QStringLiteral("Haus_db.dat")));
            QStringList& dateien = fehlt ? geschrieben : amEnde;
            const QMap<QString, QByteArray> jetzt = datendateien(daten());
            for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
                if (!vorDemZurückholen.contains(it.key()) || vorDemZurückholen.value(it.key()) != it.value())
                    dateien << it.key();
        };
        platform::fenster<Form1>().mnuneu.action()->trigger();
        fakes().messageBox.whileOpen = {};
        QCOMPARE(boxTitel(),
                 (QStringList{"Neues Haushaltsbuch", "Buchungsdatei fehlt", "Haushaltsbuch wieder in der Liste"}));
        QVERIFY(!gemacht);
        const QString meldung = fakes().messageBox.shown.at(1).prompt;
        QVERIFY2(meldung.contains(QDir::toNativeSeparators(alt)), qPrintable(meldung));
        // "Ja" ends the program, but what the take-back wrote before the box stays written: the box names it.
        QCOMPARE(geschrieben, (QStringList{"Hausopt1.dat", "db.dat"}));
        QVERIFY2(!meldung.contains(QStringLiteral("ohne etwas zu schreiben")), qPrintable(meldung));
        // The list of what was written stands apart from the next answer.
        QVERIFY2(meldung.contains(QStringLiteral(" (die Liste der Haushaltsbücher)\r\n\r\n[Nein]")), qPrintable(meldung));
        for (const QString& d : geschrieben)
            QVERIFY2(meldung.contains(QDir::toNativeSeparators(datei(d))), qPrintable(meldung));
        // After "Nein", the last box says why the book has no bookings and names every file written.
        const QString zuletzt = fakes().messageBox.shown.last().prompt;
        QVERIFY2(!zuletzt.contains(QStringLiteral("zurückgeholt")), qPrintable(zuletzt));
        QVERIFY2(zuletzt.contains(QDir::toNativeSeparators(alt) + QStringLiteral("\r\n")
                                  + (schaden == QLatin1String("fehlt") ? QStringLiteral("fehlt.")
                                                                       : QStringLiteral("nicht gelesen werden kann."))),
                 qPrintable(zuletzt));
        QCOMPARE(amEnde, (QStringList{"Haus_db.dat", "Hausopt1.dat", "db.dat"}));
        for (const QString& d : amEnde)
            QVERIFY2(zuletzt.contains(QDir::toNativeSeparators(datei(d))), qPrintable(zuletzt));
        // Its old settings, as a first opening takes them over: the account and the currency.
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        QVERIFY(std::find(zustand().konten.begin(), zustand().konten.end(), QStringLiteral("Kasse"))
                != zustand().konten.end());
        QCOMPARE(zustand().währung, QStringLiteral("DM"));
        QCOMPARE(lesen(QStringLiteral("Hausopt.dat")), altoptionen);
        QVERIFY(buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher.contains(QStringLiteral("Haus")));
        QCOMPARE(wache.geöffnet(), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        // An account entered while the book has no bookings.
        auto& konten = zustand().konten;
        *std::find(konten.begin() + 1, konten.end(), QString()) = QStringLiteral("Sparbuch");
        zustand().kontenalle = konten;
        opt_speichern();
        const QByteArray einstellungen = lesen(QStringLiteral("Hausopt1.dat"));
        beenden();
        QCOMPARE(QFileInfo(datei(QStringLiteral("Haus_db.dat"))).size(), qint64(0));

        // Its old booking file comes back whole.
        if (schaden == QLatin1String("ordner")) QVERIFY(QDir().rmdir(alt));
        else QFile::remove(alt);
        const QByteArray altbuchungen = zerrisseneAlteBuchungsdatei(QStringLiteral("Miete"), 3, 0);
        schreiben(QStringLiteral("Haus.dat"), altbuchungen);
        if (wiederVerloren)
            buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("_Beispiel_"), {"_Beispiel_"}});
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        if (!wiederVerloren) QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Haus_db.dat"))), 3);
        if (wiederVerloren) {
            fakes().messageBox.setNextInput(QStringLiteral("Haus"));
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(boxTitel(), (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch zurückgeholt"}));
        } else {
            QCOMPARE(boxTitel(), QStringList());
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
        QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Haus_db.dat"))), 3);
        QCOMPARE(lesen(QStringLiteral("Haus.dat")), altbuchungen);
        QCOMPARE(lesen(QStringLiteral("Hausopt1.dat")), einstellungen);
        beenden();
    }

    // No listed book can be opened: the start says so and shows the book list, where the book is
    // renamed and then opened; "Abbrechen" ends the program with nothing written. A list left
    // with no book is taken as missing, and the start goes on with the example book.
    void noBookThatCanBeOpenedShowsTheBookList_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("renamed and opened in the list") << "umbenennen";
        QTest::newRow("the only book deleted in the list") << "löschen";
        QTest::newRow("the only book deleted, a backup loaded") << "löschen und laden";
        QTest::newRow("cancelled") << "abbrechen";
    }
    void noBookThatCanBeOpenedShowsTheBookList()
    {
        QFETCH(QString, weg);
        altesBuchAnlegen(64);
        hausUmbenennen(QStringLiteral("Kopt1"));
        altesBuchAnlegen(64);
        hausUmbenennen(QStringLiteral("K"));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("K"), {QStringLiteral("K")}});
        const QMap<QString, QByteArray> vorher = datendateien(daten());
        fakes().messageBox.shown.clear();
        if (weg == QLatin1String("abbrechen")) {
            fakes().messageBox.setNextAnswer(platform::vbCancel);
            QVERIFY(!starten());
            platform::entladenAlle();
            QCOMPARE(boxTitel(), QStringList{"Haushaltsbuch öffnen"});
            QCOMPARE(datendateien(daten()), vorher);
            return;
        }
        fakes().messageBox.setNextAnswer(platform::vbOK);
        if (weg.startsWith(QStringLiteral("löschen"))) {
            const bool laden = weg == QStringLiteral("löschen und laden");
            fakes().messageBox.setNextInput(QStringLiteral("JA"));
            fakes().messageBox.setNextAnswer(laden ? platform::vbYes : platform::vbNo); // the restore program?
            fakes().modal.onModal<Form6>([](Form6& f) {
                QCOMPARE(f.tab1.TextMatrix(f.tab1.Row(), 0), QStringLiteral("K"));
                f.vbu4.click();
                QCOMPARE(f.tab1.Rows(), 0);
                f.vbu2.click();
            });
            QCOMPARE(starten(), !laden);
            QCOMPARE(
                boxTitel(),
                (QStringList{"Haushaltsbuch öffnen", "Warnung", "Haushaltsbuch löschen", "Haushaltsbuch-Liste leer"}));
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            // The list is there and names no book: the box says so, and what each answer does.
            const QString liste = fakes().messageBox.shown.last().prompt;
            QVERIFY2(liste.startsWith(QStringLiteral("Die Liste der Haushaltsbücher\r\n%1\r\nnennt kein "
                                                     "Haushaltsbuch mehr.")
                                          .arg(datei(QStringLiteral("db.dat")))),
                     qPrintable(liste));
            QVERIFY2(!liste.contains(QStringLiteral("fehlt")), qPrintable(liste));
            QVERIFY2(liste.contains(QStringLiteral("[Ja] ruft die Sicherheitskopie auf")), qPrintable(liste));
            QVERIFY2(liste.contains(QStringLiteral("Ein Haushaltsbuch, das Sie seitdem gelöscht haben, ist dann "
                                                   "wieder da.")),
                     qPrintable(liste));
            QVERIFY2(liste.contains(QStringLiteral("[Nein] legt eine neue Liste an, die nur das "
                                                   "Beispiel-Haushaltsbuch nennt.")),
                     qPrintable(liste));
            if (laden) {
                // The restore program is started before anything is written.
                QCOMPARE(fakes().shell.programs,
                         QStringList{ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch/Sicherheitskopie"))});
                QCOMPARE(buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher, QStringList());
                platform::entladenAlle();
                return;
            }
            QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
            QCOMPARE(lesen(QStringLiteral("Kopt1.dat")), vorher.value(QStringLiteral("Kopt1.dat")));
            beenden();
            // Every later start goes on.
            fakes().messageBox.shown.clear();
            QVERIFY(starten());
            QCOMPARE(boxTitel(), QStringList());
            QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
            beenden();
            return;
        }
        fakes().messageBox.setNextInput(QStringLiteral("Winter"));
        fakes().modal.onModal<Form6>([](Form6& f) {
            QCOMPARE(f.tab1.TextMatrix(f.tab1.Row(), 0), QStringLiteral("K"));
            f.vbu5.click();
            // While no book is open, the list keeps naming the refused start book under its new name.
            QCOMPARE(buchlisteLesen(buchlistePfad()).aktuell, QStringLiteral("Winter"));
            f.vbu1.click();
        });
        QVERIFY(starten());
        QCOMPARE(boxTitel(),
                 (QStringList{"Haushaltsbuch öffnen", "Haushaltsbuch umbenennen", "Haushaltsbuch umbenennen"}));
        const QString box = fakes().messageBox.shown.first().prompt;
        QVERIFY(box.contains(datei(QStringLiteral("Kopt1.dat"))));
        // No main window yet: the box leads through the list it shows, not through a menu, and says
        // how the lost book comes back once a book is open.
        QVERIFY2(box.contains(QStringLiteral("Benennen Sie dort 'K' um")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("steht nicht in der Liste der Haushaltsbücher: Holen Sie es, sobald ein "
                                             "Haushaltsbuch geöffnet ist,")),
                 qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("(Menü 'Datei', 'Haushaltsbuch umbenennen')")), qPrintable(box));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, QStringLiteral("Winter"));
        QCOMPARE(QFileInfo(datei(QStringLiteral("Winter_db.dat"))).size(), qint64(Buchungssatz::länge));
        QCOMPARE(lesen(QStringLiteral("Kopt1.dat")), vorher.value(QStringLiteral("Kopt1.dat")));
        // The box's advice followed to its end: the lost book comes back and opens.
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("Kopt1"));
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Das Haushaltsbuch 'Kopt1', das im Datenordner lag, wurde zurückgeholt."));
        QCOMPARE(zustand().buchname, QStringLiteral("Kopt1"));
        QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Kopt1_db.dat"))), 1);
        beenden();
        QCOMPARE(buchlisteLesen(datei(QStringLiteral("db.dat"))).aktuell, QStringLiteral("Kopt1"));
    }

    // A book whose settings file is missing or damaged, renamed in the list, then opened at the start
    // or from the list: every box that names a file names the settings file that is missing or
    // damaged, never the old settings a book of the new format does not read; a missing one is told
    // as missing, not as damaged. Whole old settings beside them change neither.
    void theBoxesNameTheSettingsFileThatIsMissingOrDamaged_data()
    {
        QTest::addColumn<bool>("beschädigt");  // else missing
        QTest::addColumn<bool>("alteDaneben"); // whole old settings lie beside them
        QTest::addColumn<bool>("beimStart");   // else opened from the list
        for (const bool beschädigt : {false, true})
            for (const bool alte : {false, true})
                for (const bool start : {true, false})
                    QTest::addRow("%s, %s, %s", beschädigt ? "damaged" : "missing",
                                  alte ? "old settings beside" : "no old settings",
                                  start ? "at the start" : "from the list")
                        << beschädigt << alte << start;
    }
    void theBoxesNameTheSettingsFileThatIsMissingOrDamaged()
    {
        QFETCH(bool, beschädigt);
        QFETCH(bool, alteDaneben);
        QFETCH(bool, beimStart);
        if (beschädigt) {
            QList<QByteArray> zeilen = lesen(QStringLiteral("Hausopt1.dat")).split('\n');
            zeilen[202 - 1] = "x\r";
            schreiben(QStringLiteral("Hausopt1.dat"), zeilen.join('\n'));
        } else {
            QVERIFY(QFile::remove(datei(QStringLiteral("Hausopt1.dat"))));
        }
        if (alteDaneben) schreiben(QStringLiteral("Hausopt.dat"), alteEinstellungen(64));
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("_Beispiel_"), {"_Beispiel_", "Haus"}});
        QVERIFY(starten());
        inDerBuchliste(QStringLiteral("Haus"), false, {QStringLiteral("Winter")});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        fakes().messageBox.shown.clear();
        if (!beschädigt) fakes().messageBox.setNextAnswer(platform::vbNo); // no restore program
        if (beimStart) {
            beenden();
            buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Winter"), {"_Beispiel_", "Winter"}});
            QVERIFY(!starten());
        } else {
            QVERIFY(beendetProgramm([&] { inDerBuchlisteÖffnen(QStringLiteral("Winter")); }));
        }
        platform::entladenAlle();
        const QString genannt = datei(QStringLiteral("Winteropt1.dat"));
        QVERIFY(!fakes().messageBox.shown.isEmpty());
        for (const auto& box : fakes().messageBox.shown) {
            const QString alles = box.title + QLatin1Char('|') + box.prompt;
            QVERIFY2(alles.contains(genannt), qPrintable(alles));
            QVERIFY2(!alles.contains(QStringLiteral("Winteropt.dat")), qPrintable(alles));
            if (!beschädigt)
                QVERIFY2(box.title.startsWith(QStringLiteral("Laufzeitfehler 53 für Datei ")), qPrintable(alles));
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The import into a new book does not make one under the name of a book lying in the data
    // folder: the name is refused with a box that names the book and the way back, and
    // another name takes the import, whatever the answer to "Listen". The book lying there
    // keeps every file, also in both snapshots of the next run.
    void anImportUnderALostBooksNameLeavesThatBookWhole_data()
    {
        QTest::addColumn<int>("listen");
        QTest::newRow("lists taken over") << int(platform::vbYes);
        QTest::newRow("lists not taken over") << int(platform::vbNo);
    }
    void anImportUnderALostBooksNameLeavesThatBookWhole()
    {
        QFETCH(int, listen);
        eigeneListenSchreiben(QStringLiteral("Haussparbuch"), QStringLiteral("Oma Erna"), QStringLiteral("Haustiere"),
                              QStringLiteral("HaustiereFutter"));
        const QStringList hausdateien{"Haus_db.dat", "Hausk_a.dat", "Hausk_e.dat", "Hausopt1.dat", "Hausst.dat"};
        QMap<QString, QByteArray> vorher;
        for (const QString& name : hausdateien) vorher[name] = lesen(name);
        QVERIFY(QFile::remove(datei(QStringLiteral("db.dat"))));
        fakes().messageBox.setNextAnswer(platform::vbNo);
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("_Beispiel_"));
        fakes().messageBox.shown.clear();

        schreiben(QStringLiteral("import.csv"), "1;01.04.2024;Miete;Girokonto;;;;;;;\"12,50\"\r\n");
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            fenster.Option3.setValue(true);
            fakes().messageBox.setNextInput(QStringLiteral("Haus"));
            fakes().messageBox.setNextInput(QStringLiteral("Haus 2"));
            fakes().fileDialogs.setNextPath(datei(QStringLiteral("import.csv")));
            fakes().messageBox.setNextAnswer(listen); // "Listen"
            fenster.vbu1.click();
        });
        platform::fenster<Form1>().mnuimport2.action()->trigger();
        QCOMPARE(
            boxTitel(),
            (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch vorhanden", "Neues Haushaltsbuch", "Listen", "Import"}));
        const QString meldung = fakes().messageBox.shown[1].prompt;
        QVERIFY2(meldung.contains(QStringLiteral("'Haus'")) && meldung.contains(QStringLiteral("Neues Haushaltsbuch")),
                 qPrintable(meldung));
        QCOMPARE(zustand().buchname, QStringLiteral("Haus 2"));
        QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Haus 2_db.dat"))), 1);
        beenden();

        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, QStringLiteral("Haus 2"));
        QCOMPARE(boxTitel(), QStringList());
        beenden();
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("verwaist"))));
        for (const QString wo : {"", "start/", "ende/"})
            for (const QString& name : hausdateien)
                QVERIFY2(lesen(wo + name) == vorher.value(name), qPrintable(wo + name));
    }

private:
    // Values of the open book "Offen" that a book taken back must not get.
    const QStringList offeneWerte{"CHF", "Depot", "Projektnummer", "offene-sicherung"};
    // The book "Offen", a copy of the example with another account, its password "Winter"
    // asked at every start, and settings apart from a first start's in every part of the file.
    void offenesBuchAnlegen()
    {
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + endung), datei(QStringLiteral("Offen") + endung)));
        einstellungenÄndern(QStringLiteral("Offen"), [](GemeinsamerZustand& z) {
            z.kontenalle[31] = z.konten[31] = QStringLiteral("Depot");
            z.passwortmodus = 2;
            z.passwort = passwortHashen(QStringLiteral("Winter"));
            z.währung = QStringLiteral("CHF");
            z.autosicherung = 1;
            z.sicherungsordner = QStringLiteral("/offene-sicherung");
            z.großeschrift = 1;
            z.kontovorauswahl = QStringLiteral("1Depot");
            z.markierungsfarbe = 5;
            z.zusatzfeldaktiv[2] = 1;
            z.zusatzfeldname[2] = QStringLiteral("Projektnummer");
            z.letzteskonto = 1;
        });
    }
    // The answer to the password window of the next start.
    void passwortGeben(const QString& wort)
    {
        fakes().modal.onModal<Form15>([wort](Form15& f) {
            f.Text1.setText(wort);
            f.passok();
        });
    }
    // Writes the settings of `buchname` as read, changed by `ändern`.
    void einstellungenÄndern(const QString& buchname, const std::function<void(GemeinsamerZustand&)>& ändern)
    {
        zustandZurücksetzen();
        auto& z = zustand();
        z.datenpfad = daten();
        z.buchname = buchname;
        QVERIFY(optionenEinlesen(datei(buchname + QStringLiteral("opt1.dat"))));
        z.zeitraumlistenindex = z.zeitraumart; // written back as read
        ändern(z);
        opt_speichern();
    }
    // The lists of "Haus" apart from the example book's, and its password "Sommer" at every start.
    void eigeneListenSchreiben(const QString& konto, const QString& person, const QString& kategorie,
                               const QString& stichwort)
    {
        einstellungenÄndern(QStringLiteral("Haus"), [&](GemeinsamerZustand& z) {
            const auto frei = [](const auto& liste) {
                return int(std::find(liste.begin() + 1, liste.end(), QString()) - liste.begin());
            };
            const int k = frei(z.kontenalle);
            z.kontenalle[k] = z.konten[k] = konto;
            z.personen[frei(z.personen)] = person;
            z.passwortmodus = 2;
            z.passwort = passwortHashen(QStringLiteral("Sommer"));
        });
        schreiben(QStringLiteral("Hausk_a.dat"), lesen(QStringLiteral("Hausk_a.dat")) + kategorie.toLatin1() + "\r\n");
        schreiben(QStringLiteral("Hausst.dat"), lesen(QStringLiteral("Hausst.dat")) + stichwort.toLatin1() + "\r\n");
    }
    // The book "Haus" in the old format only: one booking, the account "Kasse", the example's lists.
    // Its old settings hold `optionszeilen` of their 64 lines (the accounts and persons are 38).
    void altesBuchAnlegen(int optionszeilen = 52)
    {
        QByteArray alt(215, ' ');
        qToLittleEndian<qint16>(1, alt.data());
        qToLittleEndian<quint64>(0x40e3430000000000ULL, alt.data() + 2);
        qToLittleEndian<qint64>(125000, alt.data() + 173);
        qToLittleEndian<qint32>(0, alt.data() + 181); // a single booking, its mode as the old program left it
        // Never opened in the new format: no copy of a booking file of its name either, and nothing the
        // program remembers having left in one.
        for (const QString& d : Buchdateien(QStringLiteral("Haus")))
            for (const char* ordner : {"", "start/", "ende/"}) QFile::remove(datei(QLatin1String(ordner) + d));
        QFile::remove(datei(QStringLiteral("hinterlassen.txt")));
        schreiben(QStringLiteral("Haus.dat"), alt);
        schreiben(QStringLiteral("Hausopt.dat"), alteEinstellungen(optionszeilen));
        if (optionszeilen == 0) QVERIFY(QFile::remove(datei(QStringLiteral("Hausopt.dat"))));
        for (const char* endung : {"k_a.dat", "k_e.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("_Beispiel_") + QLatin1String(endung)),
                                datei(QStringLiteral("Haus") + QLatin1String(endung))));
    }
    // An expense of 12,50 (or `betrag`) entered on its tab and saved into the open book.
    void ausgabeSpeichern(const QString& betrag = QStringLiteral("12,50"))
    {
        Form1& haupt = platform::fenster<Form1>();
        haupt.kartei.setTab(1);
        haupt.kategoriecombo[0].setListIndex(0);
        haupt.kontocombo[0].setListIndex(0);
        haupt.Text3[0].setText(betrag);
        haupt.vbu10_Click();
    }
    // The booking of record `nummer` chosen in the overview and deleted from the entry panel, its question
    // answered "Ja".
    void buchungLöschen(qint64 nummer)
    {
        Form1& haupt = platform::fenster<Form1>();
        haupt.kartei.setTab(0);
        // The overview refilled for another period, which shows the bookings just saved.
        haupt.Combo3.setListIndex(haupt.Combo3.ListIndex() == 3 ? 4 : 3);
        for (int zeile = 1; zeile < haupt.tab1.Rows(); ++zeile)
            if (haupt.tab1.TextMatrix(zeile, 1) == QString::number(nummer)) haupt.tab1.setRow(zeile);
        haupt.kartei.setTab(1);
        const auto antwort = fakes().messageBox.whileOpen;
        fakes().messageBox.whileOpen = [this] {
            if (fakes().messageBox.shown.last().title == QStringLiteral("Datensatz löschen"))
                fakes().messageBox.setNextAnswer(platform::vbYes);
        };
        haupt.vbu11_Click();
        fakes().messageBox.whileOpen = antwort;
    }
    // The book `name` with Haus's lists and settings and the booking file `buchungen`, listed after Haus,
    // which stays open; one run leaves its copies in both snapshots.
    void buchNebenHausAnlegen(const QString& name, const QByteArray& buchungen)
    {
        for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(datei(QStringLiteral("Haus") + endung), datei(name + endung)));
        schreiben(name + QStringLiteral("_db.dat"), buchungen);
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {QStringLiteral("Haus"), {"_Beispiel_", "Haus", name}});
        QVERIFY(starten());
        beenden();
    }
    // The kept folders below "aufbewahrt", oldest first.
    QStringList aufbewahrteOrdner() const
    {
        QStringList ordner;
        const QDir oben(datei(QStringLiteral("aufbewahrt")));
        for (const QString& name : oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            ordner << oben.filePath(name);
        return ordner;
    }
    // The book emptied behind the program's back, as for every alarm below.
    void buchLeeren() { schreiben(hausdatei, QByteArray()); }
    // One run with the alarm answered by `antwort`; the box's text, "" when no single box came.
    QString alarmBeantworten(int antwort, const std::function<void()>& währendDerBox = {})
    {
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextAnswer(antwort);
        fakes().messageBox.whileOpen = währendDerBox;
        const bool gestartet = starten();
        fakes().messageBox.whileOpen = {};
        if (gestartet == (antwort == platform::vbYes) || fakes().messageBox.shown.size() != 1) return QString();
        return fakes().messageBox.shown.first().prompt;
    }
    // The data files of a folder with their bytes.
    static QMap<QString, QByteArray> datendateien(const QString& ordner)
    {
        QMap<QString, QByteArray> dateien;
        for (const QString& name : QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files))
            dateien[name] = dateiLesen(ordner + QLatin1Char('/') + name);
        return dateien;
    }

private slots:

    // The box of an alarm tells for each answer what it does: a kept folder it names
    // for "Nein" is made by "Nein", and any folder named apart from that answer is
    // there while the box is shown. "Ja" makes none.
    void anAlarmNamesAKeptFolderOnlyWhereItIsKept_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("schonAufbewahrt"); // an earlier alarm of this damage kept the folder
        QTest::newRow("first alarm, restore") << int(platform::vbYes) << false;
        QTest::newRow("first alarm, go on") << int(platform::vbNo) << false;
        QTest::newRow("alarm again, restore") << int(platform::vbYes) << true;
        QTest::newRow("alarm again, go on") << int(platform::vbNo) << true;
    }
    void anAlarmNamesAKeptFolderOnlyWhereItIsKept()
    {
        QFETCH(int, antwort);
        QFETCH(bool, schonAufbewahrt);
        buchLeeren();
        if (schonAufbewahrt) {
            QVERIFY(!alarmBeantworten(platform::vbNo).isEmpty());
            beenden();
            QCOMPARE(aufbewahrteOrdner().size(), 1);
        }
        QStringList daWährendDerBox;
        const QString text = alarmBeantworten(antwort, [&] { daWährendDerBox = aufbewahrteOrdner(); });
        QVERIFY(!text.isEmpty());
        const QString ordner = aufbewahrtIn(text);
        QVERIFY2(ordner.startsWith(datei(QStringLiteral("aufbewahrt/"))), qPrintable(text));
        // The sentence that names it: one of "[Nein]", or one that holds whatever the answer.
        const qsizetype stelle = text.indexOf(ordner);
        qsizetype satzanfang = 0;
        for (const QString& ende : {QStringLiteral(". "), QStringLiteral("\n"), QStringLiteral("? ")})
            satzanfang = std::max(satzanfang, text.lastIndexOf(ende, stelle) + ende.size());
        const bool nurMitNein = text.mid(satzanfang).startsWith(QStringLiteral("[Nein]"));
        if (!nurMitNein) QVERIFY2(daWährendDerBox.contains(ordner), qPrintable(text));
        if (antwort == platform::vbNo) {
            QCOMPARE(aufbewahrteOrdner(), QStringList{ordner});
            QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), lesen(QStringLiteral("ende/") + hausdatei));
            beenden();
        } else {
            QCOMPARE(aufbewahrteOrdner(), daWährendDerBox);
            platform::entladenAlle();
        }
    }

    // The copy an alarm keeps shares the snapshot's files (hard links where the file
    // system has them), and the same damage keeps one folder however often it is told:
    // a window moved or a day passed before the next start make no second one.
    void oneDamageKeepsOneFolderOfLinks_data()
    {
        QTest::addColumn<QString>("dazwischen");
        QTest::newRow("window moved") << "fenster";
        QTest::newRow("a day later") << "tag";
    }
    void oneDamageKeepsOneFolderOfLinks()
    {
        QFETCH(QString, dazwischen);
        std::error_code fehler;
        std::filesystem::create_hard_link(datei(hausdatei).toStdString(), datei(QStringLiteral("probe")).toStdString(),
                                          fehler);
        const bool verknüpfbar = !fehler && QFile::remove(datei(QStringLiteral("probe")));
        buchLeeren();
        const QString ordner = aufbewahrtIn(alarmBeantworten(platform::vbNo));
        QVERIFY(!ordner.isEmpty());
        const QStringList namen = QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        // The book's own files, each linked from the snapshot.
        QCOMPARE(namen,
                 QDir(datei(QStringLiteral("ende"))).entryList({QStringLiteral("Haus*.dat")}, QDir::Files, QDir::Name));
        if (verknüpfbar) {
            for (const QString& name : namen) {
                struct stat kopie {
                }, schnappschuss{};
                QCOMPARE(::stat(QFile::encodeName(ordner + QLatin1Char('/') + name).constData(), &kopie), 0);
                QCOMPARE(::stat(QFile::encodeName(datei(QStringLiteral("ende/") + name)).constData(), &schnappschuss),
                         0);
                QVERIFY2(kopie.st_ino == schnappschuss.st_ino && kopie.st_dev == schnappschuss.st_dev,
                         qPrintable(name));
                QVERIFY(kopie.st_nlink >= 2);
            }
        }
        if (dazwischen == QLatin1String("fenster")) {
            Form1& haupt = platform::fenster<Form1>();
            haupt.Move(haupt.Left() + 600, haupt.Top() + 300);
        }
        beenden();
        if (dazwischen == QLatin1String("tag")) fakes().clock.setToday(fakes().clock.today().addDays(1));

        // Two more runs: the second start meets what the program wrote since in the exit snapshot.
        for (int lauf = 1; lauf <= 2; ++lauf) {
            QCOMPARE(aufbewahrtIn(alarmBeantworten(platform::vbNo)), ordner);
            beenden();
        }
        QCOMPARE(aufbewahrteOrdner(), QStringList{ordner});
        QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), lesen(QStringLiteral("ende/") + hausdatei));
        QVERIFY(datendateien(ordner) != datendateien(datei(QStringLiteral("ende"))));
    }

    // The program's own bookkeeping files are written only as regular files of the data
    // folder: a link in place of one, pointing out of it, is replaced, not written
    // through, and what it points to stays as it was.
    void bookkeepingFilesAreNotWrittenThroughALink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bleibt"); // the program keeps the file after these runs
        QTest::newRow("paste journal") << "Haus_db.anhang.journal" << false;
        QTest::newRow("guard list") << "kopienschutz.txt" << false;
        QTest::newRow("notes on the exit copies") << "ende/.gleiche-kopien" << true;
        QTest::newRow("notes on checked booking files") << "start/.gepruefte-buchungsdateien" << true;
    }
    void bookkeepingFilesAreNotWrittenThroughALink()
    {
        QFETCH(QString, name);
        QFETCH(bool, bleibt);
        TestDataFolder außen;
        const QByteArray fremd = "Eine Datei außerhalb des Datenordners\r\n";
        QVERIFY(außen.write(QStringLiteral("fremd.txt"), fremd));
        QFile::remove(datei(name));
        QVERIFY(QFile::link(außen.filePath(QStringLiteral("fremd.txt")), datei(name)));

        // The emptied book told and opened, two bookings pasted into it.
        buchLeeren();
        QVERIFY(!alarmBeantworten(platform::vbNo).isEmpty());
        const auto& z = zustand();
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\t%1\t%2\tPerson\tLuxusklasse\tBetrag")
                .arg(z.zusatzfeldname[2], z.zusatzfeldname[3])
            + QStringLiteral("\r\nAusgabe\t01.03.24\t%1\t%2\t\t\t\t\t\t\t1,00\t").arg(z.kategorien[1][0], z.konten[1])
            + QStringLiteral("\r\nAusgabe\t02.03.24\t%1\t%2\t\t\t\t\t\t\t2,00\t").arg(z.kategorien[1][0], z.konten[1]));
        Form1& haupt = platform::fenster<Form1>();
        haupt.Combo3.setListIndex(0); // a month on display
        fakes().messageBox.setNextAnswer(platform::vbOK);
        haupt.mnueinfügen_Click();
        QVERIFY2(buchungsdatei::anzahl(datei(hausdatei)) == 2,
                 qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
        beenden();
        // Files unchanged for a while are noted as such at the next start and exit.
        QTest::qSleep(2100);
        fakes().messageBox.shown.clear();
        QVERIFY(starten());
        beenden();
        QCOMPARE(boxTitel(), QStringList());

        QCOMPARE(außen.read(QStringLiteral("fremd.txt")), fremd);
        QVERIFY(!QFileInfo(datei(name)).isSymLink());
        QCOMPARE(QFileInfo(datei(name)).isFile(), bleibt);
    }

private:
    // The folders kept for the book `buch` below "aufbewahrt", oldest first.
    QStringList aufbewahrtFür(const QString& buch) const
    {
        QStringList ordner;
        for (const auto& b : kopienschutz::aufbewahrteBücher(daten(), buch)) ordner << b.ordner;
        return ordner;
    }
    // One run: started, the book `buch` opened where the start did not, `während` done, ended. The boxes'
    // titles; a box asking is answered "Nein".
    QStringList lauf(const QString& buch, const std::function<void()>& während = {})
    {
        fakes().messageBox.shown.clear();
        fakes().messageBox.whileOpen = [this] {
            if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                fakes().messageBox.setNextAnswer(platform::vbNo);
        };
        [&] {
            QVERIFY(starten());
            if (zustand().buchname != buch) inDerBuchlisteÖffnen(buch);
            QCOMPARE(zustand().buchname, buch);
            if (während) während();
            beenden();
        }();
        fakes().messageBox.whileOpen = {};
        return boxTitel();
    }
    // The folder the last box names and the bookings it says that folder's copy holds.
    std::pair<QString, QString> genannt() const
    {
        const QString prompt = buch->fakes.messageBox.shown.last().prompt;
        const QString vor = QStringLiteral("ihre Sicherheitskopie enthielt ");
        const qsizetype anfang = prompt.indexOf(vor);
        const QString zahl = anfang < 0 ? QString() : prompt.mid(anfang + vor.size()).section(QLatin1Char('.'), 0, 0);
        return {QDir::fromNativeSeparators(aufbewahrtIn(prompt)), zahl};
    }
    // Sets or clears the file system's immutable flag of `pfad`; false where that is not allowed.
    static bool unveränderlichSetzen(const QString& pfad, bool an)
    {
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int schalter = 0;
        bool gut = ::ioctl(fd, FS_IOC_GETFLAGS, &schalter) == 0;
        if (gut) {
            schalter = an ? schalter | FS_IMMUTABLE_FL : schalter & ~FS_IMMUTABLE_FL;
            gut = ::ioctl(fd, FS_IOC_SETFLAGS, &schalter) == 0;
        }
        ::close(fd);
        return gut;
    }
    static QByteArray abgeschnitten(const QByteArray& bytes, int buchungen)
    {
        return bytes.first(qsizetype(buchungen) * Buchungssatz::länge);
    }

private slots:
    // A loss from outside keeps that one book's files once, in a folder of its own, and the book's next
    // opening tells it once, naming that folder and its bookings as the overview counts them. Work in
    // other books, saves after the loss, a rename before the opening, a copy loaded back and lost
    // again, or a list entry renamed across the bookings (and back) neither add a folder nor lose the box.
    void aLossFromOutsideIsKeptOnceForItsBookAndToldAtItsOpening_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("damaged, opened again after saves into another book") << "damaged";
        QTest::newRow("another book cut while this one's loss lies kept") << "other";
        QTest::newRow("cut, then as many saved") << "sameCount";
        QTest::newRow("loaded back, then cut again") << "again";
        QTest::newRow("cut, then renamed before its opening") << "renamed";
        QTest::newRow("deleted bookings are no bookings") << "deleted";
        QTest::newRow("a category renamed across the bookings, then cut") << "listRename";
        QTest::newRow("renamed there and back, saved into, then cut in the run") << "listRenameBack";
        QTest::newRow("cut inside a record, saved into, then a deleted booking changed in the run") << "tornSaved";
        QTest::newRow("emptied, two saved, the second deleted, then its record changed in the run") << "emptiedSaved";
        QTest::newRow("torn, two saved, the second deleted, then ende/ removed and its record cut") << "tornEndeGone";
    }
    void aLossFromOutsideIsKeptOnceForItsBookAndToldAtItsOpening()
    {
        QFETCH(QString, fall);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        QByteArray ganz = buchungsdateiBytes(112);
        if (fall == QLatin1String("deleted") || fall == QLatin1String("tornSaved"))
            for (int i = 0; i < 5; ++i) {
                Buchungssatz satz;
                satz.ausBytes(ganz.data() + i * Buchungssatz::länge);
                satz.art = Gelöscht;
                satz.inBytes(ganz.data() + i * Buchungssatz::länge);
            }
        if (fall.startsWith(QLatin1String("listRename")))
            for (int i = 0; i < 112; ++i) {
                Buchungssatz satz;
                satz.ausBytes(ganz.data() + i * Buchungssatz::länge);
                satz.kategorie = QStringLiteral("Lebensmittel");
                satz.inBytes(ganz.data() + i * Buchungssatz::länge);
            }
        buchNebenHausAnlegen(urlaub, ganz);
        const qint64 gezählt = fall == QLatin1String("deleted") ? 107 : 112;
        QString buch = urlaub;

        if (fall == QLatin1String("damaged")) {
            schreiben(urlaubdatei, ganz.first(300) + QByteArray(ganz.size() - 300, '\0'));
            for (int n = 1; n <= 3; ++n) {
                lauf(QStringLiteral("Haus"), [&] { ausgabeSpeichern(); });
                QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
                QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
            }
        } else if (fall == QLatin1String("other")) {
            schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Weniger Buchungen")});
            const QByteArray haus = lesen(hausdatei);
            const qint64 hausBuchungen = kopienschutz::buchungenZählen(datei(hausdatei));
            schreiben(hausdatei, abgeschnitten(haus, 2));
            QCOMPARE(lauf(QStringLiteral("Haus")), QStringList{QStringLiteral("Weniger Buchungen")});
            const auto [ordner, zahl] = genannt();
            QCOMPARE(aufbewahrtFür(QStringLiteral("Haus")), QStringList{ordner});
            QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), haus);
            QCOMPARE(zahl, QStringLiteral("%1 Buchungen").arg(hausBuchungen));
            QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
            QCOMPARE(QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files),
                     QDir(ordner).entryList({QStringLiteral("Haus*.dat")}, QDir::Files));
            return;
        } else if (fall == QLatin1String("sameCount")) {
            // Cut between runs, before any opening; then as many bookings saved as were cut.
            schreiben(urlaubdatei, abgeschnitten(ganz, 108));
            QCOMPARE(lauf(urlaub, [&] {
                         for (int i = 0; i < 4; ++i) ausgabeSpeichern();
                     }),
                     QStringList{QStringLiteral("Weniger Buchungen")});
            QCOMPARE(buchungsdatei::anzahl(datei(urlaubdatei)), 112);
            QCOMPARE(lauf(urlaub), QStringList());
        } else if (fall == QLatin1String("tornSaved")) {
            // The snapshots stay behind the damage, told at once; a booking saved where the torn one lay,
            // then a change from outside of a deleted booking's record, which loses nothing.
            schreiben(urlaubdatei, ganz.first(111 * Buchungssatz::länge + 90));
            QCOMPARE(lauf(urlaub, [&] {
                         ausgabeSpeichern();
                         QByteArray jetzt = lesen(urlaubdatei);
                         jetzt.replace(430, 8, "XXXXXXXX");
                         schreiben(urlaubdatei, jetzt);
                     }),
                     QStringList{QStringLiteral("Buchungsdatei beschädigt")});
            QCOMPARE(lauf(urlaub), QStringList());
        } else if (fall == QLatin1String("emptiedSaved") || fall == QLatin1String("tornEndeGone")) {
            // The loss told at once, the snapshots left behind it; then a change from outside that loses no
            // booking but the one the user deleted, the exit's copy removed before it in the second.
            const bool leer = fall == QLatin1String("emptiedSaved");
            schreiben(urlaubdatei, leer ? QByteArray() : ganz.first(80));
            const auto gelöschteÄndern = [&] {
                const QByteArray jetzt = lesen(urlaubdatei);
                QCOMPARE(jetzt.size(), 2 * Buchungssatz::länge);
                Buchungssatz zweite;
                zweite.ausBytes(jetzt.constData() + Buchungssatz::länge);
                QCOMPARE(zweite.art, Gelöscht);
                if (leer) schreiben(urlaubdatei, jetzt.first(Buchungssatz::länge + 200) + QByteArray(517, '\0'));
                else schreiben(urlaubdatei, jetzt.first(Buchungssatz::länge));
            };
            QCOMPARE(lauf(urlaub, [&] {
                         ausgabeSpeichern();
                         ausgabeSpeichern(QStringLiteral("7,20"));
                         buchungLöschen(2);
                         if (leer) gelöschteÄndern();
                     }),
                     (QStringList{QStringLiteral("Buchungsdatei beschädigt"), QStringLiteral("Datensatz löschen")}));
            if (!leer) {
                QVERIFY(QDir(datei(QStringLiteral("ende"))).removeRecursively());
                gelöschteÄndern();
            }
            QCOMPARE(lauf(urlaub), QStringList());
        } else if (fall == QLatin1String("again")) {
            schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Weniger Buchungen")});
            const QString ordner = genannt().first;
            // The advice followed: the kept file loaded back.
            schreiben(urlaubdatei, dateiLesen(ordner + QLatin1Char('/') + urlaubdatei));
            QCOMPARE(lauf(urlaub), QStringList());
            schreiben(urlaubdatei, abgeschnitten(ganz, 1));
        } else if (fall == QLatin1String("renamed")) {
            schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            // The start keeps the loss before the rename; the rename carries it to the new name.
            QVERIFY(!lauf(QStringLiteral("Haus"), [&] {
                         inDerBuchliste(urlaub, false, {QStringLiteral("Reise")});
                     }).contains(QStringLiteral("Weniger Buchungen")));
            buch = QStringLiteral("Reise");
        } else if (fall == QLatin1String("deleted")) {
            schreiben(urlaubdatei, abgeschnitten(ganz, 110));
        } else if (fall.startsWith(QLatin1String("listRename"))) {
            const auto umbenennen = [this](const QString& alt, const QString& neu) {
                fakes().messageBox.setNextInput(neu);
                fakes().modal.onModal<Form2>([alt](Form2& kategorien) {
                    kategorien.kartei.setTab(0);
                    const QStringList zeilen = listengitterZeilen(kategorien.tab1[0]);
                    QVERIFY(zeilen.contains(alt));
                    zeileWählen(kategorien.tab1[0], int(zeilen.indexOf(alt)));
                    kategorien.VBUSoftButton5_Click();
                    kategorien.VBUSoftButton3_Click();
                });
                platform::fenster<Form1>().mnukategorien.action()->trigger();
            };
            const QString lebensmittel = QStringLiteral("Lebensmittel"), nahrung = QStringLiteral("Nahrung");
            if (fall == QLatin1String("listRename")) {
                // The start's copy keeps the old name: the user's own change, no loss once the file is cut.
                QCOMPARE(lauf(urlaub, [&] { umbenennen(lebensmittel, nahrung); }),
                         QStringList{QStringLiteral("Kategorie ändern")});
                QVERIFY(lesen(urlaubdatei) != ganz);
                ganz = lesen(urlaubdatei);
                schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            } else {
                // Renamed back, the bookings are the user's again: the copies holding them are kept once cut.
                QCOMPARE(lauf(urlaub,
                              [&] {
                                  umbenennen(lebensmittel, nahrung);
                                  umbenennen(nahrung, lebensmittel);
                                  ausgabeSpeichern();
                                  schreiben(urlaubdatei, abgeschnitten(ganz, 1));
                              }),
                         (QStringList{QStringLiteral("Kategorie ändern"), QStringLiteral("Kategorie ändern")}));
            }
        }
        if (fall != QLatin1String("damaged") && fall != QLatin1String("sameCount") && fall != QLatin1String("tornSaved")
            && fall != QLatin1String("emptiedSaved") && fall != QLatin1String("tornEndeGone")) {
            QCOMPARE(lauf(buch), QStringList{QStringLiteral("Weniger Buchungen")});
            const auto [ordner, zahl] = genannt();
            QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + buch + QStringLiteral("_db.dat")), ganz);
            QCOMPARE(zahl, QStringLiteral("%1 Buchungen").arg(gezählt));
            if (fall == QLatin1String("deleted"))
                QVERIFY2(fakes().messageBox.shown.last().prompt.contains(QStringLiteral("enthält nur noch 105 Buchungen")),
                         qPrintable(fakes().messageBox.shown.last().prompt));
            QCOMPARE(lauf(buch), QStringList());
        }
        const QStringList ordner = aufbewahrtFür(buch);
        QCOMPARE(ordner.size(), 1);
        QCOMPARE(dateiLesen(ordner.first() + QLatin1Char('/') + buch + QStringLiteral("_db.dat")), ganz);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A loss's kept folder removed from outside leaves the snapshot copies holding its bookings as the last
    // ones: none goes unread, whatever was judged of the file before. The exit replacing the copy of what the
    // program left, the start dropping the copy of a file gone, and the exit dropping a renamed book's copy
    // under its former name keep it aside again first, and the book's next opening names that folder; so
    // does the opening of a book renamed while its file was gone, before that exit. Where the snapshots
    // followed the file before the folder was removed, the automatic backup alone holds the bookings: the
    // opening keeps that copy again and names it.
    void aCopyWhoseKeptFolderWasRemovedIsKeptAgainBeforeItGoes_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("the file cut, the copy replaced at the exit") << "cut";
        QTest::newRow("the file removed and ende/ too, the copy dropped at the start") << "removed";
        QTest::newRow("the file damaged, the book renamed, its copy dropped at the exit") << "renamed";
        QTest::newRow("the file removed, the book renamed and opened in the same run") << "renamedOpened";
        QTest::newRow("a booking changed, the folder removed once the snapshots followed") << "backup";
    }
    void aCopyWhoseKeptFolderWasRemovedIsKeptAgainBeforeItGoes()
    {
        QFETCH(QString, fall);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        if (fall == QLatin1String("backup")) {
            const QString sicherung = ordner().filePath(QStringLiteral("sicherung"));
            QVERIFY(QDir().mkpath(sicherung));
            lauf(QStringLiteral("Haus"), [&] {
                zustand().autosicherung = 1;
                zustand().sicherungsordner = sicherung;
            });
        }
        if (fall == QLatin1String("removed") || fall == QLatin1String("renamedOpened"))
            QVERIFY(QFile::remove(datei(urlaubdatei)));
        else if (fall == QLatin1String("cut")) schreiben(urlaubdatei, abgeschnitten(ganz, 1));
        else if (fall == QLatin1String("backup")) {
            // The last booking's bytes changed, the record still sound: the snapshots follow the file.
            QByteArray bytes = ganz;
            for (qsizetype i = 0; i < 8; ++i) bytes[bytes.size() - Buchungssatz::länge + 40 + i] ^= 0x5A;
            schreiben(urlaubdatei, bytes);
        }
        else schreiben(urlaubdatei, ganz.first(300) + QByteArray(ganz.size() - 300, '\0'));
        QString buch = urlaub;
        // The start keeps the loss; the run's other book is worked in while its folder is removed.
        lauf(QStringLiteral("Haus"), [&] {
            const QStringList ordner = aufbewahrtFür(urlaub);
            QCOMPARE(ordner.size(), 1);
            if (fall != QLatin1String("backup")) QVERIFY(QDir(ordner.first()).removeRecursively());
            if (fall == QLatin1String("removed")) QVERIFY(QDir(datei(QStringLiteral("ende"))).removeRecursively());
            if (fall.startsWith(QLatin1String("renamed"))) {
                inDerBuchliste(urlaub, false, {QStringLiteral("Reise")});
                buch = QStringLiteral("Reise");
            }
            // The snapshots' copies lie under the former name still.
            if (fall == QLatin1String("renamedOpened")) inDerBuchlisteÖffnen(buch);
        });
        if (fall == QLatin1String("removed")) lauf(QStringLiteral("Haus"));
        if (fall == QLatin1String("backup"))
            for (const QString& o : aufbewahrtFür(urlaub)) QVERIFY(QDir(o).removeRecursively());
        const QStringList titel = fall == QLatin1String("renamedOpened") ? boxTitel() : lauf(buch);
        QStringList ganzKept;
        for (const QString& o : aufbewahrtFür(buch))
            if (dateiLesen(o + QLatin1Char('/') + buch + QStringLiteral("_db.dat")) == ganz) ganzKept << o;
        QCOMPARE(ganzKept.size(), 1);
        if (fall == QLatin1String("renamedOpened"))
            QCOMPARE(titel.filter(QStringLiteral("Buchungsdatei")), QStringList{QStringLiteral("Buchungsdatei fehlt")});
        else QVERIFY(!titel.isEmpty());
        QVERIFY2(aufbewahrtIn(fakes().messageBox.shown.last().prompt) == QDir::toNativeSeparators(ganzKept.first()),
                 qPrintable(fakes().messageBox.shown.last().prompt));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The boxes count whole bookings and name first the kept folder holding most of the whole bookings the
    // file lacks, told before or not. A copy of fewer whole bookings than the file is named for the bookings
    // it lacks, never to be loaded; and "Nein" to a damaged book's box leaves the snapshots as it says.
    void theBoxesCountWholeBookingsAndNameTheFolderThatHoldsThem_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("a damaged copy saved into, the whole bookings loaded back") << "fewer";
        QTest::newRow("damaged, saved into, damaged again") << "damagedAgain";
        QTest::newRow("told, then cut again") << "cutAgain";
        QTest::newRow("told, then removed") << "removedAgain";
        QTest::newRow("cut and saved into, then removed with the notes before it was told") << "removedUntold";
        QTest::newRow("damaged and saved into, then removed with the notes before it was told") << "damagedRemovedUntold";
        QTest::newRow("cut in a run, its folder removed before it was told, then the file removed") << "keptRemoved";
        QTest::newRow("cut inside a record, told, saved into, the program's notes removed in that run") << "toldNotesRemoved";
    }
    void theBoxesCountWholeBookingsAndNameTheFolderThatHoldsThem()
    {
        QFETCH(QString, fall);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(8);
        buchNebenHausAnlegen(urlaub, ganz);
        const auto prompt = [&] { return fakes().messageBox.shown.last().prompt; };
        const auto ordnerDerGanzen = [&] {
            // Damaged from outside after the first booking, then one saved into it as it is.
            schreiben(urlaubdatei, ganz.first(Buchungssatz::länge) + QByteArray(7 * Buchungssatz::länge, '\0'));
            [&] { QCOMPARE(lauf(urlaub, [&] { ausgabeSpeichern(); }), QStringList{QStringLiteral("Buchungsdatei beschädigt")}); }();
            const QString ordner = QDir::fromNativeSeparators(aufbewahrtIn(prompt()));
            [&] { QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + urlaubdatei), ganz); }();
            return ordner;
        };
        if (fall == QLatin1String("fewer")) {
            const QString ganzOrdner = ordnerDerGanzen();
            const QByteArray gespeichert = lesen(urlaubdatei);
            QCOMPARE(gespeichert.size(), 9 * Buchungssatz::länge);
            // The box's advice followed: the whole bookings loaded back.
            schreiben(urlaubdatei, dateiLesen(ganzOrdner + QLatin1Char('/') + urlaubdatei));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei verändert")});
            const QString text = prompt();
            QVERIFY2(text.contains(QStringLiteral("enthält 8 Buchungen, ihre Sicherheitskopie enthielt 2 Buchungen")),
                     qPrintable(text));
            const QString ordner = QDir::fromNativeSeparators(aufbewahrtIn(text));
            QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + urlaubdatei), gespeichert);
            QCOMPARE(kopienschutz::aufbewahrtesBuch(ordner)->buchungen, 2);
            // The one booking the file lacks is told; loading the folder is not advised.
            QVERIFY2(text.contains(QStringLiteral("laden Sie sie daher nicht")) && text.contains(QStringLiteral("12,50"))
                         && !text.contains(QStringLiteral("Von dort lädt sie")),
                     qPrintable(text));
            QCOMPARE(lauf(urlaub), QStringList());
        } else if (fall == QLatin1String("damagedAgain")) {
            const QString ganzOrdner = ordnerDerGanzen();
            QByteArray bytes = lesen(urlaubdatei);
            for (int i = 0; i < 8; ++i) bytes[i] = char(bytes[i] ^ 0x5A);
            schreiben(urlaubdatei, bytes);
            const QByteArray start = lesen(QStringLiteral("start/") + urlaubdatei);
            const QByteArray ende = lesen(QStringLiteral("ende/") + urlaubdatei);
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
            const QString text = prompt();
            QCOMPARE(QDir::fromNativeSeparators(aufbewahrtIn(text)), ganzOrdner);
            QVERIFY2(text.contains(QStringLiteral("Die Sicherheitskopie mit 8 Buchungen")), qPrintable(text));
            // "Nein" with nothing saved: the snapshots stay, as the box says.
            QVERIFY2(text.contains(QStringLiteral("nicht überschrieben, bis Sie in diesem Haushaltsbuch wieder eine "
                                                  "Buchung speichern")),
                     qPrintable(text));
            QCOMPARE(lesen(QStringLiteral("start/") + urlaubdatei), start);
            QCOMPARE(lesen(QStringLiteral("ende/") + urlaubdatei), ende);
        } else if (fall == QLatin1String("removedUntold") || fall == QLatin1String("damagedRemovedUntold")) {
            // A damaged file saved into leaves its damaged copy in ende/, which alone holds the booking saved.
            QCOMPARE(lauf(urlaub, [&] {
                         schreiben(urlaubdatei, fall == QLatin1String("removedUntold")
                                                    ? abgeschnitten(ganz, 1)
                                                    : ganz.first(Buchungssatz::länge)
                                                          + QByteArray(7 * Buchungssatz::länge, '\0'));
                         ausgabeSpeichern();
                     }),
                     QStringList());
            const QByteArray gespeichert = lesen(urlaubdatei);
            QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
            QVERIFY(QFile::remove(datei(urlaubdatei)));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei fehlt")});
            // Named: the folder of the bookings cut, and one of the booking saved since, which lay in ende/ alone.
            QStringList gehalten;
            for (const QString& o : aufbewahrtFür(urlaub)) {
                QVERIFY2(prompt().contains(QDir::toNativeSeparators(o)), qPrintable(prompt()));
                gehalten << QString::fromLatin1(dateiLesen(o + QLatin1Char('/') + urlaubdatei).toHex());
            }
            QCOMPARE(gehalten.size(), 2);
            QVERIFY(gehalten.contains(QString::fromLatin1(ganz.toHex())));
            QVERIFY(gehalten.contains(QString::fromLatin1(gespeichert.toHex())));
            // Counted by its whole bookings: the first one and the one saved.
            if (fall == QLatin1String("damagedRemovedUntold"))
                QVERIFY2(prompt().contains(QStringLiteral("Sicherheitskopie mit 2 Buchungen")), qPrintable(prompt()));
        } else if (fall == QLatin1String("toldNotesRemoved")) {
            // The run knows still what it left: the next opening has nothing new to tell.
            schreiben(urlaubdatei, ganz.first(Buchungssatz::länge + 156));
            QCOMPARE(lauf(urlaub, [&] {
                         ausgabeSpeichern();
                         QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
                     }),
                     QStringList{QStringLiteral("Buchungsdatei beschädigt")});
            QCOMPARE(lauf(urlaub), QStringList());
            QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
        } else if (fall == QLatin1String("keptRemoved")) {
            // The exit keeps the cut bookings, and the user removes that folder before the next opening: the
            // copy of the start alone still holds them.
            QCOMPARE(lauf(urlaub, [&] { schreiben(urlaubdatei, abgeschnitten(ganz, 1)); }), QStringList());
            for (const QString& o : aufbewahrtFür(urlaub)) QVERIFY(QDir(o).removeRecursively());
            QVERIFY(QFile::remove(datei(urlaubdatei)));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei fehlt")});
            const QString ordner = QDir::fromNativeSeparators(aufbewahrtIn(prompt()));
            QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + urlaubdatei), ganz);
            QVERIFY2(prompt().contains(QStringLiteral("Sicherheitskopie mit 8 Buchungen")), qPrintable(prompt()));
        } else {
            schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Weniger Buchungen")});
            const QString ganzOrdner = genannt().first;
            QCOMPARE(lauf(urlaub, [&] { ausgabeSpeichern(); }), QStringList());
            // The second loss's folder is the newer one; it holds fewer of the bookings the file lacks.
            fakes().clock.advance(60 * 60 * 1000);
            if (fall == QLatin1String("cutAgain")) schreiben(urlaubdatei, abgeschnitten(ganz, 1));
            else QVERIFY(QFile::remove(datei(urlaubdatei)));
            QCOMPARE(lauf(urlaub), QStringList{fall == QLatin1String("cutAgain") ? QStringLiteral("Weniger Buchungen")
                                                                                  : QStringLiteral("Buchungsdatei fehlt")});
            QCOMPARE(QDir::fromNativeSeparators(aufbewahrtIn(prompt())), ganzOrdner);
            QVERIFY2(prompt().contains(QStringLiteral("Sicherheitskopie mit 8 Buchungen")), qPrintable(prompt()));
            // The copy with the booking saved since is kept and named as well.
            QCOMPARE(aufbewahrtFür(urlaub).size(), 2);
            QVERIFY2(prompt().contains(QDir::toNativeSeparators(aufbewahrtFür(urlaub).last())), qPrintable(prompt()));
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A loss whose mark or note was spoiled from outside is told once all the same; one whose kept folder was
    // loaded back before its book is opened needs no box.
    void aLossIsToldOnceWhateverBecameOfItsMarkAndNote_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("a folder in place of the mark") << "markFolder";
        QTest::newRow("the kept folder cannot be written") << "readOnly";
        QTest::newRow("the mark cannot be removed") << "markImmutable";
        QTest::newRow("the note spoiled") << "noteSpoiled";
        QTest::newRow("the note cut short") << "noteCut";
        QTest::newRow("the note names another book") << "noteOtherBook";
        QTest::newRow("the note removed") << "noteRemoved";
        QTest::newRow("the kept folder loaded back") << "loadedBack";
    }
    void aLossIsToldOnceWhateverBecameOfItsMarkAndNote()
    {
        QFETCH(QString, fall);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        schreiben(urlaubdatei, abgeschnitten(ganz, 1));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
        const QString ordner = aufbewahrtFür(urlaub).first();
        const QDir dort(ordner);
        const QString marke = dort.filePath(QStringLiteral("zu-melden.txt"));
        const auto freigeben = qScopeGuard([&] {
            unveränderlichSetzen(ordner, false);
            unveränderlichSetzen(marke, false);
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        const auto notizSchreiben = [&](const QByteArray& text) {
            QFile notiz(dort.filePath(QStringLiteral("aufbewahrt.txt")));
            QVERIFY(notiz.open(QIODevice::WriteOnly | QIODevice::Truncate));
            notiz.write(text);
        };
        if (fall == QLatin1String("markFolder")) {
            QVERIFY(QFile::remove(marke));
            QVERIFY(dort.mkdir(QStringLiteral("zu-melden.txt")));
        } else if (fall == QLatin1String("readOnly")) {
            // Root writes into a read-only folder, not into one the file system holds unchanged.
            if (::geteuid() != 0) QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            else if (!unveränderlichSetzen(ordner, true)) QSKIP("the file system sets no immutable flag here");
        } else if (fall == QLatin1String("markImmutable")) {
            if (!unveränderlichSetzen(marke, true)) QSKIP("the file system sets no immutable flag here");
        } else if (fall == QLatin1String("noteSpoiled")) {
            notizSchreiben(QByteArray("\xff\xfe\x00garbage\r\n", 12));
        } else if (fall == QLatin1String("noteCut")) {
            notizSchreiben(dateiLesen(dort.filePath(QStringLiteral("aufbewahrt.txt"))).first(19));
        } else if (fall == QLatin1String("noteOtherBook")) {
            notizSchreiben(dateiLesen(dort.filePath(QStringLiteral("aufbewahrt.txt"))).replace("Urlaub", "Haus"));
        } else if (fall == QLatin1String("noteRemoved")) {
            QVERIFY(QFile::remove(dort.filePath(QStringLiteral("aufbewahrt.txt"))));
        } else {
            schreiben(urlaubdatei, dateiLesen(dort.filePath(urlaubdatei)));
        }
        const QStringList erwartet =
            fall == QLatin1String("loadedBack") ? QStringList() : QStringList{QStringLiteral("Weniger Buchungen")};
        QCOMPARE(lauf(urlaub), erwartet);
        if (!erwartet.isEmpty()) {
            QCOMPARE(genannt().first, ordner);
            QCOMPARE(genannt().second, QStringLiteral("112 Buchungen"));
        }
        QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // Notes of what the program left that cannot be written: each run says so once, judges the books as it
    // judges a folder without notes, and the snapshots and the automatic backup follow the book; a loss
    // from outside is kept and told once.
    void notesThatCannotBeWrittenAreToldAndTheCopiesFollow_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("a folder in their place") << "folder";
        QTest::newRow("read-only") << "readOnly";
        QTest::newRow("immutable") << "immutable";
    }
    void notesThatCannotBeWrittenAreToldAndTheCopiesFollow()
    {
        QFETCH(QString, fall);
        if (fall == QLatin1String("readOnly") && ::geteuid() == 0) QSKIP("root writes a read-only file");
        const QString sicherung = ordner().filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(sicherung));
        einstellungenÄndern(QStringLiteral("Haus"), [&](GemeinsamerZustand& z) {
            z.autosicherung = 1;
            z.sicherungsordner = sicherung;
        });
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        const QString notizen = datei(QStringLiteral("hinterlassen.txt"));
        QVERIFY(QFileInfo(notizen).isFile());
        const auto freigeben = qScopeGuard([&] {
            unveränderlichSetzen(notizen, false);
            QFile::setPermissions(notizen, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        if (fall == QLatin1String("folder")) {
            QVERIFY(QFile::remove(notizen));
            QVERIFY(QDir().mkdir(notizen));
        } else if (fall == QLatin1String("readOnly")) {
            QVERIFY(QFile::setPermissions(notizen, QFileDevice::ReadOwner));
        } else if (!unveränderlichSetzen(notizen, true)) {
            QSKIP("the file system sets no immutable flag here");
        }
        const QStringList hinweis{QStringLiteral("Vermerke nicht möglich")};
        QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                     ausgabeSpeichern();
                     ausgabeSpeichern();
                 }),
                 hinweis);
        QVERIFY2(fakes().messageBox.shown.first().prompt.contains(QDir::toNativeSeparators(notizen)),
                 qPrintable(fakes().messageBox.shown.first().prompt));
        const QByteArray gespeichert = lesen(hausdatei);
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), gespeichert);
        QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + hausdatei), gespeichert);
        QCOMPARE(lauf(QStringLiteral("Haus")), hinweis);
        QCOMPARE(lesen(QStringLiteral("start/") + hausdatei), gespeichert);

        schreiben(hausdatei, abgeschnitten(gespeichert, 2));
        QCOMPARE(lauf(QStringLiteral("Haus")), hinweis + QStringList{QStringLiteral("Weniger Buchungen")});
        const auto [ordner, zahl] = genannt();
        QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), gespeichert);
        QCOMPARE(zahl, QStringLiteral("%1 Buchungen").arg(gespeichert.size() / Buchungssatz::länge));
        QCOMPARE(lauf(QStringLiteral("Haus")), hinweis);
        QCOMPARE(lesen(QStringLiteral("ende/") + hausdatei), abgeschnitten(gespeichert, 2));
        QCOMPARE(aufbewahrteOrdner(), QStringList{ordner});
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A booking file zeroed or cut from outside during a run in which its book is renamed: the new name's opening
    // names a folder holding the whole bookings, and no exit or start lets every copy follow the damage. The
    // copies' guard goes with the renamed file, so its copies under the former name, lying kept, are kept no
    // second time: not after the program's notes are removed, nor where the book, damaged before, is renamed
    // and deleted after they were removed.
    void aBookDamagedAndRenamedInOneRunKeepsItsWholeCopy_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("zeroed") << "zeroed";
        // Its first record's start alone left reads as an old record, as of a book named Urlaub_db.
        QTest::newRow("zeroed inside the first record's keyword") << "zeroedEarly";
        QTest::newRow("zeroed inside the first record's keyword, then deleted") << "zeroedEarlyDeleted";
        QTest::newRow("cut inside a record, the notes removed after the exit") << "notesRemoved";
        QTest::newRow("damaged before, renamed and deleted after the notes were removed") << "deleted";
    }
    void aBookDamagedAndRenamedInOneRunKeepsItsWholeCopy()
    {
        QFETCH(QString, fall);
        const QString haus = QStringLiteral("Haus"), urlaub = QStringLiteral("Urlaub"), reise = QStringLiteral("Reise");
        const QString urlaubdatei = urlaub + QStringLiteral("_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        const qsizetype heil = fall == QLatin1String("zeroed") ? 300 : 155;
        const QByteArray beschädigt = fall.startsWith(QLatin1String("zeroed"))
            ? ganz.first(heil) + QByteArray(ganz.size() - heil, '\0')
            : ganz.first(110 * Buchungssatz::länge + 97);
        const auto notizenEntfernen = [&] { QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt")))); };
        if (fall == QLatin1String("deleted")) {
            schreiben(urlaubdatei, beschädigt);
            QCOMPARE(lauf(haus), QStringList());
            const QStringList ordner = aufbewahrteOrdner();
            QCOMPARE(ordner.size(), 1);
            lauf(haus, [&] {
                inDerBuchliste(urlaub, false, {reise});
                notizenEntfernen();
                inDerBuchliste(reise, true, {QStringLiteral("JA")});
            });
            for (int n = 1; n <= 2; ++n) QCOMPARE(lauf(haus), QStringList());
            QCOMPARE(aufbewahrteOrdner(), ordner);
            // Kept under the name the book had when the folder was last noted.
            QStringList gehalten;
            for (const QString& name : QDir(ordner.first()).entryList({QStringLiteral("*_db.dat")}, QDir::Files))
                if (dateiLesen(ordner.first() + QLatin1Char('/') + name) == ganz) gehalten << name;
            QCOMPARE(gehalten.size(), 1);
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            return;
        }
        if (fall == QLatin1String("zeroedEarlyDeleted")) {
            lauf(haus, [&] {
                schreiben(urlaubdatei, beschädigt);
                inDerBuchliste(urlaub, true, {QStringLiteral("JA")});
                QCOMPARE(fakes().messageBox.shown.last().prompt,
                         QStringLiteral("Das gewählte Haushaltsbuch wurde gelöscht."));
                QVERIFY(!QFileInfo::exists(datei(urlaubdatei)));
            });
            QVERIFY(lesen(QStringLiteral("ende/") + urlaubdatei) != beschädigt);
            QCOMPARE(lauf(haus), QStringList());
            QVERIFY(!QFileInfo::exists(datei(urlaubdatei)));
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            return;
        }
        lauf(haus, [&] {
            schreiben(urlaubdatei, beschädigt);
            inDerBuchliste(urlaub, false, {reise});
            QVERIFY(!QFileInfo::exists(datei(urlaubdatei)));
        });
        if (fall == QLatin1String("notesRemoved")) notizenEntfernen();
        for (int n = 1; n <= 2; ++n) lauf(haus);
        QCOMPARE(lauf(reise), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
        const QString ordner = genannt().first;
        QCOMPARE(dateiLesen(ordner + QStringLiteral("/Reise_db.dat")), ganz);
        QCOMPARE(aufbewahrteOrdner(), QStringList{ordner});
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A converted book that the program wrote in the new format is never converted again from its old
    // file, whatever its snapshot folders hold. Its booking file removed is named as missing; emptied, the
    // loss of what the program left is told though no copy holds it. After "Nein" the book stays as it is
    // in every later run.
    void aConvertedBookIsNeverConvertedAgain_data()
    {
        QTest::addColumn<bool>("entfernt");
        QTest::newRow("emptied") << false;
        QTest::newRow("removed") << true;
    }
    void aConvertedBookIsNeverConvertedAgain()
    {
        QFETCH(bool, entfernt);
        const QString haus = QStringLiteral("Haus");
        altesBuchAnlegen();
        const QByteArray altbuchungen = zerrisseneAlteBuchungsdatei(QStringLiteral("Miete"), 5, 0);
        schreiben(QStringLiteral("Haus.dat"), altbuchungen);
        QCOMPARE(lauf(haus, [&] { ausgabeSpeichern(); }), QStringList()); // converts
        QCOMPARE(buchungsdatei::anzahl(datei(hausdatei)), 6);
        for (const char* ordner : {"start", "ende"}) QVERIFY(QDir(datei(QLatin1String(ordner))).removeRecursively());
        if (entfernt) QVERIFY(QFile::remove(datei(hausdatei)));
        else schreiben(hausdatei, QByteArray());
        QCOMPARE(lauf(haus), QStringList{entfernt ? QStringLiteral("Buchungsdatei fehlt")
                                                  : QStringLiteral("Buchungsdatei beschädigt")});
        // No copy holds the bookings, and the box names none.
        const QString prompt = fakes().messageBox.shown.first().prompt;
        QVERIFY2(!prompt.contains(QStringLiteral("Sicherheitskopie enthält")), qPrintable(prompt));
        QVERIFY2(!prompt.contains(QStringLiteral("aufbewahrt")), qPrintable(prompt));
        for (int n = 1; n <= 2; ++n) {
            QCOMPARE(lauf(haus), QStringList());
            QCOMPARE(buchungsdatei::anzahl(datei(hausdatei)), 0);
        }
        QCOMPARE(lesen(QStringLiteral("Haus.dat")), altbuchungen);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // An older backup loaded over the data folder is one loss: one box, naming the folder of most bookings.
    void anOlderBackupLoadedIsToldOnceByItsNewestCopy()
    {
        const QMap<QString, QByteArray> sicherung = datendateien(daten());
        lauf(QStringLiteral("Haus"), [&] { ausgabeSpeichern(); });
        lauf(QStringLiteral("Haus"), [&] { ausgabeSpeichern(); });
        const QByteArray neueste = lesen(hausdatei);
        for (auto it = sicherung.cbegin(); it != sicherung.cend(); ++it) schreiben(it.key(), it.value());
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList{QStringLiteral("Weniger Buchungen")});
        const auto [ordner, zahl] = genannt();
        QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), neueste);
        QCOMPARE(zahl, QStringLiteral("%1 Buchungen").arg(neueste.size() / Buchungssatz::länge));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
    }

    // The program's own acts set nothing aside and show no box: a book deleted whose file was gone from
    // outside, a book deleted and made anew under its name in one run, a new book under the name of
    // a book deleted in an earlier run, and a book whose delete stopped half-way (a file that could not
    // be deleted, as a kill leaves it) taken back under its name: the booking file the delete removed is
    // made anew, empty, and no box names it as missing.
    // Every write into a booking file judges a change from outside first: a file removed during the run
    // and made anew by the overview's fill after a period switch, or by the save itself, keeps its
    // bookings aside before the copies follow, and its next opening tells them.
    void aFileRemovedDuringTheRunIsKeptBeforeTheProgramWritesIt_data()
    {
        QTest::addColumn<bool>("zeitraumWechseln");
        QTest::newRow("period switched, then a booking saved") << true;
        QTest::newRow("a booking saved") << false;
    }
    void aFileRemovedDuringTheRunIsKeptBeforeTheProgramWritesIt()
    {
        QFETCH(bool, zeitraumWechseln);
        const QByteArray vorher = lesen(hausdatei);
        const qint64 buchungen = kopienschutz::buchungenZählen(datei(hausdatei));
        QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                     QVERIFY(QFile::remove(datei(hausdatei)));
                     Form1& haupt = platform::fenster<Form1>();
                     if (zeitraumWechseln) {
                         haupt.Combo3.setListIndex(3);
                         QVERIFY(haupt.Combo3.Text().startsWith(QStringLiteral("Zeitraum: Jahr ")));
                     }
                     ausgabeSpeichern();
                 }),
                 QStringList());
        QCOMPARE(buchungsdatei::anzahl(datei(hausdatei)), 1);
        QCOMPARE(lauf(QStringLiteral("Haus")).size(), 1);
        const auto [ordner, zahl] = genannt();
        QCOMPARE(dateiLesen(ordner + QLatin1Char('/') + hausdatei), vorher);
        QCOMPARE(zahl, QStringLiteral("%1 Buchungen").arg(buchungen));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
    }

    // A booking saved and lost from outside in the same run lies in no copy: its loss is told once at the next
    // opening all the same, in the box that opening shows; the book renamed first (its file gone), at the
    // renamed book's, never at a new book's under the former name.
    void aBookingLostInTheRunItWasSavedInIsTold_data()
    {
        QTest::addColumn<bool>("beschädigen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("neuesBuch"); // the booking imported into a new book of that name instead
        QTest::addColumn<bool>("umbenennen");
        QTest::addColumn<bool>("notizenWeg"); // the program's notes removed from outside after the save
        QTest::newRow("the file put back as it was before the save")
            << false << QStringLiteral("Buchungsdatei verändert") << QString() << false << false;
        QTest::newRow("the program's notes removed, then the file put back as it was before the save")
            << false << QStringLiteral("Buchungsdatei verändert") << QString() << false << true;
        QTest::newRow("the saved booking zeroed")
            << true << QStringLiteral("Buchungsdatei beschädigt") << QString() << false << false;
        QTest::newRow("a new book's import, its file then removed")
            << false << QStringLiteral("Buchungsdatei fehlt") << QStringLiteral("Garten") << false << false;
        QTest::newRow("the file removed, the book renamed, a new book under its name")
            << false << QStringLiteral("Buchungsdatei fehlt") << QString() << true << false;
    }
    void aBookingLostInTheRunItWasSavedInIsTold()
    {
        QFETCH(bool, beschädigen);
        QFETCH(QString, titel);
        QFETCH(bool, umbenennen);
        QFETCH(QString, neuesBuch);
        QFETCH(bool, notizenWeg);
        if (!neuesBuch.isEmpty()) {
            QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                         schreiben(QStringLiteral("import.csv"), "1;01.04.2024;Miete;Girokonto;;;;;;;\"12,50\"\r\n");
                         fakes().modal.onModal<Form14>([&](Form14& fenster) {
                             fenster.Option3.setValue(true);
                             fakes().messageBox.setNextInput(neuesBuch);
                             fakes().fileDialogs.setNextPath(datei(QStringLiteral("import.csv")));
                             fenster.vbu1.click();
                         });
                         platform::fenster<Form1>().mnuimport2.action()->trigger();
                         QCOMPARE(zustand().buchname, neuesBuch);
                         QVERIFY(QFile::remove(datei(neuesBuch + QStringLiteral("_db.dat"))));
                     }),
                     (QStringList{"Neues Haushaltsbuch", "Listen", "Import"}));
            QCOMPARE(lauf(neuesBuch), QStringList{titel});
            QVERIFY2(buch->fakes.messageBox.shown.last().prompt.contains(
                         QStringLiteral("Eine Buchung, die das Programm gespeichert hatte, fehlt der Buchungsdatei")),
                     qPrintable(buch->fakes.messageBox.shown.last().prompt));
            return;
        }
        const QByteArray vorher = lesen(hausdatei);
        QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                     ausgabeSpeichern();
                     const QByteArray nachher = lesen(hausdatei);
                     QCOMPARE(nachher.size(), vorher.size() + Buchungssatz::länge);
                     if (notizenWeg) QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
                     if (umbenennen) {
                         QVERIFY(QFile::remove(datei(hausdatei)));
                         inDerBuchlisteÖffnen(QStringLiteral("_Beispiel_"));
                         return;
                     }
                     schreiben(hausdatei, beschädigen ? vorher + QByteArray(Buchungssatz::länge, '\0') : vorher);
                 }),
                 QStringList());
        if (umbenennen) {
            lauf(QStringLiteral("_Beispiel_"), [&] {
                inDerBuchliste(QStringLiteral("Haus"), false, {QStringLiteral("Garten")});
                fakes().messageBox.setNextInput(QStringLiteral("Haus"));
                fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
                fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
                platform::fenster<Form1>().mnuneu.action()->trigger();
                QCOMPARE(zustand().buchname, QStringLiteral("Haus"));
            });
            QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
            QCOMPARE(lauf(QStringLiteral("Garten")), QStringList{titel});
            QVERIFY2(buch->fakes.messageBox.shown.last().prompt.contains(
                         QStringLiteral("Eine Buchung, die das Programm gespeichert hatte, fehlt der Buchungsdatei")),
                     qPrintable(buch->fakes.messageBox.shown.last().prompt));
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            return;
        }
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList{titel});
        QVERIFY2(buch->fakes.messageBox.shown.last().prompt.contains(
                     QStringLiteral("Eine Buchung, die das Programm gespeichert hatte, fehlt der Buchungsdatei")),
                 qPrintable(buch->fakes.messageBox.shown.last().prompt));
        if (!beschädigen) QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
    }

    // The automatic backup, where it is the only whole copy left, is kept aside before it follows a file
    // cut or damaged from outside, and the loss is told.
    void theAutomaticBackupIsKeptBeforeItFollowsALoss_data()
    {
        QTest::addColumn<bool>("nullen");
        QTest::newRow("cut") << false;
        QTest::newRow("zeroed from the third booking on") << true;
    }
    void theAutomaticBackupIsKeptBeforeItFollowsALoss()
    {
        QFETCH(bool, nullen);
        const QString sicherung = ordner().filePath(QStringLiteral("sicherung"));
        QVERIFY(QDir().mkpath(sicherung));
        const auto mitSicherung = [&] {
            zustand().autosicherung = 1;
            zustand().sicherungsordner = sicherung;
        };
        const QByteArray ganz = lesen(hausdatei);
        QCOMPARE(lauf(QStringLiteral("Haus"), mitSicherung), QStringList());
        QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + hausdatei), ganz);
        QVERIFY(QDir(datei(QStringLiteral("start"))).removeRecursively());
        QVERIFY(QDir(datei(QStringLiteral("ende"))).removeRecursively());
        const QByteArray rest = abgeschnitten(ganz, 2);
        schreiben(hausdatei, nullen ? rest + QByteArray(ganz.size() - rest.size(), '\0') : rest);
        // Kept at that run's start, where the backup is found holding what the file lost, or at its exit at the
        // latest; told at that opening or the next.
        QStringList texte;
        const auto texteNehmen = [&] {
            for (const auto& box : buch->fakes.messageBox.shown) texte << box.prompt;
        };
        lauf(QStringLiteral("Haus"), [&] {
            mitSicherung();
            ausgabeSpeichern();
        });
        texteNehmen();
        lauf(QStringLiteral("Haus"));
        texteNehmen();
        QStringList ganzKept;
        for (const QString& o : aufbewahrtFür(QStringLiteral("Haus")))
            if (dateiLesen(o + QLatin1Char('/') + hausdatei) == ganz) ganzKept << o;
        QCOMPARE(ganzKept.size(), 1);
        QVERIFY(!texte.filter(QDir::toNativeSeparators(ganzKept.first())).isEmpty());
        // A damaged file is told at every opening; a loss alone once.
        if (!nullen) QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
    }

    void theProgramsOwnActsKeepNothingAside_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("deleted after its file was removed from outside") << "goneThenDeleted";
        QTest::newRow("deleted and made anew in one run") << "sameRun";
        QTest::newRow("made anew a run after its deletion") << "nextRun";
        QTest::newRow("deleted in part, taken back in one run") << "partSameRun";
        QTest::newRow("deleted in part, taken back a run later") << "partNextRun";
    }
    void theProgramsOwnActsKeepNothingAside()
    {
        QFETCH(QString, fall);
        const QString urlaub = QStringLiteral("Urlaub");
        buchNebenHausAnlegen(urlaub, buchungsdateiBytes(112));
        const bool inTeilen = fall.startsWith(QLatin1String("part"));
        const QString hindernis = datei(QStringLiteral("Urlaubk_e.dat"));
        const auto neuAnlegen = [&] {
            fakes().messageBox.shown.clear();
            fakes().messageBox.setNextInput(urlaub);
            // A book taken back with its settings is not asked what it takes over.
            if (!inTeilen) fakes().messageBox.setNextAnswer(platform::vbYes);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(zustand().buchname, urlaub);
            QVERIFY2(!boxTitel().contains(QStringLiteral("Buchungsdatei fehlt")),
                     qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
        };
        // Removed from outside, the file's loss is kept at the start; deleting its book tells it no more.
        const bool wegVonAußen = fall == QLatin1String("goneThenDeleted");
        if (wegVonAußen) QVERIFY(QFile::remove(datei(QStringLiteral("Urlaub_db.dat"))));
        if (inTeilen) {
            QVERIFY(QFile::remove(hindernis));
            QVERIFY(QDir().mkdir(hindernis));
        }
        QVERIFY(starten());
        inDerBuchliste(urlaub, true, {QStringLiteral("JA")});
        if (inTeilen) {
            QCOMPARE(boxTitel().last(), QStringLiteral("Haushaltsbuch löschen"));
            QVERIFY(!QFileInfo::exists(datei(QStringLiteral("Urlaub_db.dat"))));
            QVERIFY(QFileInfo::exists(datei(QStringLiteral("Urlaubopt1.dat"))));
            QVERIFY(QDir().rmdir(hindernis)); // as the box advises
        }
        const bool einLauf = fall == QLatin1String("sameRun") || fall == QLatin1String("partSameRun");
        if (einLauf) neuAnlegen();
        beenden();
        if (!einLauf) {
            QVERIFY(starten());
            neuAnlegen();
            beenden();
        }
        for (int n = 1; n <= 2; ++n) QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(aufbewahrteOrdner().size(), wegVonAußen ? 1 : 0);
        QCOMPARE(buchungsdatei::anzahl(datei(QStringLiteral("Urlaub_db.dat"))), 0);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A loss not told yet, then the data moved into the program folder with the options' switch: the book's
    // next opening at the new place tells it once, naming a kept folder there that holds the bookings, and
    // what the program left came along, so nothing else raises an alarm.
    void anUntoldLossIsToldAtTheDataFoldersNewPlace()
    {
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        schreiben(urlaubdatei, abgeschnitten(ganz, 100));
        const QString programm = ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch"));
        QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                     fakes().modal.onModal<Form5>([](Form5& f) {
                         f.Check9.setValue(1);
                         f.VBUSoftButton1.click();
                     });
                     platform::fenster<Form1>().mnuoptionen_Click();
                     QCOMPARE(zustand().datenpfad, programm);
                 }),
                 QStringList());
        QVERIFY(!QFileInfo::exists(datei(urlaubdatei)));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QCOMPARE(zustand().datenpfad, programm);
        QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Weniger Buchungen")});
        const QString kopie = genannt().first;
        QVERIFY2(isSameOrInsideFolder(kopie, programm + QStringLiteral("/aufbewahrt")), qPrintable(kopie));
        QCOMPARE(dateiLesen(kopie + QLatin1Char('/') + urlaubdatei), ganz);
        QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A book deleted or renamed in the program, and a new book made under its name in the same run, the next
    // one, or while the automatic backup cannot be written: from the exit on, the new book's files are the
    // program's own. Its settings removed from outside in a later run keep their copies at the exit and in
    // the automatic backup, and no mark of the removal stays behind.
    void aNameTheProgramRemovedIsItsOwnAgainOnceWritten_data()
    {
        QTest::addColumn<bool>("löschen");
        QTest::addColumn<QString>("wann");
        for (const bool löschen : {true, false})
            for (const char* wann : {"sameRun", "nextRun", "backupAway"})
                QTest::addRow("%s, %s", löschen ? "deleted" : "renamed", wann) << löschen << QString::fromLatin1(wann);
    }
    void aNameTheProgramRemovedIsItsOwnAgainOnceWritten()
    {
        QFETCH(bool, löschen);
        QFETCH(QString, wann);
        const QString urlaub = QStringLiteral("Urlaub"), einstellungen = QStringLiteral("Urlaubopt1.dat");
        const QString sicherung = ordner().filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(sicherung));
        einstellungenÄndern(QStringLiteral("Haus"), [&](GemeinsamerZustand& z) {
            z.autosicherung = 1;
            z.sicherungsordner = sicherung;
        });
        buchNebenHausAnlegen(urlaub, buchungsdateiBytes(7));
        const bool weg = wann == QLatin1String("backupAway");
        // The backup folder unreachable at the exits until the new book is made (its box told at each).
        if (weg) QVERIFY(QDir().rename(sicherung, sicherung + QStringLiteral("-weg")));
        QVERIFY(starten());
        inDerBuchliste(urlaub, löschen, {löschen ? QStringLiteral("JA") : QStringLiteral("Reise")});
        if (wann != QLatin1String("sameRun")) {
            beenden();
            QVERIFY(starten());
        }
        fakes().messageBox.setNextInput(urlaub);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, urlaub);
        inDerBuchlisteÖffnen(QStringLiteral("Haus"));
        beenden();
        const QByteArray neu = lesen(einstellungen);
        QCOMPARE(lesen(QStringLiteral("ende/") + einstellungen), neu);
        if (!weg) QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + einstellungen), neu);

        QVERIFY(QFile::remove(datei(einstellungen)));
        if (weg) QVERIFY(QDir().rename(sicherung + QStringLiteral("-weg"), sicherung));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QCOMPARE(lesen(QStringLiteral("ende/") + einstellungen), neu);
        if (!weg) QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + einstellungen), neu);
        const QByteArray notiert = lesen(QStringLiteral("hinterlassen.txt"));
        QVERIFY2(!notiert.contains("\tentfernt") && !notiert.contains("\tgeloescht"), notiert.constData());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A deleted book's kept folder loaded with the restore program: the book is back in the list with the
    // bookings the folder holds, and its openings tell nothing.
    void aDeletedBooksKeptFolderLoadedBringsTheBookBack()
    {
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray ganz = buchungsdateiBytes(112);
        buchNebenHausAnlegen(urlaub, ganz);
        schreiben(urlaubdatei, abgeschnitten(ganz, 100));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
        const QString ordner = aufbewahrtFür(urlaub).first();
        QVERIFY(starten());
        inDerBuchliste(urlaub, true, {QStringLiteral("JA")});
        beenden();
        QVERIFY(!QFileInfo::exists(datei(urlaubdatei)));
        const Sicherheitskopie::Ladung ladung = Sicherheitskopie::sicherheitskopieLaden(ordner, daten());
        QVERIFY(ladung.geladen());
        QCOMPARE(ladung.aufbewahrtesBuch, urlaub);
        QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(lesen(urlaubdatei), ganz);
        QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The program's notes removed from outside during a run: a rename takes the book's booking file along as
    // it lies, so a new book under the former name keeps nothing aside from the copies of what it took along.
    // A booking file gone from outside as well is kept aside for the renamed book, and told at its opening.
    // A book deleted then leaves its copies to a new book under its name as what the user deleted.
    // That folder removed from outside after the rename, with no new book under the former name, the copies
    // under that name are its last holders: the exit keeps them again for the renamed book.
    void aBookRenamedAfterTheNotesWereRemovedTakesItsBookingsAlong_data()
    {
        QTest::addColumn<bool>("dateiWeg");
        QTest::addColumn<bool>("löschen");
        QTest::addColumn<bool>("ordnerWeg");
        QTest::newRow("its booking file there") << false << false << false;
        QTest::newRow("its booking file gone from outside") << true << false << false;
        QTest::newRow("its booking file gone, its kept folder removed, no new book") << true << false << true;
        QTest::newRow("deleted, its booking file there") << false << true << false;
    }
    void aBookRenamedAfterTheNotesWereRemovedTakesItsBookingsAlong()
    {
        QFETCH(bool, dateiWeg);
        QFETCH(bool, löschen);
        QFETCH(bool, ordnerWeg);
        const QString urlaub = QStringLiteral("Urlaub"), reise = QStringLiteral("Reise");
        const QByteArray buchungen = buchungsdateiBytes(7);
        buchNebenHausAnlegen(urlaub, buchungen);
        QVERIFY(starten());
        if (dateiWeg) QVERIFY(QFile::remove(datei(urlaub + QStringLiteral("_db.dat"))));
        QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
        inDerBuchliste(urlaub, löschen, {löschen ? QStringLiteral("JA") : reise});
        if (ordnerWeg) {
            QCOMPARE(aufbewahrtFür(reise).size(), 1);
            QVERIFY(QDir(aufbewahrtFür(reise).first()).removeRecursively());
        }
        if (!ordnerWeg) {
            fakes().messageBox.setNextInput(urlaub);
            fakes().messageBox.setNextAnswer(platform::vbYes);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(zustand().buchname, urlaub);
        }
        beenden();
        QCOMPARE(aufbewahrtFür(urlaub), QStringList());
        if (löschen) {
            QCOMPARE(aufbewahrteOrdner(), QStringList());
            QCOMPARE(lauf(urlaub), QStringList());
            QCOMPARE(fakes().messageBox.unexpected, QStringList());
            return;
        }
        QCOMPARE(aufbewahrteOrdner(), aufbewahrtFür(reise));
        QCOMPARE(aufbewahrtFür(reise).size(), dateiWeg ? 1 : 0);
        if (!ordnerWeg) QCOMPARE(lauf(urlaub), QStringList());
        if (dateiWeg) {
            QCOMPARE(lauf(reise), QStringList{QStringLiteral("Buchungsdatei fehlt")});
            QCOMPARE(dateiLesen(genannt().first + QStringLiteral("/Reise_db.dat")), buchungen);
        } else {
            QCOMPARE(lauf(reise), QStringList());
            QCOMPARE(lesen(reise + QStringLiteral("_db.dat")), buchungen);
        }
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A book renamed, then in the same run the program's notes removed and its booking file zeroed or removed
    // from outside: the snapshots' copies under the former name hold its only whole bookings. The exit keeps
    // them aside for the renamed book, and its next opening names that folder. So it does where the file was
    // removed before the start (kept and moved along with the rename), and the new book under the former
    // name, booked into, gets its file put back from outside as it was before the user's delete: it lost
    // nothing, and what the copies under its name hold lies in the renamed book's folder.
    void aBookRenamedBeforeItsNotesWereRemovedKeepsItsCopiesUnderTheFormerName_data()
    {
        QTest::addColumn<bool>("genullt");
        QTest::addColumn<bool>("neuesBuch"); // then a new book under the former name, in the same run
        QTest::addColumn<bool>("älterZurück");
        QTest::newRow("its booking file zeroed") << true << false << false;
        QTest::newRow("its booking file removed") << false << false << false;
        QTest::newRow("its booking file zeroed, a new book under the former name") << true << true << false;
        QTest::newRow("its booking file removed, a new book under the former name") << false << true << false;
        QTest::newRow("its booking file removed before, a new book under the former name, an older version put back")
            << false << true << true;
    }
    void aBookRenamedBeforeItsNotesWereRemovedKeepsItsCopiesUnderTheFormerName()
    {
        QFETCH(bool, genullt);
        QFETCH(bool, neuesBuch);
        QFETCH(bool, älterZurück);
        const QString urlaub = QStringLiteral("Urlaub"), reise = QStringLiteral("Reise");
        const QString urlaubdatei = urlaub + QStringLiteral("_db.dat"), reisedatei = reise + QStringLiteral("_db.dat");
        const QByteArray buchungen = buchungsdateiBytes(7);
        buchNebenHausAnlegen(urlaub, buchungen);
        if (älterZurück) QVERIFY(QFile::remove(datei(urlaubdatei)));
        QVERIFY(starten());
        inDerBuchliste(urlaub, false, {reise});
        if (älterZurück) {
            // Booked into, the new book takes the open book's settings and accounts.
            fakes().messageBox.setNextInput(urlaub);
            fakes().messageBox.setNextAnswer(platform::vbYes);
            platform::fenster<Form1>().mnuneu.action()->trigger();
            QCOMPARE(zustand().buchname, urlaub);
            ausgabeSpeichern();
            const QByteArray älter = lesen(urlaubdatei);
            buchungLöschen(1);
            QVERIFY(lesen(urlaubdatei) != älter);
            schreiben(urlaubdatei, älter);
        } else {
            QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
            if (genullt)
                schreiben(reisedatei, buchungen.first(300) + QByteArray(buchungen.size() - 300, '\0'));
            else
                QVERIFY(QFile::remove(datei(reisedatei)));
        }
        // The new book's write is no delete of what the former name's copies hold, nor a loss of its own.
        if (neuesBuch && !älterZurück) neuesBuchAnlegen(urlaub);
        beenden();
        QCOMPARE(aufbewahrtFür(urlaub), QStringList());
        QCOMPARE(aufbewahrtFür(reise).size(), 1);
        // The loss is the renamed book's to tell, not the new one's.
        if (neuesBuch) QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(lauf(reise).size(), 1);
        QCOMPARE(dateiLesen(genannt().first + QLatin1Char('/') + reisedatei), buchungen);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // A booking saved, cut from outside before any copy held it, the book saved into again, then deleted and
    // made anew in the same run: its copies hold what the deleted book held, the user's to delete. The new book
    // gets nothing kept and no box.
    void aBookDeletedAfterALossNoCopyHeldLeavesNothingToTheNewBookUnderItsName()
    {
        const QString haus = QStringLiteral("Haus"), hausdatei = QStringLiteral("Haus_db.dat");
        QVERIFY(starten());
        beenden();
        QVERIFY(starten());
        QCOMPARE(zustand().buchname, haus);
        ausgabeSpeichern();
        schreiben(hausdatei, lesen(hausdatei).chopped(Buchungssatz::länge - 145));
        ausgabeSpeichern();
        neuesBuchAnlegen(QStringLiteral("Garten"));
        inDerBuchliste(haus, true, {QStringLiteral("JA")});
        QCOMPARE(boxTitel(), (QStringList{"Warnung", "Haushaltsbuch löschen"}));
        neuesBuchAnlegen(haus);
        beenden();
        QCOMPARE(aufbewahrtFür(haus), QStringList());
        QCOMPARE(lauf(haus), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The program's notes removed and a book's booking file emptied from outside in one run: the exit keeps its
    // copy, and the book's next opening tells that loss in one box, not once more after the start judged the file.
    void anEmptiedFileWithoutNotesIsToldInOneBox()
    {
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QByteArray buchungen = buchungsdateiBytes(7);
        buchNebenHausAnlegen(urlaub, buchungen);
        QCOMPARE(lauf(QStringLiteral("Haus"), [&] {
                     QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt"))));
                     schreiben(urlaubdatei, QByteArray());
                 }),
                 QStringList());
        QCOMPARE(aufbewahrtFür(urlaub).size(), 1);
        // Opened by the start, whose judgement of the book's files follows the box.
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {urlaub, {"_Beispiel_", "Haus", urlaub}});
        QCOMPARE(lauf(urlaub), QStringList{QStringLiteral("Buchungsdatei beschädigt")});
        QCOMPARE(QDir::fromNativeSeparators(aufbewahrtIn(fakes().messageBox.shown.first().prompt)),
                 aufbewahrtFür(urlaub).first());
        QCOMPARE(dateiLesen(aufbewahrtFür(urlaub).first() + QLatin1Char('/') + urlaubdatei), buchungen);
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The program's notes removed from outside, before a start or during a run: the start, or the exit, takes
    // the booking file as it finds it for what the program left, so the next start finds it as left.
    void aFileWhoseNotesWereRemovedIsTakenAsLeft_data()
    {
        QTest::addColumn<bool>("währendDesLaufs");
        QTest::newRow("before the start") << false;
        QTest::newRow("during the run") << true;
    }
    void aFileWhoseNotesWereRemovedIsTakenAsLeft()
    {
        QFETCH(bool, währendDesLaufs);
        alsGespeichertSchreiben(hausdatei, buchungsdateiBytes(9));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        const auto entfernen = [&] { QVERIFY(QFile::remove(datei(QStringLiteral("hinterlassen.txt")))); };
        if (!währendDesLaufs) entfernen();
        QCOMPARE(lauf(QStringLiteral("Haus"), währendDesLaufs ? std::function<void()>(entfernen) : nullptr),
                 QStringList());
        const std::optional<hinterlassen::Eintrag> eintrag = hinterlassen::eintrag(daten(), hausdatei);
        QVERIFY(eintrag);
        QVERIFY(eintrag->hinterlassen == hinterlassen::standVon(datei(hausdatei)));
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QCOMPARE(aufbewahrteOrdner(), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }

    // The automatic backup holds a book's booking file, then the book is deleted or renamed and exits
    // without the backup leave no copy of it in start/ or ende/: the backup's copy holds what the user
    // deleted or took along. A new book under its name sets nothing aside from that copy, neither where a
    // change from outside is judged before a save nor at the exit that replaces it.
    void theBackupsCopyOfARemovedBookIsNoLossOfANewBookUnderItsName_data()
    {
        QTest::addColumn<bool>("löschen");
        QTest::addColumn<bool>("vonAußen");
        QTest::newRow("deleted") << true << false;
        QTest::newRow("renamed") << false << false;
        QTest::newRow("renamed, the new book's file changed from outside") << false << true;
    }
    void theBackupsCopyOfARemovedBookIsNoLossOfANewBookUnderItsName()
    {
        QFETCH(bool, löschen);
        QFETCH(bool, vonAußen);
        const QString urlaub = QStringLiteral("Urlaub"), urlaubdatei = QStringLiteral("Urlaub_db.dat");
        const QString sicherung = ordner().filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(sicherung));
        const auto mitSicherung = [&] {
            zustand().autosicherung = 1;
            zustand().sicherungsordner = sicherung;
        };
        buchNebenHausAnlegen(urlaub, buchungsdateiBytes(7));
        QCOMPARE(lauf(QStringLiteral("Haus"), mitSicherung), QStringList());
        QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + urlaubdatei), lesen(urlaubdatei));
        QVERIFY(starten());
        inDerBuchliste(urlaub, löschen, {löschen ? QStringLiteral("JA") : QStringLiteral("Reise")});
        beenden();
        QCOMPARE(lauf(QStringLiteral("Haus")), QStringList());
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("start/") + urlaubdatei)));
        QVERIFY(!QFileInfo::exists(datei(QStringLiteral("ende/") + urlaubdatei)));

        QVERIFY(starten());
        fakes().messageBox.setNextInput(urlaub);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        platform::fenster<Form1>().mnuneu.action()->trigger();
        QCOMPARE(zustand().buchname, urlaub);
        ausgabeSpeichern();
        // Bookings added from outside lose nothing.
        if (vonAußen) schreiben(urlaubdatei, lesen(urlaubdatei) + buchungsdateiBytes(2));
        ausgabeSpeichern();
        mitSicherung();
        beenden();
        QCOMPARE(aufbewahrteOrdner(), QStringList());
        QCOMPARE(dateiLesen(sicherung + QLatin1Char('/') + urlaubdatei), lesen(urlaubdatei));
        QCOMPARE(lauf(urlaub), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
    }
};

QTEST_MAIN(DamagedBookTest)
#include "test_damaged_book.moc"
