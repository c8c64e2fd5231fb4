// The fixed-format import window (into the open book and into a new one) and
// pasting copied bookings into the month on display.

#include "common/account_queries.h"
#include "common/settings_file.h"
#include "entry/entry_window_fixture.h"
#include "exchange/export_file.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_text.h"
#include "exchange/fixed_import_window.h"
#include "startup/book_list.h"
#include "support/bookings.h"
#include "support/full_disk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace {
// The room on disk an import of two bookings into a new book without lists takes.
constexpr int importplatz = 4 * 4096;
// While set, the append journal's removal fails as on a folder that refuses it.
bool journalBleibt = false;
} // namespace

// Replaces the C library's unlink for the whole test process. The real function is looked up once
// through dlsym(RTLD_NEXT, ...) and used for every path, except while journalBleibt is set and the
// path ends in ".anhang.journal". That call fails with errno EACCES, as removal does in a folder
// that refuses it.
extern "C" int unlink(const char* pfad) noexcept
{
    static const auto echt = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    if (journalBleibt && QByteArray(pfad).endsWith(".anhang.journal")) {
        errno = EACCES;
        return -1;
    }
    return echt(pfad);
}

using platform::entladen;
using platform::fenster;
using platform::formgeladen;

// init builds an EntryWindow on 2 April 2024 with a book list in the data folder; the accessors
// below reach its fake services, its data folder and its main window.
class FixedImportWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    FakeServices& fakes() { return w->buch->fakes; }
    TestDataFolder& ordner() { return w->buch->ordner; }
    // f() is the main window the menu handlers run on; every test calls its items through it.
    Form1& f() { return *w->f; }

    // Two bookings exported with ";" into the data folder.
    QString exportdatei()
    {
        // Writes an expense and a transfer from April 2024 as the booking file, then exports them
        // with ';' into export.csv in the data folder; the import tests compare the records they
        // add against these two.
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2024, 4, 1))
                .kategorie(QStringLiteral("Miete"))
                .konto1(QStringLiteral("Girokonto"))
                .cent(1250),
            buchung(Transfer, QDate(2024, 4, 2))
                .konto1(QStringLiteral("Girokonto"))
                .konto2(QStringLiteral("Bargeld"))
                .cent(5000),
        });
        const QString pfad = ordner().filePath(QStringLiteral("export.csv"));
        ordner().write(QStringLiteral("export.csv"),
                       exportText(buchungsdatei::pfad(), ";", QStringLiteral("Kommentar"), QStringLiteral("Empfänger"),
                                  QLatin1Char(',')));
        return pfad;
    }
    // Runs "Öffnen" with the semicolon form, the given target answer and file.
    // True when the window stayed open after "Öffnen" (it is closed with "Abbrechen" then).
    bool importieren(const QString& ziel, const QString& datei)
    {
        // The handler runs once Form14 opens modally. The inputs and the path queued before the
        // click are used, in order, by the boxes and the file dialog the click opens.
        bool offen = false;
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            // Option3 is the semicolon form, as exporttrennung 3 selecting Option3 in
            // exportAndImportKeepEveryText shows.
            fenster.Option3.setValue(true);
            // ziel answers the book-name input: in these tests "X" imports into the open book,
            // while "Neu" creates a new book of that name.
            fakes().messageBox.setNextInput(ziel);
            fakes().fileDialogs.setNextPath(datei);
            fenster.vbu1.click();
            // The window still being visible after "Öffnen" means the import did not close it (for
            // example, a cancelled file dialog); "Abbrechen" then closes it, so that the modal
            // call returns.
            offen = fenster.isVisible();
            if (offen) fenster.vbu2.click();
        });
        f().mnuimport2_Click();
        return offen;
    }

private slots:
    void init()
    {
        w = std::make_unique<EntryWindow>(QDate(2024, 4, 2));
        // Book list with "Test" as current book and "Test" and "Alt" as books, as
        // ownExportIntoANewBookWithoutLists reads back.
        ordner().write(QStringLiteral("db.dat"), "Test\r\nTest\r\nAlt\r\n");
    }
    void cleanup()
    {
        // Form14 is unloaded if a test left it loaded, so the next test's modal call starts fresh.
        if (formgeladen<Form14>()) entladen<Form14>();
        w.reset();
    }

    void ownExportIntoTheOpenBook()
    {
        const QString datei = exportdatei();
        importieren(QStringLiteral("X"), datei);
        // The two records from exportdatei plus the two imported give 4. Record 3 is the copy of
        // record 1, and record 4 is the copy of the transfer with "Bargeld".
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 4);
        const Buchungssatz alt = buchungsdatei::lesen(w->pfad(), 1), neu = buchungsdatei::lesen(w->pfad(), 3);
        QCOMPARE(neu.art, alt.art);
        QCOMPARE(neu.datum, alt.datum);
        QCOMPARE(neu.kategorie, alt.kategorie);
        QCOMPARE(neu.konto1, alt.konto1);
        QCOMPARE(neu.betrag, alt.betrag);
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 4).konto2.text(), QStringLiteral("Bargeld"));
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Ihre Datensätze wurden erfolgreich in das Haushaltsbuch übernommen."));
        QCOMPARE(fakes().fileDialogs.calls[0].title, QStringLiteral("Datei importieren"));
        QVERIFY(!fenster<Form14>().isVisible());
    }

    // Every text goes out through "Export" and comes back through the fixed-format
    // import unchanged, byte for byte, whichever separator the options chose; the
    // import assistant shows it in every column as it shows any cell (blanks trimmed).
    void exportAndImportKeepEveryText_data()
    {
        QTest::addColumn<int>("exporttrennung");
        QTest::addColumn<QString>("text");
        // 23 texts with quotes, both separators, a tab, formula-like first characters,
        // apostrophes, blanks at the edges and non-ASCII letters; each is tried with all three
        // separators, which gives 69 rows.
        const char* texte[] = {
            "12\" Pizza",       "\"Zitat\"",          "\"",               "x\"",         "Brot, Butter; K\u00e4se",
            ",",                ";",                  "Tab\tinnen",       "=SUMME(A1:A9)", "+49 170 1234",
            "-5 % Rabatt",      "@Anna",              "'=1+1",            "''@x",        "'s L\u00e4dchen",
            "  zwei Blanks",    "Gr\u00f6\u00dfe \u20ac \u00bd \u00df", "Art", "\u00c4rger \"\u00fcber\", -1",
            "\tTab vorn",       "Tab hinten\t",      "\t=SUMME(A1)",    " \"Blank\" vorn",
        };
        // Index 0 stays unused, because trennung counts from 1.
        const char* namen[] = {"", "Tab", "Komma", "Semikolon"};
        for (int trennung = 1; trennung <= 3; ++trennung)
            for (const char* text : texte)
                QTest::addRow("%s: %s", namen[trennung], text) << trennung << QString::fromUtf8(text);
    }
    void exportAndImportKeepEveryText()
    {
        QFETCH(int, exporttrennung);
        QFETCH(QString, text);
        // The expense carries the text in every text field; the transfer carries it in the fields
        // a transfer keeps.
        const QList<Buchungssatz> sätze = {
            buchung(Ausgabe, QDate(2024, 4, 1))
                .kategorie(text)
                .konto1(text)
                .stichwort(text)
                .zusatzfeld1(text)
                .zusatzfeld2(text)
                .person(text)
                .luxusklasse(QStringLiteral("2"))
                .cent(1250),
            buchung(Transfer, QDate(2024, 4, 2)).konto1(text).konto2(text).stichwort(text).cent(5000),
        };
        buchungsdateiSchreiben(sätze);
        // The export's separator comes from this setting, and the import below picks the matching
        // option.
        zustand().exporttrennung = exporttrennung;
        zustand().tippsanzeigen = 0;
        const QString datei = ordner().filePath(QStringLiteral("export.csv"));
        fakes().fileDialogs.setNextPath(datei);
        f().mnuexport_Click();

        // The option follows the setting: 1 picks Option1, 2 picks Option2, 3 picks Option3.
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            (exporttrennung == 1 ? fenster.Option1 : exporttrennung == 2 ? fenster.Option2 : fenster.Option3)
                .setValue(true);
            fakes().messageBox.setNextInput(QStringLiteral("X"));
            fakes().fileDialogs.setNextPath(datei);
            fenster.vbu1.click();
        });
        f().mnuimport2_Click();
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Ihre Datensätze wurden erfolgreich in das Haushaltsbuch übernommen."));
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 4);
        for (int i = 0; i < 2; ++i) {
            const Buchungssatz alt = buchungsdatei::lesen(w->pfad(), i + 1);
            const Buchungssatz neu = buchungsdatei::lesen(w->pfad(), i + 3);
            QCOMPARE(neu.art, alt.art);
            QCOMPARE(neu.datum, alt.datum);
            QCOMPARE(neu.betrag, alt.betrag);
            // The fields are compared as stored bytes, so any character lost, added or re-encoded
            // on the way fails the check.
            QCOMPARE(neu.kategorie.bytes(), alt.kategorie.bytes());
            QCOMPARE(neu.konto1.bytes(), alt.konto1.bytes());
            QCOMPARE(neu.konto2.bytes(), alt.konto2.bytes());
            QCOMPARE(neu.stichwort.bytes(), alt.stichwort.bytes());
            QCOMPARE(neu.zusatzfeld1.bytes(), alt.zusatzfeld1.bytes());
            QCOMPARE(neu.zusatzfeld2.bytes(), alt.zusatzfeld2.bytes());
            QCOMPARE(neu.person.bytes(), alt.person.bytes());
        }
        // Only the expense's luxury class is checked, and it keeps "2".
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 3).luxusklasse.text(), QStringLiteral("2"));

        // The same file through "Diverse Formate": each text column chosen for the keyword in turn.
        fakes().fileDialogs.setNextPath(datei);
        // The same export file is opened in the import assistant, Form27.
        f().mnuimport1_Click();
        QVERIFY(formgeladen<Form27>());
        f().Timer6_Timer();
        Form27& assistent = fenster<Form27>();
        // The assistant shows a cell with the blanks at its edges removed, so the expectation is
        // trimmed the same way.
        const QString angezeigt = importtext::ohneRandblanks(text);
        // Columns: 2 Kategorie, 3 Konto1, 4 Konto2, 5 Stichwort, 6 and 7 the extra fields, 8 Person.
        for (int spalte : {2, 3, 5, 6, 7, 8}) {
            // Choosing file column spalte in Combo1[6] must show the text at row 7, column 2 of
            // tab1 for every column that carries it.
            assistent.Combo1[6].setListIndex(spalte);
            QCOMPARE(assistent.tab1.TextMatrix(7, 2), angezeigt);
        }
        assistent.VBUSoftButton7.click(); // "Weiter"
        // After "Weiter" and ">>" the transfer is shown; only the columns a transfer fills are
        // tried.
        assistent.VBUSoftButton2.click(); // ">>": the transfer
        for (int spalte : {3, 4, 5}) {
            assistent.Combo1[6].setListIndex(spalte);
            QCOMPARE(assistent.tab1.TextMatrix(7, 2), angezeigt);
        }
        assistent.profilnichtspeichern = 1;
        entladen<Form27>();
    }

    void ownExportIntoANewBookWithoutLists()
    {
        const QString datei = exportdatei();
        // The open book's account is shown before the import, so the loop below proves the new
        // book cleared it.
        QVERIFY(!f().Text6[0].Text().isEmpty()); // the open book's account is shown
        // "No" in the "Listen" box makes a new book without the open book's lists.
        fakes().messageBox.setNextAnswer(platform::vbNo); // "Listen"
        importieren(QStringLiteral("Neu"), datei);
        QCOMPARE(zustand().buchname, QStringLiteral("Neu"));
        // A book without accounts shows none, not the previous book's.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(f().kontocombo[k].ListCount(), 0);
            QCOMPARE(f().Text6[k].Text(), QString());
        }
        // The new book's files carry its name as a prefix: two records of bookings, two list files
        // left empty and a settings file.
        QCOMPARE(buchungsdatei::anzahl(ordner().filePath(QStringLiteral("Neu_db.dat"))), 2);
        QCOMPARE(ordner().read(QStringLiteral("Neuk_a.dat")), QByteArray());
        QCOMPARE(ordner().read(QStringLiteral("Neust.dat")), QByteArray());
        // neueBuchoptionen writes 233 lines (see the other test file); the file has 237 because it
        // is completed on reading.
        QCOMPARE(ordner().read(QStringLiteral("Neuopt1.dat")).count("\r\n"), 237); // completed on reading
        QVERIFY(zustand().konten[1].isEmpty());
        const Buchliste liste = buchlisteLesen(buchlistePfad());
        QCOMPARE(liste.aktuell, QStringLiteral("Neu"));
        // "Neu" is added after "Test" and "Alt" and becomes the current book.
        QCOMPARE(liste.bücher, (QStringList{"Test", "Alt", "Neu"}));
        // shown[1] is the "Listen" box, after the name input at shown[0].
        QCOMPARE(fakes().messageBox.shown[1].title, QStringLiteral("Listen"));
    }

    // A booking file under the new name (a book the list lacks, or an import cut off
    // before) is a book lying there: its name is refused with a box naming it and the
    // way back, and nothing of it is written over or moved.
    void theNameOfABookLyingThereIsRefused()
    {
        // Doubling the open book's bookings makes any overwrite or truncation of Neu_db.dat
        // visible.
        const QByteArray liegend = buchungsdatei::inhalt(w->pfad());
        QVERIFY(ordner().write(QStringLiteral("Neu_db.dat"), liegend + liegend));
        QVERIFY(ordner().write(QStringLiteral("Neuk_a.dat"), "Haustiere\r\n"));
        const QByteArray liste = ordner().read(QStringLiteral("db.dat"));
        // "Neu" is refused, the second input is cancelled with an empty answer, and "Abbrechen"
        // closes the window.
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            fenster.Option3.setValue(true);
            fakes().messageBox.setNextInput(QStringLiteral("Neu"));
            fakes().messageBox.setNextInput(QString()); // cancel
            fenster.vbu1.click();
            fenster.vbu2.click();
        });
        f().mnuimport2_Click();
        QStringList titel;
        for (const auto& box : fakes().messageBox.shown) titel << box.title;
        // Three boxes: the name input, the refusal naming the book, and the second name input.
        QCOMPARE(titel, (QStringList{"Neues Haushaltsbuch", "Haushaltsbuch vorhanden", "Neues Haushaltsbuch"}));
        const QString meldung = fakes().messageBox.shown[1].prompt;
        QVERIFY2(meldung.contains(QStringLiteral("'Neu'")) && meldung.contains(QStringLiteral("Neues Haushaltsbuch")),
                 qPrintable(meldung));
        // No file dialog was opened, so no import file was even asked for.
        QVERIFY(fakes().fileDialogs.calls.isEmpty());
        QCOMPARE(zustand().buchname, QStringLiteral("Test"));
        QCOMPARE(ordner().read(QStringLiteral("Neu_db.dat")), liegend + liegend);
        QCOMPARE(ordner().read(QStringLiteral("Neuk_a.dat")), QByteArray("Haustiere\r\n"));
        QCOMPARE(ordner().read(QStringLiteral("db.dat")), liste);
        // Nothing was moved aside into a "verwaist" entry.
        QVERIFY(!ordner().exists(QStringLiteral("verwaist")));
    }

    // An import into a new book without the open book's lists that is complete when
    // the disk fills: the book opens on its settings, the box names the full disk,
    // and the import is reported done, so that nobody imports it a second time.
    void aCompleteImportIntoANewBookSaysSoOnAFullDisk()
    {
        // A 512 KiB disk; the test is skipped where one cannot be set up.
        VollerDatenträger platte(512 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        w.reset();
        // The window is rebuilt so that its data folder is on the small disk.
        w = std::make_unique<EntryWindow>(QDate(2024, 4, 2), platte.pfad());
        // A book list on the small disk with "Test" as current and only book, so "Neu" must be
        // added to it.
        buchlisteSchreiben(buchlistePfad(), {QStringLiteral("Test"), {QStringLiteral("Test")}});
        const QString datei = exportdatei(); // beside the small disk
        // While "Listen" is asked the disk fills, but for the room the import's files take.
        // The book list's old bytes keep their room through a second name, so that its
        // rewrite does not leave room behind for the settings' completion.
        const QString liste = platte.pfad() + QStringLiteral("/db.dat");
        // ::link returns 0 on success; the second name keeps the list's old blocks in use on the
        // same disk.
        QCOMPARE(::link(QFile::encodeName(liste).constData(), QFile::encodeName(liste + QStringLiteral(".alt")).constData()),
                 0);
        // Reserves importplatz bytes (4 * 4096 = 16384) before the disk fills, so that removing
        // the file later frees exactly that much.
        const QString reserve = platte.pfad() + QStringLiteral("/reserve");
        {
            QFile platz(reserve);
            QVERIFY(platz.open(QIODevice::WriteOnly));
            QCOMPARE(platz.write(QByteArray(importplatz, 'x')), qint64(importplatz));
        }
        // whileOpen runs while a box is shown. Only at the "Listen" box it fills the disk and
        // drops the reserve, leaving room for the import's files but none for completing the
        // settings.
        fakes().messageBox.whileOpen = [&] {
            if (fakes().messageBox.shown.last().title != QLatin1String("Listen")) return;
            platte.füllen();
            QFile::remove(reserve);
        };
        fakes().messageBox.setNextAnswer(platform::vbNo); // "Listen"
        importieren(QStringLiteral("Neu"), datei);
        // Cleared, so that later boxes in other code paths do not fill the disk again.
        fakes().messageBox.whileOpen = {};

        // No end of the process was asked for, and the main window is still loaded.
        QVERIFY(fakes().process.ends.isEmpty());
        QVERIFY(formgeladen<Form1>());
        QCOMPARE(zustand().buchname, QStringLiteral("Neu"));
        QCOMPARE(buchungsdatei::anzahl(platte.pfad() + QStringLiteral("/Neu_db.dat")), 2);
        QCOMPARE(buchlisteLesen(buchlistePfad()).bücher, (QStringList{"Test", "Neu"}));
        // shown[2] comes after the name input and "Listen"; it reports the unsaved settings and
        // names the full disk.
        QCOMPARE(fakes().messageBox.shown[2].title, QStringLiteral("Einstellungen nicht gespeichert"));
        QVERIFY2(fakes().messageBox.shown[2].prompt.contains(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(fakes().messageBox.shown[2].prompt));
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Ihre Datensätze wurden erfolgreich in das Haushaltsbuch übernommen."));
        // The disk is emptied at the end so later tests find room.
        platte.leeren();
    }

    void refusedNamesAndSeparators()
    {
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            // "Öffnen" with no separator chosen gives the "Trennzeichen" box.
            fenster.vbu1.click(); // no separator
            fenster.Option1.setValue(true);
            // The three answers are used in order: a name already listed, a name with a forbidden
            // character, and a cancel.
            fakes().messageBox.setNextInput(QStringLiteral("Alt")); // a listed book
            fakes().messageBox.setNextInput(QStringLiteral("a/b")); // a forbidden character
            fakes().messageBox.setNextInput(QString());             // cancel
            fenster.vbu1.click();
            fenster.vbu2.click();
        });
        f().mnuimport2_Click();
        QStringList titel;
        for (const auto& box : fakes().messageBox.shown) titel << box.title;
        // Six boxes: the separator refusal, then for each name its input box and refusal, and
        // finally the cancelled input.
        QCOMPARE(titel,
                 (QStringList{"Trennzeichen", "Neues Haushaltsbuch", "Haushaltsbuch vorhanden", "Neues Haushaltsbuch",
                              "Zelvora-Haushaltsbuch", "Neues Haushaltsbuch"}));
        QVERIFY(fakes().fileDialogs.calls.isEmpty());
    }

    void stopsAtTheFirstFaultyRecord()
    {
        // The second record has type 4, so it fails in field 1 and only the first is taken.
        ordner().write(QStringLiteral("fehler.csv"),
                       "1;01.04.2024;Miete;Girokonto;;;;;;;\"1,00\"\r\n"
                       "4;01.04.2024;Miete;Girokonto;;;;;;;\"1,00\"\r\n");
        // An empty booking file, so the count afterwards holds only imported records.
        buchungsdateiSchreiben({});
        importieren(QStringLiteral("X"), ordner().filePath(QStringLiteral("fehler.csv")));
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Fehler"));
        QVERIFY(fakes().messageBox.shown.last().prompt.startsWith(
            QStringLiteral("Es konnte nur ein Datensatz übernommen werden, da im 2. Datensatz ein Fehler im 1. ")));

        // An empty file says so and writes nothing; a cancelled dialog reports the failure.
        ordner().write(QStringLiteral("leer.csv"), QByteArray());
        importieren(QStringLiteral("X"), ordner().filePath(QStringLiteral("leer.csv")));
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Die Importdatei enthält keine Datensätze."));
        // An empty path stands for a cancelled file dialog; the window stays open, so importieren
        // returns true.
        QVERIFY(importieren(QStringLiteral("X"), QString()));
        QCOMPARE(fakes().messageBox.shown.last().style, int(platform::vbCritical));
        // Neither the empty file nor the cancel added a record.
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);
    }

    // What the overview copies, the paste takes back: a copy of every booking of the month.
    void copyThenPaste()
    {
        // The extra fields get the names the copied header uses for those columns.
        zustand().zusatzfeldname[2] = QStringLiteral("Kommentar");
        zustand().zusatzfeldname[3] = QStringLiteral("Empfänger");
        Buchungssatz ausgabe = buchung(Ausgabe, QDate(2024, 4, 1))
                                   .kategorie(QStringLiteral("Miete"))
                                   .konto1(QStringLiteral("Girokonto"))
                                   .cent(123456);
        ausgabe.person = QStringLiteral("Anna");
        ausgabe.luxusklasse = QStringLiteral("2");
        ausgabe.zusatzfeld1 = QStringLiteral("April");
        buchungsdateiSchreiben({ausgabe,
                                buchung(Transfer, QDate(2024, 4, 2))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .konto2(QStringLiteral("Bargeld"))
                                    .cent(5000)});
        // The overview is filled, every row selected and copied; "OK" answers the notice the paste
        // shows first, and the paste reads the copy back.
        f().tabellefüllen();
        f().mnualle_Click();
        f().mnukopieren_Click();
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().mnueinfügen_Click();
        // Two records written plus two pasted give 4; each pasted copy is compared with its
        // original.
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 4);
        for (int i = 1; i <= 2; ++i) {
            const Buchungssatz alt = buchungsdatei::lesen(w->pfad(), i), neu = buchungsdatei::lesen(w->pfad(), i + 2);
            QCOMPARE(neu.art, alt.art);
            QCOMPARE(neu.datum, alt.datum);
            QCOMPARE(neu.kategorie.text(), alt.kategorie.text());
            QCOMPARE(neu.konto1.text(), alt.konto1.text());
            QCOMPARE(neu.konto2.text(), alt.konto2.text());
            QCOMPARE(neu.person.text(), alt.person.text());
            QCOMPARE(neu.zusatzfeld1.text(), alt.zusatzfeld1.text());
            QCOMPARE(neu.betrag, alt.betrag);
        }
        // The expense's luxury class "2" survives the copy and the paste.
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 3).luxusklasse.text(), QStringLiteral("2"));
    }

    // What a paste writes depends on the copied text alone, not on which scan read which record last.
    void pasteTakesNothingFromTheLastRecordRead()
    {
        Buchungssatz mitRest =
            buchung(Ausgabe, QDate(2024, 4, 1)).kategorie(QStringLiteral("Miete")).konto1(QStringLiteral("Girokonto"));
        // The stored record carries non-default reserve fields that a paste must not copy.
        mitRest.reserve1 = QStringLiteral("Rest");
        mitRest.reserve4 = 7;
        buchungsdateiSchreiben({mitRest});
        f().tabellefüllen();
        // Reads the stored records the way a save's status line does, so mitRest is the last
        // record read before the paste.
        kontostand(QStringLiteral("Girokonto"), oledate::fromQDate(QDate(2024, 4, 2))); // as a save's status line does
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\tPerson\t"
                           "Luxusklasse\tBetrag\r\nAusgabe\t03.04.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"));
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().mnueinfügen_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 2);
        const Buchungssatz neu = buchungsdatei::lesen(w->pfad(), 2);
        // The pasted record has the reserve fields of a default Buchungssatz.
        QCOMPARE(neu.reserve1, Buchungssatz().reserve1);
        QCOMPARE(neu.reserve4, qint16(0));
    }

    void pasteIntoTheMonthOnDisplay()
    {
        buchungsdateiSchreiben({});
        f().tabellefüllen();
        // Index 0 of Combo3 is a monthly period; the end of this test shows that index 1 is
        // refused.
        QCOMPARE(f().Combo3.ListIndex(), 0);
        const QString kopf = QStringLiteral(
            "Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\tPerson\tLuxusklasse\tBetrag");
        QGuiApplication::clipboard()->setText(
            kopf + QStringLiteral("\r\nAusgabe\t31.03.24\tMiete\tGirokonto\t\t\t\t\tAnna\tLuxus\t12,50\t"));
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().mnueinfügen_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);
        const Buchungssatz s = buchungsdatei::lesen(w->pfad(), 1);
        QCOMPARE(oledate::toQDate(s.datum), QDate(2024, 4, 30));
        QCOMPARE(s.luxusklasse.text(), QStringLiteral("3"));
        QCOMPARE(s.person.text(), QStringLiteral("Anna"));
        // Row 1 of the overview shows the new booking, so the table was refilled after the paste.
        QCOMPARE(f().tab1.TextMatrix(1, 1), QStringLiteral("1")); // the overview was refilled

        // An unknown person in the second booking: nothing is written.
        QGuiApplication::clipboard()->setText(
            kopf
            + QStringLiteral("\r\nAusgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"
                             "\r\nAusgabe\t02.03.24\tMiete\tGirokonto\t\t\t\t\tBert\t\t1,00\t"));
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().mnueinfügen_Click();
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Person nicht vorhanden"));
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);

        // A minus before an amount: refused, naming the line, nothing written.
        QGuiApplication::clipboard()->setText(
            kopf
            + QStringLiteral("\r\nAusgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"
                             "\r\nEinnahme\t02.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t-12,50\t"));
        fakes().messageBox.setNextAnswer(platform::vbOK);
        f().mnueinfügen_Click();
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Negativer Betrag"));
        QVERIFY(fakes().messageBox.shown.last().prompt.contains(QStringLiteral("Zeile 3")));
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);

        // Cancel in the notice; another period refuses at once.
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        f().mnueinfügen_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);
        // With another period chosen the paste shows one box and no notice.
        f().Combo3.setListIndex(1);
        const int boxen = int(fakes().messageBox.shown.size());
        f().mnueinfügen_Click();
        QCOMPARE(fakes().messageBox.shown.size(), boxen + 1);
        QCOMPARE(fakes().messageBox.shown.last().prompt,
                 QStringLiteral("Zum Einfügen von Buchungen wählen Sie oben bitte einen monatlichen Zeitraum."));
    }

    // Many bookings onto a disk without room for them: all or nothing. The
    // folder stays as it was, and the box says that nothing was added and why.
    void bulkAppendOnAFullDiskAddsNothing_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("paste") << "einfügen";
        QTest::newRow("import into the open book") << "X";
        QTest::newRow("import into a new book") << "Neu";
    }
    void bulkAppendOnAFullDiskAddsNothing()
    {
        QFETCH(QString, weg);
        VollerDatenträger platte(512 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        w.reset();
        w = std::make_unique<EntryWindow>(QDate(2024, 4, 2), platte.pfad());
        // The import file lies in the data folder beside the small disk, so it takes no room on
        // it.
        const QString importdatei = ordner().filePath(QStringLiteral("gross.csv")); // beside the small disk
        // Creates an empty book list file, which the new-book path needs.
        QFile(buchlistePfad()).open(QIODevice::WriteOnly);                          // the book list, for a new book
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2024, 4, 1)).kategorie("Miete").konto1("Girokonto").cent(100)});
        f().tabellefüllen();
        // Snapshot of every file on the small disk, compared byte for byte at the end.
        const QMap<QString, QByteArray> vorher = ordnerinhalt(platte.pfad());

        // 1000 bookings; the existing count says they take about 717 KB, more than the 512 KiB
        // disk holds.
        constexpr int anzahl = 1000; // 717 KB: more than the disk holds
        if (weg == QStringLiteral("einfügen")) {
            QString text = QStringLiteral(
                "Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\tPerson\tLuxusklasse\tBetrag");
            for (int i = 0; i < anzahl; ++i)
                text += QStringLiteral("\r\nAusgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t");
            QGuiApplication::clipboard()->setText(text);
            fakes().messageBox.setNextAnswer(platform::vbOK);
            f().mnueinfügen_Click();
        } else {
            QByteArray zeilen;
            for (int i = 0; i < anzahl; ++i) zeilen += "1;01.04.2024;Miete;Girokonto;;;;;;;1,00\r\n";
            QFile datei(importdatei);
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(zeilen) == zeilen.size());
            datei.close();
            // "No" in the "Listen" box, as in ownExportIntoANewBookWithoutLists.
            if (weg == QStringLiteral("Neu")) fakes().messageBox.setNextAnswer(platform::vbNo); // "Listen"
            importieren(weg, importdatei);
        }

        QCOMPARE(ordnerinhalt(platte.pfad()), vorher);
        const QString text = fakes().messageBox.shown.last().prompt;
        QVERIFY2(text.startsWith(weg == QStringLiteral("einfügen")
                                     ? QStringLiteral("Es wurde keine Buchung eingefügt.")
                                     : QStringLiteral("Es wurde kein Datensatz übernommen.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Der Datenträger ist voll")), qPrintable(text));
        // The box must name the file that could not be extended: the new book's booking file, or
        // the open book's.
        const QString ziel =
            weg == QStringLiteral("Neu") ? platte.pfad() + QStringLiteral("/Neu_db.dat") : buchungsdatei::pfad();
        QVERIFY2(text.contains(ziel), qPrintable(text));
    }

    // The bookings are in, only the append's journal stays: the box must not say
    // that nothing was added (a user would add them a second time), and names the journal.
    void aJournalLeftAfterTheAppendIsToldWithTheBookingsAdded_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("paste") << "einfügen";
        QTest::newRow("import into the open book") << "X";
    }
    void aJournalLeftAfterTheAppendIsToldWithTheBookingsAdded()
    {
        QFETCH(QString, weg);
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2024, 4, 1)).kategorie("Miete").konto1("Girokonto").cent(100)});
        f().tabellefüllen();
        // Resets the flag even when a failing QCOMPARE returns from the test early.
        const auto nachher = qScopeGuard([] { journalBleibt = false; });
        journalBleibt = true;
        if (weg == QStringLiteral("einfügen")) {
            QGuiApplication::clipboard()->setText(QStringLiteral(
                "Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\tEmpfänger\tPerson\tLuxusklasse\tBetrag"
                "\r\nAusgabe\t01.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t1,00\t"
                "\r\nAusgabe\t02.03.24\tMiete\tGirokonto\t\t\t\t\t\t\t2,00\t"));
            fakes().messageBox.setNextAnswer(platform::vbOK);
            f().mnueinfügen_Click();
        } else {
            const QString datei = ordner().filePath(QStringLiteral("zwei.csv"));
            ordner().write(QStringLiteral("zwei.csv"), QByteArray("1;01.04.2024;Miete;Girokonto;;;;;;;1,00\r\n"
                                                                  "1;02.04.2024;Miete;Girokonto;;;;;;;2,00\r\n"));
            importieren(weg, datei);
        }
        // Reset before the checks, so that later removals in cleanup succeed.
        journalBleibt = false;

        // One booking already there plus two added gives 3, so the append went through despite the
        // journal staying.
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), 3);
        QString texte;
        // All box texts are joined, so the check covers every box shown and not only the last one.
        for (const auto& box : fakes().messageBox.shown) texte += box.prompt + QLatin1Char('\n');
        QVERIFY2(!texte.contains(QStringLiteral("Es wurde keine Buchung eingefügt."))
                     && !texte.contains(QStringLiteral("Es wurde kein Datensatz übernommen.")),
                 qPrintable(texte));
        // The journal's file name must appear in one of the boxes.
        QVERIFY2(texte.contains(QFileInfo(buchungsdatei::anhangsjournalPfad(buchungsdatei::pfad())).fileName()),
                 qPrintable(texte));
    }
};

QTEST_MAIN(FixedImportWindowTest)
#include "test_fixed_import_window.moc"
