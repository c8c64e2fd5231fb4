// Reading a book into the shared lists and the main window's controls.

#include "common/list_files.h"
#include "common/ole_date.h"
#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/period_list.h"
#include "platform/window_registry.h"
#include "startup/account_selection.h"
#include "main_window/main_window.h"
#include "startup/password_window.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QtTest>

// Each test gets a fresh TestBook from init and loses it in cleanup, so no test sees another's
// files, fakes or message boxes.
class BookLoaderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // The fakes live inside buch, so this may only be called between init and cleanup.
    FakeServices& fakes() { return buch->fakes; }

    // Loads the book into a main window that was not shown or loaded.
    bool einlesen(Form1& fenster)
    {
        // beendetProgramm reports whether the program ended during the call. The negation is true
        // when reading finished, and tests that expect the restore offer check for false.
        return !beendetProgramm([&] { fenster.dbeinlesen(); });
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old book is destroyed before the new one is built, so at most one TestBook exists at
        // a time.
        buch.reset();
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2026, 5, 15));
        zustand().startphase = 1;
        zustand().nullbetrag = QStringLiteral("0,00");
    }

    void listsAndControlsAreFilled()
    {
        Buchinhalt inhalt;
        // The lines fill slots 1 to 3 in file order. The inactive marker keeps slot 2 in
        // kategorienalle but leaves it empty in kategorien, so Essen stays in slot 3.
        inhalt.ausgaben = {QStringLiteral("Miete"), QStringLiteral("[Auto] - inaktiv -"), QStringLiteral("Essen")};
        inhalt.konten = {QStringLiteral("Sparbuch"), QStringLiteral("Bargeld")};
        inhalt.personen = {QStringLiteral("Zoe"), QStringLiteral("Anna")};
        buchdateienSchreiben(inhalt);
        zustand().kontovorauswahl = QString(); // read as "0"
        // Writes the settings with the empty preselection, so the read below sees it.
        opt_speichern();

        Form1 f;
        QVERIFY(einlesen(f));
        const auto& z = zustand();
        QCOMPARE(z.kategorienalle[2][0], QStringLiteral("[Auto] - inaktiv -"));
        QCOMPARE(z.kategorien[2][0], QString());
        QCOMPARE(z.kategorien[3][0], QStringLiteral("Essen")); // slots keep their numbers
        // Only the two active categories reach the combo, sorted, which puts Essen before Miete.
        QCOMPARE(f.kategoriecombo[0].ListCount(), 2);
        QCOMPARE(f.kategoriecombo[0].List(0), QStringLiteral("Essen")); // sorted list
        QCOMPARE(f.kontocombo[3].ListCount(), 2);
        // No entry is chosen in the account combo.
        QCOMPARE(f.kontocombo[3].ListIndex(), -1);
        QCOMPARE(f.personcombo[1].List(0), QStringLiteral("Anna"));
        QCOMPARE(f.Combo1.List(0), QStringLiteral("Alle Konten"));
        // After "Alle Konten" come the accounts in slot order, not sorted. With two accounts, the
        // multiple-selection entry falls at index 3.
        QCOMPARE(f.Combo1.List(1), QStringLiteral("Sparbuch")); // slot order
        QCOMPARE(f.Combo1.List(3), QStringLiteral("Konto: Mehrfachauswahl"));
        QCOMPARE(f.Combo1.ListIndex(), 0);
        QCOMPARE(z.kontovorauswahl, QStringLiteral("0"));
        QCOMPARE(f.luxuscombo[0].ListCount(), 3);
        // The keyword slots start at 1, and the default content fills them.
        QCOMPARE(z.stichwörter[1], QStringLiteral("LebensmittelBäcker"));
        QCOMPARE(f.tabdatum[2], oledate::fromQDate(QDate(2026, 5, 15)));
        QCOMPARE(f.Combo3.ListIndex(), 0);
        QCOMPARE(z.zeitraumart, 0); // -1 stored, 0 in memory
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void periodEntries_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QStringList>("einträge");
        QTest::newRow("15 May") << QDate(2026, 5, 15)
                                << QStringList{"Zeitraum: Mai 2026",           "Zeitraum: Quartal 2/2026",
                                               "Zeitraum: Halbjahr 1/2026",    "Zeitraum: Jahr 2026",
                                               "Zeitraum: Gesamt (bis heute)", "Zeitraum: Frei         -"};
        QTest::newRow("1 July") << QDate(2026, 7, 1)
                                << QStringList{"Zeitraum: Juli 2026",          "Zeitraum: Quartal 3/2026",
                                               "Zeitraum: Halbjahr 2/2026",    "Zeitraum: Jahr 2026",
                                               "Zeitraum: Gesamt (bis heute)", "Zeitraum: Frei         -"};
        QTest::newRow("30 September, March")
            << QDate(2026, 9, 30)
            << QStringList{"Zeitraum: September 2026", "Zeitraum: Quartal 3/2026",     "Zeitraum: Halbjahr 2/2026",
                           "Zeitraum: Jahr 2026",      "Zeitraum: Gesamt (bis heute)", "Zeitraum: Frei         -"};
    }
    void periodEntries()
    {
        QFETCH(QDate, heute);
        QFETCH(QStringList, einträge);
        // From and to of 0 leave the free entry blank, shown as "-".
        QCOMPARE(zeitraumeinträge(heute, 0, 0), einträge);
        // A free range replaces the blank. The OLE day numbers 45292 and 45657 show as 01.01.24 to
        // 31.12.24.
        QCOMPARE(zeitraumeinträge(heute, 45292, 45657).last(), QStringLiteral("Zeitraum: 01.01.24 - 31.12.24"));
    }

    void accountFilterSelection_data()
    {
        QTest::addColumn<QString>("vorauswahl");
        QTest::addColumn<int>("eintrag");
        QTest::newRow("all accounts") << QStringLiteral("0") << 0;
        QTest::newRow("empty is all") << QString() << 0;
        // Only active accounts count. Sparbuch sits in slot 3 behind the inactive slot 2, so it is
        // the second account and entry 2.
        QTest::newRow("standard after an inactive slot") << QStringLiteral("1Sparbuch") << 2;
        QTest::newRow("standard first") << QStringLiteral("1Giro") << 1;
        // A standard account not among the active ones selects nothing.
        QTest::newRow("standard unknown") << QStringLiteral("1Weg") << -1;
        // "2" picks the last entry: 1 for "Alle Konten", plus two accounts, gives index 3.
        QTest::newRow("multiple selection") << QStringLiteral("2") << 3;
    }
    void accountFilterSelection()
    {
        QFETCH(QString, vorauswahl);
        QFETCH(int, eintrag);
        // Slot 0 stays empty in both arrays. alle also holds the inactive slot that konten leaves
        // out.
        std::array<QString, 101> konten, alle;
        alle[1] = konten[1] = QStringLiteral("Giro");
        alle[2] = QStringLiteral("[Alt] - inaktiv -");
        alle[3] = konten[3] = QStringLiteral("Sparbuch");
        QCOMPARE(kontofilterEintrag(vorauswahl, konten, alle, 4), eintrag);
        // The entries skip empty slots, so the inactive account never shows.
        QCOMPARE(kontofilterEinträge(konten), (QStringList{"Alle Konten", "Giro", "Sparbuch", "Konto: Mehrfachauswahl"}));
    }

    void keywordsStopAt5000()
    {
        Buchinhalt inhalt;
        inhalt.stichwörter.clear();
        // The file is 1000 lines longer than the list can hold.
        for (int i = 1; i <= 6000; ++i) inhalt.stichwörter << QStringLiteral("MieteNr%1").arg(i);
        buchdateienSchreiben(inhalt);
        Form1 f;
        QVERIFY(einlesen(f));
        // The 5000th line lands in slot 5000. The remaining lines are dropped without a message
        // box.
        QCOMPARE(zustand().stichwörter[5000], QStringLiteral("MieteNr5000"));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void emptyListsGiveEmptyCombos()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben.clear();
        inhalt.einnahmen.clear();
        inhalt.stichwörter.clear();
        buchdateienSchreiben(inhalt);
        Form1 f;
        QVERIFY(einlesen(f));
        QCOMPARE(f.kategoriecombo[0].ListCount(), 0);
        // With an empty keyword file, slot 1 stays empty rather than failing.
        QCOMPARE(zustand().stichwörter[1], QString());
    }

    // 81 categories (a file written elsewhere): the book opens with the first 80
    // and a box that says so, instead of ending with error 9.
    void eightyOneCategoriesOpenWithTheFirstEighty()
    {
        Buchinhalt inhalt;
        inhalt.ausgaben.clear();
        // The file holds one category more than the combo takes.
        for (int i = 1; i <= 81; ++i) inhalt.ausgaben << QStringLiteral("K%1").arg(i);
        buchdateienSchreiben(inhalt);
        Form1 f;
        QVERIFY(einlesen(f));
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Kategorien"));
        QCOMPARE(f.kategoriecombo[0].ListCount(), 80);
        // The extra category is not lost: it is kept apart in kategorienüberzahl.
        QCOMPARE(zustand().kategorienüberzahl[0], QStringList{"K81"});
    }

    void missingKeywordFileOffersTheRestoreProgram()
    {
        buchdateienSchreiben();
        // Only the keyword file is removed, so reading fails at that file alone.
        QVERIFY(QFile::remove(stichwortdateiPfad()));
        fakes().specialFolders.program = QStringLiteral("/opt/zlv");
        // The "Ja" answer leads to the restore program being started.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        Form1 f;
        QVERIFY(!einlesen(f));
        // Both boxes carry the same title, naming the missing keyword file.
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        for (const auto& box : fakes().messageBox.shown)
            QCOMPARE(box.title, QStringLiteral("Laufzeitfehler 53 für Datei ") + stichwortdateiPfad());
        // The restore program is looked for in the program folder that the fake special folders
        // report.
        QCOMPARE(fakes().shell.programs, QStringList{QStringLiteral("/opt/zlv/Sicherheitskopie")});
    }

    // A settings file that reads wrong (a letter where a number belongs, a number
    // out of range) is damage: the box names it, the restore program starts, the
    // file stays as it was.
    void damagedSettingsFileStartsTheRestoreProgram_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("letter in a number line") << 202 << QByteArray("x") << QStringLiteral("Typen unverträglich");
        QTest::newRow("period type overflows") << 234 << QByteArray(" 99999 ") << QStringLiteral("Überlauf");
        QTest::newRow("period type above the list")
            << 234 << QByteArray(" 9 ") << QStringLiteral("Unzulässiger Eigenschaftswert");
        QTest::newRow("period type below none")
            << 234 << QByteArray("-7 ") << QStringLiteral("Unzulässiger Eigenschaftswert");
    }
    void damagedSettingsFileStartsTheRestoreProgram()
    {
        QFETCH(int, zeile);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        buchdateienSchreiben();
        QFile datei(optionsdateiPfad());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QList<QByteArray> zeilen = datei.readAll().split('\n');
        datei.close();
        // Splitting on '\n' leaves a '\r' at each line's end, so appending "\r" keeps the CRLF
        // form. zeile counts from 1.
        zeilen[zeile - 1] = inhalt + "\r";
        const QByteArray beschädigt = zeilen.join('\n');
        QVERIFY(buch->ordner.write(QStringLiteral("Testopt1.dat"), beschädigt));
        fakes().specialFolders.program = QStringLiteral("/opt/zlv");

        Form1 f;
        // No answer is scripted: the damage box only informs, then the restore program starts and
        // the program ends.
        QVERIFY(!einlesen(f));
        QCOMPARE(fakes().shell.programs, QStringList{QStringLiteral("/opt/zlv/Sicherheitskopie")});
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Fehler beim Einlesen der Optionen: ") + fehler);
        QCOMPARE(box.style, platform::vbExclamation);
        QVERIFY(box.prompt.startsWith(QStringLiteral("Leider ist die Datei \"") + optionsdateiPfad()
                                      + QStringLiteral("\" in Ihren Daten beschädigt.")));
        QVERIFY(box.prompt.endsWith(QStringLiteral("Sie können die \"Sicherheitskopie\" auch in Ihrem "
                                                   "Haushaltsbuch-Ordner (\"/opt/zlv/\") aufrufen.\r\n\r\n")));
        // The damaged bytes stay as they were, so the restore program finds the file as the user
        // left it.
        QCOMPARE(buch->ordner.read(QStringLiteral("Testopt1.dat")), beschädigt);
    }

    // Without a book name (db.dat empty or unreadable) the book's files cannot be
    // found; the box names the book list, not a file of a nameless book.
    void noBookNameNamesTheBookList()
    {
        buchdateienSchreiben();
        // Clearing the name in memory too makes the empty db.dat the only source of the book name.
        zustand().buchname.clear();
        QVERIFY(buch->ordner.write(QStringLiteral("db.dat"), QByteArray()));
        // "Nein" declines the restore program; the program still ends.
        fakes().messageBox.setNextAnswer(platform::vbNo);
        Form1 f;
        QVERIFY(!einlesen(f));
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        for (const auto& box : fakes().messageBox.shown)
            QCOMPARE(box.title, QStringLiteral("Laufzeitfehler 53 für Datei ") + buch->ordner.filePath("db.dat"));
    }

    void passwordIsAskedOnlyAtStart_data()
    {
        QTest::addColumn<int>("neuladen");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("start, right") << 0 << QStringLiteral("Sommer") << true << true;
        QTest::newRow("start, wrong") << 0 << QStringLiteral("Winter") << true << false;
        QTest::newRow("reload never asks") << 1 << QString() << false << true;
    }
    void passwordIsAskedOnlyAtStart()
    {
        QFETCH(int, neuladen);
        QFETCH(QString, eingabe);
        QFETCH(bool, gefragt);
        QFETCH(bool, weiter);
        zustand().passwortmodus = 2;
        // Only the hash is stored, so the password window compares the typed word's hash against
        // it.
        zustand().passwort = passwortHashen(QStringLiteral("Sommer"));
        buchdateienSchreiben();
        zustand().neuladen = neuladen;
        // The handler stands in for the user: it types the word and confirms as soon as the
        // password window opens modally.
        fakes().modal.onModal<Form15>([&](Form15& f) {
            f.Text1.setText(eingabe);
            f.passok();
        });
        Form1 f;
        // A wrong word ends the program, so reading reports false.
        QCOMPARE(einlesen(f), weiter);
        // On a reload the password window never opens, even with mode 2 set.
        QCOMPARE(fakes().modal.shown.size(), gefragt ? 1 : 0);
    }
};

QTEST_MAIN(BookLoaderTest)
#include "test_book_loader.moc"
