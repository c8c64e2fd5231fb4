// The import's hand-over into the entry panel, the import start with its
// profiles and the import options.

#include "common/import_state.h"
#include "common/list_files.h"
#include "entry/entry_window_fixture.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_options_window.h"
#include "exchange/import_profile.h"
#include "exchange/profile_choice_window.h"
#include "safety_net/snapshots.h"

#include <QApplication>
#include <QFileInfo>
#include <QtTest>

using platform::entladen;
using platform::fenster;
using platform::formgeladen;

namespace {

// Columns: 0 Buchungstag, 1 Konto, 2 Betrag, 3 Zweck, 4 Name, 5 Klasse (then the final empty entry).
const QByteArray bankdatei = QByteArray("Buchungstag;Konto;Betrag;Zweck;Name;Klasse\r\n"
                                        "28.03.2024;;-45,00;Abschlag;Stadtwerke;\r\n"
                                        "27.03.2024;;1.234,5;Gehalt M\xe4rz;Arbeitgeber;\r\n"
                                        "26.03.2024;Bargeld;-3,00 EUR;Brot;Anna;2\r\n"
                                        "25.03.2024;Sparbuch;-1'000.00;Miete;Niemand;5\r\n");

// Builds the bytes of a profile file for the bank file at datei, cut to its first zeilen lines.
// Its mapping fits bankdatei: field 1 takes date column 0, field 3 account column 1, field 5
// amount column 2, field 6 keyword column 3, field 7 name column 4 and field 8 class column 5. The
// 13 default lines read back as a whole profile, while 12 or 5 lines give a damaged one.
QByteArray profil(const QString& datei, int zeilen = 13)
{
    Importprofil p;
    p.importdatei = datei;
    p.trenner = QStringLiteral(";");
    p.kopfzeile = 1;
    p.spalten = {-1, 0, -1, 1, -1, 2, 3, 4, 5};
    // split leaves one piece after the final newline; dropping it leaves the lines, and each is
    // put back with its newline. zeilen must not exceed the line count, or teile[i] reads past the
    // list.
    QList<QByteArray> teile = profilBytes(p).split('\n');
    teile.removeLast();
    QByteArray bytes;
    for (int i = 0; i < zeilen; ++i) bytes += teile[i] + '\n';
    return bytes;
}

} // namespace

// Drives the import assistant (Form27), its options (Form28) and the profile choice (Form29) on a
// fresh entry-window fixture per test. Modal windows, message boxes and file dialogs go through
// fakes that hand out prepared answers and record what was shown, and the tests read those records
// back.
class ImportTransferTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    // All helpers reach into w, so they work only between init and cleanup.
    FakeServices& fakes() { return w->buch->fakes; }
    TestDataFolder& ordner() { return w->buch->ordner; }
    Form1& f() { return *w->f; }
    Form27& assistent() { return fenster<Form27>(); }

    // The bank file every test writes; the fake file dialog hands this path back, and profiles
    // store it as their import file.
    QString bankpfad() { return ordner().filePath(QStringLiteral("umsaetze.csv")); }

    // Starts the import of the bank file with the column choices of a profile (kept in memory only).
    void importieren()
    {
        // The column choices go straight into the shared import state, so no profile file exists.
        // The mapping is the one profil writes, with field 5 on the amount column 2.
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), bankdatei));
        auto& z = importzustand();
        z.profilname = QStringLiteral("Einstellungen");
        // Only slot 10 of importtrenner is set; the options tests below read and change the
        // separator in that same slot.
        z.importtrenner[10] = QStringLiteral(";");
        z.kopfzeile = 1;
        z.spaltenzuordnung = {-1, 0, -1, 1, -1, 2, 3, 4, 5};
        fakes().fileDialogs.setNextPath(bankpfad());
        f().mnuimport1_Click();
        QVERIFY(formgeladen<Form27>());
        // Timers are fired by hand in these tests, and the grid and the column lists are checked
        // only after this call.
        f().Timer6_Timer();
    }
    void ohneAngebotSchließen()
    {
        // Returns at once when no assistant is loaded, since several tests close it themselves or
        // never open it.
        if (!formgeladen<Form27>()) return;
        // profilnichtspeichern is set before the unload, so the close in cleanup ends without the
        // profile offer that VBUSoftButton3 brings up in other tests.
        assistent().profilnichtspeichern = 1;
        entladen<Form27>();
    }

    // Opens the import of a bank file "Buchungstag;Betrag" with the given rows, date and amount mapped.
    void datumsimportÖffnen(const QByteArray& zeilen)
    {
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), "Buchungstag;Betrag\r\n" + zeilen));
        importzustand().profilname = QStringLiteral("x");
        importzustand().importtrenner[10] = QStringLiteral(";");
        importzustand().kopfzeile = 1;
        importzustand().spaltenzuordnung = {-1, 0, -1, -1, -1, 1, -1, -1, -1};
        fakes().fileDialogs.setNextPath(bankpfad());
        f().mnuimport1_Click();
        f().Timer6_Timer();
    }

private slots:
    // Each test gets a new fixture dated 2 April 2024, so bookings, files and fake answers from
    // one test never reach the next.
    void init() { w = std::make_unique<EntryWindow>(QDate(2024, 4, 2)); }
    void cleanup()
    {
        // The assistant is closed before the fixture it belongs to is dropped.
        ohneAngebotSchließen();
        w.reset();
    }

    void rowsGoIntoTheEntryTabsAndSaving()
    {
        // The first row carries -45,00, so "Weiter" opens the expense tab 1 and shows the amount
        // without its sign.
        importieren();
        assistent().VBUSoftButton7.click(); // "Weiter"
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().Calendar1[0].Value(), QDate(2024, 3, 28));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("45,00"));
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Abschlag"));
        QCOMPARE(f().Text9[0].Text(), QString()); // "Stadtwerke" is no person of the book
        QVERIFY(assistent().tab1.Visible());

        // Category and account are not in the bank file; they are picked by hand before vbu10
        // saves the expense.
        EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Miete"));
        EntryWindow::wählen(f().kontocombo[0], QStringLiteral("Girokonto"));
        f().vbu10_Click();
        // Records are numbered from 1, so record 1 is the booking just saved.
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 1);
        const Buchungssatz s = buchungsdatei::lesen(w->pfad(), 1);
        QCOMPARE(s.art, qint16(Ausgabe));
        QCOMPARE(oledate::toQDate(s.datum), QDate(2024, 3, 28));
        // 45,00 is stored as 4500 cents, and the direction is held by the Ausgabe type, not by a
        // sign on the amount.
        QCOMPARE(s.betrag, Betrag::ausCent(4500));
        QCOMPARE(s.stichwort.text(), QStringLiteral("Abschlag"));
        QCOMPARE(s.konto1.text(), QStringLiteral("Girokonto"));
        QCOMPARE(s.kategorie.text(), QStringLiteral("Miete"));
        QCOMPARE(s.person.text(), QString());

        // Two seconds later: the income row, its empty account cell takes the account just saved.
        f().Timer7_Timer();
        QCOMPARE(f().kartei.Tab(), 2);
        QCOMPARE(f().Calendar1[1].Value(), QDate(2024, 3, 27));
        // "1.234,5" shows with two decimals, and the file's single byte for ä arrives as "März" in
        // the keyword below.
        QCOMPARE(f().Text3[1].Text(), QStringLiteral("1.234,50"));
        QCOMPARE(f().kontocombo[1].Text(), QStringLiteral("Girokonto"));
        QCOMPARE(f().stichwortcombo[1].Text(), QStringLiteral("Gehalt März"));
    }

    // A keyword from a bank row that holds a comma is learned as one quoted item: the keyword file
    // reads it back whole, and a second save of it appends nothing.
    void aKeywordWithACommaIsLearnedWhole()
    {
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), "Buchungstag;Betrag;Zweck\r\n"
                                                                "28.03.2024;-450,00;Miete, Juni\r\n"
                                                                "29.03.2024;-450,00;Miete, Juni\r\n"));
        auto& z = importzustand();
        z.profilname = QStringLiteral("x");
        z.importtrenner[10] = QStringLiteral(";");
        z.kopfzeile = 1;
        z.spaltenzuordnung = {-1, 0, -1, -1, -1, 1, 2, -1, -1};
        fakes().fileDialogs.setNextPath(bankpfad());
        f().mnuimport1_Click();
        f().Timer6_Timer();
        assistent().VBUSoftButton7.click(); // "Weiter"
        // Both rows carry the same keyword. Each pass picks the category again, saves with vbu10
        // and moves on with Timer7.
        for (int zeile = 0; zeile < 2; ++zeile) {
            QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Miete, Juni"));
            f().kategoriecombo[0].setListIndex(-1); // the list keeps the last choice; it is chosen anew
            EntryWindow::wählen(f().kategoriecombo[0], QStringLiteral("Lebensmittel"));
            EntryWindow::wählen(f().kontocombo[0], QStringLiteral("Girokonto"));
            f().vbu10_Click();
            f().Timer7_Timer();
        }
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), 2);
        // The first line comes from the fixture. The new keyword is written once, prefixed by its
        // category and quoted because of its comma, and the second save adds no line.
        QCOMPARE(ordner().read(QStringLiteral("Testst.dat")),
                 QByteArray("LebensmittelB\xe4"
                            "cker\r\n\"LebensmittelMiete, Juni\"\r\n"));
        // Reading back drops the quotes and keeps the comma inside the single entry.
        QCOMPARE(stichwortdateiLesen(ordner().filePath(QStringLiteral("Testst.dat"))),
                 (QStringList{"LebensmittelBäcker", "LebensmittelMiete, Juni"}));
    }

    // Export files of five banks, read without a setting changed by hand and saved row by row: the header
    // is found, every row arrives, and the saved bookings have the file's dates and sum.
    void bankFormatsSaveEveryRow_data()
    {
        // Each row gives the raw file bytes, the dates in file order, and the signed sum in cents
        // that the saved bookings must reach.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QList<QDate>>("daten");
        QTest::addColumn<qint64>("summeCent");
        const QList<QDate> märz = {QDate(2024, 3, 28), QDate(2024, 3, 27), QDate(2024, 3, 26)};
        // Account and balance lines and a blank line come before the header. The quoted purpose
        // field holds the separator and doubled quotes. Sum: -8400 + 245000 - 320 = 236280 cents.
        QTest::newRow("Windows-1252, semicolon, quoted, account lines before the header")
            << QByteArray("\"Kontonummer:\";\"1234567890\";\"Girokonto\";;;;\r\n"
                          "\"Kontostand vom 31.03.2024:\";\"1.234,56 EUR\";;;;;\r\n\r\n"
                          "\"Buchungstag\";\"Valuta\";\"Auftraggeber/Empf\xe4nger\";\"Buchungstext\";"
                          "\"Verwendungszweck\";\"Betrag\";\"W\xe4hrung\"\r\n"
                          "\"28.03.2024\";\"28.03.2024\";\"Stadtwerke M\xfcnchen\";\"Lastschrift\";"
                          "\"Abschlag; \"\"M\xe4rz\"\"\";\"-84,00\";\"EUR\"\r\n"
                          "\"27.03.2024\";\"27.03.2024\";\"Arbeitgeber GmbH\";\"Gutschrift\";\"Gehalt\";\"2.450,00\";"
                          "\"EUR\"\r\n"
                          "\"26.03.2024\";\"26.03.2024\";\"B\xe4" "ckerei\";\"Lastschrift\";\"Br\xf6tchen\";\"-3,20\";\"EUR\"\r\n")
            << märz << qint64(-8400 + 245000 - 320);
        // A UTF-8 byte-order mark before the first title, commas inside quoted fields, doubled
        // quotes, and ISO dates.
        QTest::newRow("UTF-8 with byte-order mark, comma, quoted, ISO dates")
            << QByteArray("\xef\xbb\xbf\"Datum\",\"Empf\xc3\xa4nger\",\"Verwendungszweck\",\"Kategorie\",\"Betrag\"\r\n"
                          "\"2024-03-28\",\"M\xc3\xbcller, \"\"Caf\xc3\xa9\"\" GmbH\",\"Kuchen, Torte\",\"\",\"-12,50\"\r\n"
                          "\"2024-03-27\",\"Arbeitgeber GmbH\",\"Gehalt\",\"\",\"1.000,00\"\r\n"
                          "\"2024-03-26\",\"Stra\xc3\x9f" "enbahn\",\"Fahrkarte\",\"\",\"-2,90\"\r\n")
            << märz << qint64(-1250 + 100000 - 290);
        // Title, period and blank lines before the table and balance lines after it must not
        // become bookings, so exactly three rows arrive.
        QTest::newRow("Tab, title, period and an empty line before the header, closing balances after")
            << QByteArray("Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90\r\n"
                          "Zeitraum:\t01.03.2024 - 31.03.2024\r\n\r\n"
                          "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\t"
                          "W\xe4hrung\r\n"
                          "28.03.2024\t28.03.2024\tStadtwerke\tLastschrift\tStrom M\xe4rz\t-84,00\tEUR\r\n"
                          "27.03.2024\t27.03.2024\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR\r\n"
                          "26.03.2024\t26.03.2024\tB\xe4" "ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR\r\n\r\n"
                          "Alter Kontostand:\t1.237,76 EUR\r\nNeuer Kontostand:\t3.600,56 EUR\r\n")
            << märz << qint64(-8400 + 245000 - 320);
        // The balance lines use the table's own columns but must still not be counted; the grid
        // has to say "von 3".
        QTest::newRow("Windows-1252, semicolon, closing-balance block in the table's columns")
            << QByteArray("Kontoums\xe4tze;Girokonto;DE12 3456;;\r\n\r\n"
                          "Buchungstag;Wertstellung;Buchungstext;Umsatz;W\xe4hrung\r\n"
                          "28.03.2024;28.03.2024;Lastschrift Strom;-84,00;EUR\r\n"
                          "27.03.2024;27.03.2024;Gutschrift Gehalt;2.450,00;EUR\r\n"
                          "26.03.2024;26.03.2024;Lastschrift B\xe4" "ckerei;-3,20;EUR\r\n\r\n"
                          "Anfangssaldo;;;1.000,00;EUR\r\nEndsaldo;;;3.362,80;EUR\r\n")
            << märz << qint64(-8400 + 245000 - 320);
        QTest::newRow("Windows-1252, comma, quoted amounts, header in line 1")
            << QByteArray("Datum,Empf\xe4nger,Zweck,Konto,Betrag\r\n"
                          "28.03.2024,Metzgerei,12\" Pizza,Giro,\"-9,50\"\r\n"
                          "27.03.2024,R\xfc" "ckzahlung,Erstattung,Giro,\"25,00\"\r\n"
                          "26.03.2024,Markt,\"Milch, Eier\",Giro,\"-4,10\"\r\n")
            << märz << qint64(-950 + 2500 - 410);
    }
    // No import state is set, so separator, header line and columns must come from the file alone.
    // The grid must count exactly the rows in daten.
    void bankFormatsSaveEveryRow()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QList<QDate>, daten);
        QFETCH(qint64, summeCent);
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), datei));
        fakes().fileDialogs.setNextPath(bankpfad());
        f().mnuimport1_Click();
        QVERIFY(formgeladen<Form27>());
        f().Timer6_Timer();
        QCOMPARE(assistent().tab1.TextMatrix(0, 2), QStringLiteral("Buchung 1 von %1").arg(daten.size()));
        assistent().VBUSoftButton7.click(); // "Weiter"
        for (int zeile = 0; zeile < daten.size(); ++zeile) {
            // Tab 1 is expense and tab 2 income, so k indexes the per-tab controls; a row that
            // lands on any other tab fails here.
            const int k = f().kartei.Tab() - 1; // 0 expense, 1 income
            QVERIFY(k == 0 || k == 1);
            // The lists keep their last choice, so the index is cleared before each pick.
            f().kategoriecombo[k].setListIndex(-1);
            EntryWindow::wählen(f().kategoriecombo[k], k == 0 ? QStringLiteral("Lebensmittel") : QStringLiteral("Gehalt"));
            f().kontocombo[k].setListIndex(-1);
            EntryWindow::wählen(f().kontocombo[k], QStringLiteral("Girokonto"));
            // vbu10 saves on the expense tab and vbu15 on the income tab, and each save must add
            // exactly one record.
            if (k == 0) f().vbu10_Click();
            else f().vbu15_Click();
            QCOMPARE(buchungsdatei::anzahl(w->pfad()), zeile + 1);
            // Timer7 brings the next row, so it is fired only while one remains.
            if (zeile + 1 < daten.size()) f().Timer7_Timer();
        }
        qint64 summe = 0;
        for (int i = 0; i < daten.size(); ++i) {
            const Buchungssatz s = buchungsdatei::lesen(w->pfad(), i + 1);
            QCOMPARE(oledate::toQDate(s.datum), daten[i]);
            // The stored amount has no sign, so expenses are subtracted to match summeCent.
            summe += s.art == Ausgabe ? -s.betrag.gerundeteCent() : s.betrag.gerundeteCent();
        }
        QCOMPARE(summe, summeCent);
    }

    void namesThatMatchNoEntryLeaveTheirFieldEmpty()
    {
        importieren();
        Form27& a = assistent();
        a.VBUSoftButton7.click();
        a.VBUSoftButton2.click(); // row 2 (income)
        a.VBUSoftButton2.click(); // row 3: an expense on Bargeld by Anna, class 2
        // Row 3's account, person and class 2 all exist in the book, so all three are filled, and
        // "-3,00 EUR" shows as 3,00.
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().kontocombo[0].Text(), QStringLiteral("Bargeld"));
        QCOMPARE(f().Text9[0].Text(), QStringLiteral("Anna"));
        QCOMPARE(f().luxuscombo[0].Text(), QStringLiteral("Standard"));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("3,00"));

        // Row 4: "Sparbuch", "Niemand" and class 5 match nothing; no fallback yet:
        // nothing of row 3 stays behind.
        a.VBUSoftButton2.click();
        QCOMPARE(f().kontocombo[0].ListIndex(), -1);
        QCOMPARE(f().Text6[0].Text(), QString());
        QCOMPARE(f().personcombo[0].ListIndex(), -1);
        QCOMPARE(f().Text9[0].Text(), QString());
        QCOMPARE(f().luxuscombo[0].ListIndex(), -1);
        // "-1'000.00", with an apostrophe grouping thousands and a decimal dot, shows as 1.000,00.
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("1.000,00"));
        QVERIFY(fakes().messageBox.shown.isEmpty()); // no failure path
    }

    // The amount box gets the row's amount as the column writes it: more than two decimals rounded to
    // the cent, a lone separator before three digits grouping thousands unless the column's other
    // amounts write it as their decimal separator; a cell with a word in it, or a sign against its
    // debit or credit mark, is no amount. The sign names the tab wherever it stands.
    void amountsAsTheColumnWritesThem_data()
    {
        // Each row holds the data lines of a date-and-amount file, the text each row puts into its
        // tab's amount box, and the tab chosen (1 expense, 2 income).
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QStringList>("beträge");
        QTest::addColumn<QList<int>>("tabs");
        // Worked rounding: -16,665 gives 16,67 and -16,6633333333333 gives 16,66. 12,30 is
        // positive and goes to tab 2.
        QTest::newRow("a spreadsheet's computed amounts")
            << QByteArray("01.11.2026;-16,665\r\n02.11.2026;-16,6633333333333\r\n03.11.2026;12,30\r\n")
            << QStringList{"16,67", "16,66", "12,30"} << QList<int>{1, 1, 2};
        QTest::newRow("a broker's four decimals")
            << QByteArray("01.11.2026;-979,6600\r\n02.11.2026;1.116,4800\r\n")
            << QStringList{"979,66", "1.116,48"} << QList<int>{1, 2};
        // The column's other amounts, 8.9 and 2150.0, use a decimal dot, so 1.234 is one and two
        // plus decimals, rounded to 1,23.
        QTest::newRow("decimal dots: a dot before three digits is one too")
            << QByteArray("01.11.2026;-8.9\r\n02.11.2026;1.234\r\n03.11.2026;2150.0\r\n")
            << QStringList{"8,90", "1,23", "2.150,00"} << QList<int>{1, 2, 2};
        // Here the other amounts use a decimal comma, so the lone dot in 1.234 groups thousands
        // and gives 1.234,00.
        QTest::newRow("decimal commas: a dot before three digits groups")
            << QByteArray("01.11.2026;1.234\r\n02.11.2026;1.234,56\r\n03.11.2026;-12,30\r\n")
            << QStringList{"1.234,00", "1.234,56", "12,30"} << QList<int>{2, 2, 1};
        // Signs before and after the amount or its currency, a credit mark, and an apostrophe
        // grouping. The first four rows are expenses and the last two income.
        QTest::newRow("signs, currencies and marks")
            << QByteArray("01.11.2026;EUR -45,00\r\n02.11.2026;-1 234,56 \xe2\x82\xac\r\n"
                          "03.11.2026;\xe2\x88\x92" "12,30\xe2\x82\xac\r\n04.11.2026;12,30 EUR-\r\n"
                          "05.11.2026;2.987,41 H\r\n06.11.2026;1'234.50\r\n")
            << QStringList{"45,00", "1.234,56", "12,30", "12,30", "2.987,41", "1.234,50"}
            << QList<int>{1, 1, 1, 1, 2, 2};
        // A cell with a word in it shows 0,00, and these rows land on tab 2; the plain -3,00 still
        // reads as an expense.
        QTest::newRow("words with numbers")
            << QByteArray("01.11.2026;Mobilfunk 24\r\n02.11.2026;RE 4711\r\n03.11.2026;Rabatt EUR 5\r\n"
                          "04.11.2026;-3,00\r\n")
            << QStringList{"0,00", "0,00", "0,00", "3,00"} << QList<int>{2, 2, 2, 1};
        QTest::newRow("a dash for the cents")
            << QByteArray("01.11.2026;12,-\r\n02.11.2026;-12,-\r\n03.11.2026;450,-\r\n")
            << QStringList{"12,00", "12,00", "450,00"} << QList<int>{2, 1, 2};
        // Every amount has one comma before three digits and the column shows no decimal comma, so
        // the comma groups: -1,500 becomes 1.500,00.
        QTest::newRow("English column of whole amounts")
            << QByteArray("01.11.2026;-1,500\r\n02.11.2026;2,450\r\n03.11.2026;-3,200\r\n")
            << QStringList{"1.500,00", "2.450,00", "3.200,00"} << QList<int>{1, 2, 1};
        QTest::newRow("hand-typed: a dash for the cents shows nothing, a lone dot groups")
            << QByteArray("01.11.2026;12.-\r\n02.11.2026;-85.-\r\n03.11.2026;1.200\r\n")
            << QStringList{"12,00", "85,00", "1.200,00"} << QList<int>{2, 1, 2};
        // A sign against its mark gives 0,00, yet the sign still picks the tab; where sign and
        // mark agree, the amount shows.
        QTest::newRow("a sign against its mark is no amount")
            << QByteArray("01.11.2026;-12,30 H\r\n02.11.2026;+7,50 S\r\n03.11.2026;-12,30 S\r\n"
                          "04.11.2026;+7,50 H\r\n")
            << QStringList{"0,00", "0,00", "12,30", "7,50"} << QList<int>{1, 2, 1, 2};
        // Short words with numbers, and a small s or h after a number, are no amounts; only the
        // last row gives 3,00.
        QTest::newRow("articles and units")
            << QByteArray("01.11.2026;Top 5\r\n02.11.2026;Gel 3,99\r\n03.11.2026;Cup 2\r\n04.11.2026;30 s\r\n"
                          "05.11.2026;12 h\r\n06.11.2026;-3,00\r\n")
            << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "3,00"} << QList<int>{2, 2, 2, 2, 2, 1};
        // 2,345.67 shows the column's decimal dot, so the other commas group thousands and -16.665
        // rounds to 16,67.
        QTest::newRow("English column: a comma before three digits groups")
            << QByteArray("01.11.2026;2,345.67\r\n02.11.2026;-1,500\r\n03.11.2026;1,000\r\n04.11.2026;-16.665\r\n")
            << QStringList{"2.345,67", "1.500,00", "1.000,00", "16,67"} << QList<int>{2, 1, 2, 1};
        // Here a dot before three digits is a decimal point: 0.125 rounds to 0,13, and "2 217.593"
        // becomes 2.217,59.
        QTest::newRow("three decimals after a dot")
            << QByteArray("01.11.2026;0.125\r\n02.11.2026;2 217.593\r\n03.11.2026;-16.665\r\n")
            << QStringList{"0,13", "2.217,59", "16,67"} << QList<int>{2, 2, 1};
        QTest::newRow("debit and credit marks")
            << QByteArray("01.11.2026;1.150,00 S\r\n02.11.2026;45,00 DR\r\n03.11.2026;2.987,41 H\r\n"
                          "04.11.2026;12,00 CR\r\n")
            << QStringList{"1.150,00", "45,00", "2.987,41", "12,00"} << QList<int>{1, 1, 2, 2};
    }
    // Steps through the rows with ">>". For each row it records the open tab and the amount box of
    // that tab, and no message box may appear on the way.
    void amountsAsTheColumnWritesThem()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QStringList, beträge);
        QFETCH(QList<int>, tabs);
        datumsimportÖffnen(zeilen);
        Form27& a = assistent();
        a.VBUSoftButton7.click(); // "Weiter"
        QStringList gelesen;
        QList<int> gewählt;
        for (int i = 0; i < beträge.size(); ++i) {
            if (i > 0) a.VBUSoftButton2.click(); // ">>"
            gewählt << f().kartei.Tab();
            gelesen << f().Text3[f().kartei.Tab() - 1].Text();
        }
        QCOMPARE(gelesen, beträge);
        QCOMPARE(gewählt, tabs);
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    void aDateOutsideTheYearsIsMarked()
    {
        // 31.12.1949 is refused, so the calendar keeps its date and VBUSoftButton9 shows. The next
        // row's 1 January 1950 is taken and the button hides again.
        datumsimportÖffnen("31.12.1949;-1,00\r\n01.01.1950;-2,00\r\n");
        const QDate vorher = f().Calendar1[0].Value();
        Form27& a = assistent();
        a.VBUSoftButton7.click();
        QVERIFY(a.VBUSoftButton9.isVisibleTo(&a));
        QCOMPARE(f().Calendar1[0].Value(), vorher);
        a.VBUSoftButton2.click();
        QVERIFY(!a.VBUSoftButton9.isVisibleTo(&a));
        QCOMPARE(f().Calendar1[0].Value(), QDate(1950, 1, 1));
    }

    // A bank's date in any form the locale reads goes into the calendar; one that
    // cannot be read is said plainly before the booking can be saved on another day.
    void datesAsBanksWriteThem_data()
    {
        QTest::addColumn<QByteArray>("datum");
        QTest::addColumn<QDate>("gelesen"); // invalid: not readable
        QTest::newRow("ISO") << QByteArray("2026-11-03") << QDate(2026, 11, 3);
        QTest::newRow("ISO with time") << QByteArray("2026-11-03T08:30:00") << QDate(2026, 11, 3);
        QTest::newRow("short year") << QByteArray("3.11.26") << QDate(2026, 11, 3);
        QTest::newRow("month name") << QByteArray("3. November 2026") << QDate(2026, 11, 3);
        // 31 February does not exist, so this row counts as unreadable.
        QTest::newRow("no such day") << QByteArray("31.02.2026") << QDate();
        QTest::newRow("before 1950") << QByteArray("1949-12-31") << QDate();
    }
    // A readable date fills the calendar and shows no box. Otherwise one box titled "Ungültiges
    // Datumsformat" names the raw text and the date the calendar keeps, written as dd.MM.yyyy.
    void datesAsBanksWriteThem()
    {
        QFETCH(QByteArray, datum);
        QFETCH(QDate, gelesen);
        datumsimportÖffnen(datum + ";-1,00\r\n");
        const QDate vorher = f().Calendar1[0].Value();
        Form27& a = assistent();
        a.VBUSoftButton7.click(); // "Weiter"
        if (gelesen.isValid()) {
            QCOMPARE(f().Calendar1[0].Value(), gelesen);
            QVERIFY(!a.VBUSoftButton9.isVisibleTo(&a));
            QVERIFY(fakes().messageBox.shown.isEmpty());
            return;
        }
        QCOMPARE(f().Calendar1[0].Value(), vorher);
        QVERIFY(a.VBUSoftButton9.isVisibleTo(&a));
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        const auto& box = fakes().messageBox.shown[0];
        QCOMPARE(box.title, QStringLiteral("Ungültiges Datumsformat"));
        QVERIFY2(box.prompt.contains(QString::fromLatin1(datum)), qPrintable(box.prompt));
        QVERIFY2(box.prompt.contains(vorher.toString(QStringLiteral("dd.MM.yyyy"))), qPrintable(box.prompt));
    }

    // With a single profile file the import reads it without the choice window. The name is the
    // file name before "_yy.dat", and the profile's import file presets the file dialog.
    void theOnlyProfileIsReadWithoutAQuestion()
    {
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), bankdatei));
        QVERIFY(ordner().write(QStringLiteral("Bank_yy.dat"), profil(bankpfad())));
        fakes().fileDialogs.setNextPath(bankpfad());
        f().mnuimport1_Click();
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        QCOMPARE(fakes().fileDialogs.calls[0].folder, bankpfad()); // preset from line 1
        QVERIFY(fakes().modal.shown.isEmpty());
        const auto& z = importzustand();
        QCOMPARE(z.profilname, QStringLiteral("Bank"));
        QCOMPARE(z.profilanzahl, 1);
        f().Timer6_Timer();
        // Field 7 of the profile maps column 4, whose header reads "Name".
        QCOMPARE(assistent().Combo1[7].Text(), QStringLiteral("Name"));

        // Closing offers the profile under its name; OK writes it again.
        fakes().messageBox.setNextInput(QStringLiteral("Bank"));
        // VBUSoftButton3 closes the assistant. The input box offers "Bank", and the fake answers
        // "Bank".
        assistent().VBUSoftButton3.click();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Import-Profil"));
        QCOMPARE(fakes().messageBox.shown.last().defaultText, QStringLiteral("Bank"));
        QVERIFY(fakes().messageBox.shown.last().prompt.endsWith(
            QStringLiteral("ist eine Änderung des Profilnamens nicht notwendig und Sie können auf 'OK' klicken.")));
        // The saved file uses CRLF line ends. profil's lines are turned into CRLF, and a doubled
        // CR from a line that already ended in CR is folded back, so the comparison holds for
        // either form.
        QCOMPARE(ordner().read(QStringLiteral("Bank_yy.dat")),
                 profil(bankpfad()).replace("\n", "\r\n").replace("\r\r", "\r"));
    }

    // A profile cut to 12 lines counts as damaged. The box says so, no file dialog opens, and the
    // file is renamed to its "_gelöscht" name, replacing the older file there.
    void theOnlyDamagedProfileIsPutAside()
    {
        QVERIFY(ordner().write(QStringLiteral("Bank_yy.dat"), profil(bankpfad(), 12)));
        // ende/ holds the copies the exit snapshot works on; sichende below acts on them.
        QVERIFY(ordner().write(QStringLiteral("ende/Bank_yy.dat"), profil(bankpfad(), 12)));
        QVERIFY(ordner().write(QStringLiteral("Bank_yy_gelöscht.dat"), "alt"));
        f().mnuimport1_Click();
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral(
                     "Das Profil 'Bank' ist beschädigt oder unvollständig. Es wird daher jetzt gelöscht.")});
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Profil beschädigt"));
        QVERIFY(fakes().fileDialogs.calls.isEmpty());
        QVERIFY(!ordner().exists(QStringLiteral("Bank_yy.dat")));
        QCOMPARE(ordner().read(QStringLiteral("Bank_yy_gelöscht.dat")), profil(bankpfad(), 12));
        QCOMPARE(importzustand().profilname, QString());
        QCOMPARE(importzustand().profilanzahl, 0);
        // Put aside by the program: the exit snapshot lets its copy go.
        sichende();
        // After the exit snapshot, ende/ keeps only the renamed profile.
        QVERIFY(!ordner().exists(QStringLiteral("ende/Bank_yy.dat")));
        QCOMPARE(ordner().read(QStringLiteral("ende/Bank_yy_gelöscht.dat")), profil(bankpfad(), 12));
    }

    // Three profiles, one cut to 5 lines. Their modification times make "Neu" the newest, and the
    // choice window preselects it on every opening.
    void choiceAmongSeveralProfiles()
    {
        QVERIFY(ordner().write(QStringLiteral("umsaetze.csv"), bankdatei));
        QVERIFY(ordner().write(QStringLiteral("Alt_yy.dat"), profil(QStringLiteral("/alt.csv"))));
        QVERIFY(ordner().write(QStringLiteral("Neu_yy.dat"), profil(bankpfad())));
        QVERIFY(ordner().write(QStringLiteral("Kaputt_yy.dat"), profil(bankpfad(), 5)));
        // Opening the file ReadWrite gives a handle on which setFileTime can change the
        // modification time.
        const auto setzen = [&](const QString& name, const QDateTime& zeit) {
            QFile datei(ordner().filePath(name));
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        };
        setzen(QStringLiteral("Alt_yy.dat"), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        setzen(QStringLiteral("Neu_yy.dat"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        setzen(QStringLiteral("Kaputt_yy.dat"), QDateTime(QDate(1960, 1, 1), QTime(0, 0)));

        // First the damaged profile (its box, then the choice again), then cancel.
        QStringList vorausgewählt;
        int runde = 0;
        // Runs on every Form29 opening. The list holds the new-profile entry at index 0 plus all
        // three profiles, the damaged one included.
        fakes().modal.onModal<Form29>([&](Form29& wahl) {
            vorausgewählt << wahl.Combo1.Text();
            QCOMPARE(wahl.Combo1.ListCount(), 4);
            QCOMPARE(wahl.Combo1.List(0), Form29::neuesProfil);
            // The first opening picks the damaged profile and confirms; its box leads back to the
            // choice, where the second opening cancels.
            if (runde++ == 0) {
                wahl.Combo1.setListIndex(wahl.Combo1.findText(QStringLiteral("Kaputt")));
                wahl.VBUSoftButton1.click();
            } else {
                wahl.VBUSoftButton5.click();
            }
        });
        f().mnuimport1_Click();
        QCOMPARE(vorausgewählt, (QStringList{QStringLiteral("Neu"), QStringLiteral("Neu")}));
        // Two boxes follow: one for the incomplete profile, then one titled "Importdatei Öffnen"
        // after the cancel. The damaged file stays, unlike a lone damaged profile.
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Profil unvollständig"));
        QCOMPARE(fakes().messageBox.shown[1].title, QStringLiteral("Importdatei Öffnen"));
        QVERIFY(fakes().fileDialogs.calls.isEmpty());
        QVERIFY(ordner().exists(QStringLiteral("Kaputt_yy.dat")));

        // "Neu" is read; its line 1 presets the file dialog.
        fakes().modal.onModal<Form29>([&](Form29& wahl) { wahl.VBUSoftButton1.click(); });
        // This time the dialog returns no path, which again ends with an "Importdatei Öffnen" box.
        fakes().fileDialogs.setNextPath(QString());
        f().mnuimport1_Click();
        QCOMPARE(importzustand().profilname, QStringLiteral("Neu"));
        QCOMPARE(fakes().fileDialogs.calls.last().folder, bankpfad());
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Importdatei Öffnen"));
    }

    // Deletes B from inside the choice window. Nothing happens on the new-profile entry, a No
    // keeps B, and a Yes removes it and reports it.
    void deletingAProfileInTheChoice()
    {
        QVERIFY(ordner().write(QStringLiteral("A_yy.dat"), profil(bankpfad())));
        QVERIFY(ordner().write(QStringLiteral("B_yy.dat"), profil(bankpfad())));
        QVERIFY(ordner().write(QStringLiteral("ende/B_yy.dat"), profil(bankpfad())));
        fakes().modal.onModal<Form29>([&](Form29& wahl) {
            wahl.Combo1.setListIndex(0);
            wahl.VBUSoftButton3.click(); // nothing for the new-format entry
            wahl.Combo1.setListIndex(wahl.Combo1.findText(QStringLiteral("B")));
            fakes().messageBox.setNextAnswer(platform::vbNo);
            wahl.VBUSoftButton3.click();
            fakes().messageBox.setNextAnswer(platform::vbYes);
            wahl.VBUSoftButton3.click();
            // Only the new-profile entry and A remain, and the selection falls back to index 0.
            QCOMPARE(wahl.Combo1.ListCount(), 2);
            QCOMPARE(wahl.Combo1.ListIndex(), 0);
            wahl.VBUSoftButton1.click(); // OK on the new-format entry: no profile
        });
        fakes().fileDialogs.setNextPath(QString());
        f().mnuimport1_Click();
        QVERIFY(!ordner().exists(QStringLiteral("B_yy.dat")));
        QVERIFY(ordner().exists(QStringLiteral("A_yy.dat")));
        const QStringList titel = [&] {
            QStringList t;
            for (const auto& box : fakes().messageBox.shown) t << box.title;
            return t;
        }();
        // Four boxes in order: two delete questions, the report of the deletion, then "Importdatei
        // Öffnen" for the empty file choice.
        QCOMPARE(titel,
                 (QStringList{QStringLiteral("Profil löschen"), QStringLiteral("Profil löschen"),
                              QStringLiteral("Profil gelöscht"), QStringLiteral("Importdatei Öffnen")}));
        QCOMPARE(fakes().messageBox.shown[0].prompt, QStringLiteral("Soll das Profil 'B'endgültig gelöscht werden?"));
        // OK on the new-profile entry leaves no profile in use, and the file dialog still opens
        // once.
        QCOMPARE(importzustand().profilname, QString());
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        // Deleted by the user in the program: the exit snapshot lets its copy go.
        sichende();
        QVERIFY(!ordner().exists(QStringLiteral("ende/B_yy.dat")));
        QVERIFY(ordner().exists(QStringLiteral("ende/A_yy.dat")));
    }

    // With no profiles yet, the close offer proposes "Profil 1". The name "../Test_db" is refused
    // and offered again as the default, and "Giro" is then saved in the folder.
    void closeOfferRefusesNamesThatLeaveTheFolder()
    {
        importieren();
        importzustand().profilanzahl = 0;
        fakes().messageBox.setNextInput(QStringLiteral("../Test_db"));
        fakes().messageBox.setNextInput(QStringLiteral("Giro"));
        // Clearing field 8's column shows that the saved profile takes the assistant's current
        // choices: spalten ends in -1 where the state had 5.
        assistent().Combo1[8].setListIndex(-1);
        assistent().VBUSoftButton3.click();
        QCOMPARE(fakes().messageBox.shown.size(), 3);
        QCOMPARE(fakes().messageBox.shown[0].defaultText, QStringLiteral("Profil 1"));
        QCOMPARE(fakes().messageBox.shown[2].defaultText, QStringLiteral("../Test_db"));
        // No profile file may appear one level above the folder.
        QVERIFY(!QFileInfo::exists(ordner().path() + QStringLiteral("/../Test_db_yy.dat")));
        const Profillesung l = profilLesen(ordner().read(QStringLiteral("Giro_yy.dat")));
        QVERIFY(l.vollständig());
        QCOMPARE(l.profil.importdatei, bankpfad());
        QCOMPARE(l.profil.trenner, QStringLiteral(";"));
        QCOMPARE(l.profil.spalten, (std::array<int, 9>{-1, 0, -1, 1, -1, 2, 3, 4, -1}));
    }

    // Switches the separator to tab and turns off the header in Form28, then reloads. bankdatei
    // holds no tab, so a hint about a single column comes first.
    void optionsReloadWithOtherSettings()
    {
        importieren();
        fakes().modal.onModal<Form28>([&](Form28& o) {
            // The semicolon set by importieren selects Option1[0] and leaves the own-separator box
            // disabled.
            QVERIFY(o.Option1[0].Value());
            QVERIFY(!o.Text1.isEnabled());
            QCOMPARE(o.Text2.Text(), QStringLiteral("1"));
            QCOMPARE(o.Check1.Caption(), QStringLiteral("Zeile 1 enthält Spaltenüberschriften"));
            // Option1[3] with an empty box names no character, so the reload is refused and the
            // window stays.
            o.Option1[3].setValue(true);
            o.Option1_MouseUp(3);
            o.VBUSoftButton1.click(); // no character: refused
            // A letter typed into the line box is swallowed: the key code comes back as 0.
            int taste = 'a';
            o.Text2_KeyPress(taste);
            QCOMPARE(taste, 0);
            // The header checkbox names the line from the box in its caption and follows each
            // change.
            o.Text2.setText(QStringLiteral("2"));
            QCOMPARE(o.Check1.Caption(), QStringLiteral("Zeile 2 enthält Spaltenüberschriften"));
            // Option1[1] is the tab, as the state's separator shows after the reload.
            o.Check1.setValue(0);
            o.Option1[1].setValue(true);
            o.VBUSoftButton1.click();
        });
        fakes().messageBox.setNextAnswer(platform::vbCancel); // the first hint: a single column
        assistent().VBUSoftButton5.click();
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Trennzeichen fehlt"));
        QVERIFY(!formgeladen<Form28>());
        const auto& z = importzustand();
        QCOMPARE(z.importtrenner[10], QStringLiteral("\t"));
        QCOMPARE(z.ohnekopfzeile, 1);
        QCOMPARE(z.profilname, QString());
        // Without a header line the column lists name the columns "Eingabefeld 1" and so on, and
        // the changed options drop the profile name.
        QCOMPARE(assistent().Combo1[0].List(0), QStringLiteral("Eingabefeld 1"));
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Datenimport"));
        QVERIFY(assistent().Text1.Text().endsWith(
            QStringLiteral("Klicken Sie bitte auf 'Weiter', wenn Sie die Felder zugeordnet haben.")));
    }

    // A line number typed beyond the file's end is refused in the options, which
    // stay open for the correction; clicking into the line box selects its text.
    void aWrongLineNumberKeepsTheOptionsOpen()
    {
        importieren();
        importzustand().profilanzahl = 2; // profiles exist, none is in use after "Neu laden"
        QStringList eingaben;
        bool offenNachFehler = false;
        fakes().modal.onModal<Form28>([&](Form28& o) {
            // The options window must be active for the click to focus the line box. The click
            // selects the box's text, so typing replaces it and gives "41", not "141".
            QApplication::setActiveWindow(&o);
            QTest::mouseClick(&o.Text2, Qt::LeftButton);
            QTest::keyClicks(&o.Text2, QStringLiteral("41"));
            eingaben << o.Text2.Text();
            o.VBUSoftButton1.click(); // "Neu laden"
            // Recorded inside the handler because the window closes after the second reload.
            offenNachFehler = o.isVisible() && formgeladen<Form27>();
            QTest::mouseClick(&o.Text2, Qt::LeftButton);
            QTest::keyClicks(&o.Text2, QStringLiteral("1"));
            eingaben << o.Text2.Text();
            o.VBUSoftButton1.click();
        });
        assistent().VBUSoftButton5.click(); // "Optionen"
        QCOMPARE(eingaben, (QStringList{"41", "1"}));
        QVERIFY(offenNachFehler);
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Import-Optionen"));
        QVERIFY2(fakes().messageBox.shown[0].prompt.contains(QStringLiteral("Die Zeile 41 liegt hinter dem Ende der "
                                                                             "Datei (5 Zeilen).")),
                 qPrintable(fakes().messageBox.shown[0].prompt));
        QVERIFY(formgeladen<Form27>());
        QVERIFY(!formgeladen<Form28>());
        QCOMPARE(importzustand().kopfzeile, 1);
        QCOMPARE(assistent().tab1.TextMatrix(0, 2), QStringLiteral("Buchung 1 von 4"));
    }

    // A separator that no fixed option names selects Option1[3] and shows itself in the enabled
    // box. Cancelling keeps the assistant and the separator.
    void optionsShowAnOtherSeparator()
    {
        importieren();
        importzustand().importtrenner[10] = QStringLiteral("|");
        fakes().modal.onModal<Form28>([&](Form28& o) {
            QVERIFY(o.Option1[3].Value());
            QVERIFY(o.Text1.isEnabled());
            QCOMPARE(o.Text1.Text(), QStringLiteral("|"));
            o.VBUSoftButton5.click(); // "Abbrechen": the assistant stays
        });
        assistent().VBUSoftButton5.click();
        QVERIFY(formgeladen<Form27>());
        QCOMPARE(importzustand().importtrenner[10], QStringLiteral("|"));
    }
};

// QTEST_MAIN builds a QApplication, which these tests need because they open widgets.
QTEST_MAIN(ImportTransferTest)
#include "test_import_transfer.moc"
