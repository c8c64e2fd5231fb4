// The overview's scan: rows, colours and balances per account filter, the row
// layout, the order, the row limit and damaged files.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/parallel_parts.h"
#include "overview/overview_fill.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>
#include <limits>

using namespace übersicht;

namespace {

// Builds a request on the book file. Both dates become OLE day numbers, and the August tests show
// both bounds are inclusive. The filter pairs the account choice with the ticked names, which
// matter only for the multiple-choice filter.
Anfrage anfrage(const QDate& von, const QDate& bis, const QString& filter, const QStringList& angekreuzt = {})
{
    Anfrage a;
    a.pfad = buchungsdatei::pfad();
    a.beginn = oledate::dayNumber(oledate::fromQDate(von));
    a.ende = oledate::dayNumber(oledate::fromQDate(bis));
    a.filter = {filter, angekreuzt};
    return a;
}

// "record:colour" per row, in grid order.
QStringList zeilenbild(const Ergebnis& e)
{
    QStringList bild;
    for (const Zeile& z : e.zeilen) bild << QStringLiteral("%1:%2").arg(z.nummer).arg(z.betragsfarbe);
    return bild;
}

// Everything a scan's result shows: per row its keys, colours and shown bytes, then the sums.
QStringList ergebnisbild(const Ergebnis& e)
{
    QStringList bild;
    // Rows are indexed because the cell texts are fetched from the row list by position, not from
    // the Zeile itself.
    for (size_t i = 0; i < e.zeilen.size(); ++i) {
        const Zeile& z = e.zeilen[i];
        const auto zellen = e.zeilen.zellen(i);
        bild << QStringLiteral("%1 %2 %3 %4 %5 %6|")
                    .arg(z.nummer)
                    .arg(z.tag)
                    .arg(z.satznummer)
                    .arg(z.textfarbe)
                    .arg(z.betragsfarbe)
                    .arg(z.ursprung)
                + QStringList(zellen.begin(), zellen.end()).join(QLatin1Char('|'));
    }
    // Sums are printed as whole ten-thousandths, so two results differing by one unit give
    // different pictures.
    bild << QStringLiteral("anfang %1 zeitraum %2 grenze %3 tipp %4")
                .arg(e.anfangsstand.zehntausendstel())
                .arg(e.zeitraumsumme.zehntausendstel())
                .arg(e.grenzeErreicht)
                .arg(e.tipp11);
    return bild;
}

// The period most tests use: all of August 2019, first and last day included.
const QDate august(2019, 8, 1);
const QDate augustEnde(2019, 8, 31);

} // namespace

class OverviewFillTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

    // Records: 1 opening balance of Giro, 2 Giro expense 31.07., 3 income 01.08.,
    // 4 transfer Giro -> Bar 15.08., 5 Bar expense on the last day, 6 Giro expense 01.09.
    void beispielbuch()
    {
        // Worked balances for Giro: opening 100000 cents minus the 5000 on 31.07. gives 95000 at
        // the start of August. Adding the 20000 income and taking the 3000 transfer gives 112000
        // at its end.
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2019, 1, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2019, 7, 31)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(5000),
             buchung(Einnahme, QDate(2019, 8, 1))
                 .kategorie(QStringLiteral("Gehalt"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(20000),
             buchung(Transfer, QDate(2019, 8, 15))
                 .konto1(QStringLiteral("Giro"))
                 .konto2(QStringLiteral("Bar"))
                 .cent(3000),
             buchung(Ausgabe, QDate(2019, 8, 31)).kategorie("Lebensmittel").konto1(QStringLiteral("Bar")).cent(1000),
             buchung(Ausgabe, QDate(2019, 9, 1)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(700)});
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
    }

    void filterChoosesRowsColoursAndBalances_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("angekreuzt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<qint64>("anfangCent");
        QTest::addColumn<qint64>("endeCent");
        // The multiple-choice filter name; only with it is the ticked list read.
        const QString mehrfach = QStringLiteral("Konto: Mehrfachauswahl");
        // The 31.07. expense counts in the start balance only, the 01.09. one in neither.
        QTest::newRow("one account: income green, transfer out red")
            << QStringLiteral("Giro") << QStringList() << QStringList{"3:32768", "4:255"} << qint64(95000)
            << qint64(112000);
        // Bar has nothing before August. The incoming transfer adds 3000 and the last-day expense
        // takes 1000, ending at 2000.
        QTest::newRow("to-account: transfer green")
            << QStringLiteral("Bar") << QStringList() << QStringList{"4:32768", "5:255"} << qint64(0) << qint64(2000);
        // With all accounts the transfer only moves money between counted accounts, so the end is
        // 95000 + 20000 - 1000 = 114000.
        QTest::newRow("all accounts: transfer black and without effect")
            << QStringLiteral("Alle Konten") << QStringList() << QStringList{"3:32768", "4:0", "5:255"} << qint64(95000)
            << qint64(114000);
        // Ticking both accounts gives the transfer one row per side, red leaving Giro and green
        // reaching Bar. The balances equal the all-accounts row.
        QTest::newRow("both accounts ticked: the transfer twice")
            << mehrfach << QStringList{"Giro", "Bar"} << QStringList{"3:32768", "4:255", "4:32768", "5:255"}
            << qint64(95000) << qint64(114000);
        // The same ticks in reverse order flip the transfer's two rows, so the ticked list's order
        // picks which side comes first.
        QTest::newRow("list order decides the transfer's two rows")
            << mehrfach << QStringList{"Bar", "Giro"} << QStringList{"3:32768", "4:32768", "4:255", "5:255"}
            << qint64(95000) << qint64(114000);
        // An empty tick list selects no account, so there are no rows and both balances are zero.
        QTest::newRow("nothing ticked: empty and zero")
            << mehrfach << QStringList() << QStringList() << qint64(0) << qint64(0);
        // The lower-case giro matches no record stored as Giro.
        QTest::newRow("names compare with case")
            << QStringLiteral("giro") << QStringList() << QStringList() << qint64(0) << qint64(0);
    }
    void filterChoosesRowsColoursAndBalances()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, angekreuzt);
        QFETCH(QStringList, zeilen);
        QFETCH(qint64, anfangCent);
        QFETCH(qint64, endeCent);
        beispielbuch();
        const Ergebnis e = berechnen(anfrage(august, augustEnde, filter, angekreuzt));
        QCOMPARE(zeilenbild(e), zeilen);
        QCOMPARE(e.anfangsstand, Betrag::ausCent(anfangCent));
        // The end balance is the start plus the period's movements, e.g. 95000 + 20000 - 3000 =
        // 112000 for Giro.
        QCOMPARE(e.endstand(), Betrag::ausCent(endeCent));
        // None of these small books comes near the row limit.
        QVERIFY(!e.grenzeErreicht);
    }

    void rowCarriesTheGridLayout()
    {
        // This opening-balance record falls inside the period. Its row is expected greyed and with
        // an empty luxury cell, although its type is an expense.
        Buchungssatz anfang = buchung(Ausgabe, QDate(2019, 8, 2))
                                  .kategorie(QStringLiteral("Anfangsbestand"))
                                  .konto1(QStringLiteral("Giro"))
                                  .cent(123456789);
        Buchungssatz ursprung =
            buchung(Transfer, QDate(2019, 8, 3)).konto1(QStringLiteral("Giro")).konto2(QStringLiteral("Bar")).cent(50);
        ursprung.stichwort = QStringLiteral("Miete");
        ursprung.zusatzfeld1 = QStringLiteral("Kommentar");
        ursprung.person = QStringLiteral("Anna");
        ursprung.luxusklasse = QStringLiteral("3");
        ursprung.wiederkehr = 2;
        ursprung.wiederkehrmodus = 0;
        ursprung.letztebuchung = QStringLiteral("03.12.2019");
        buchungsdateiSchreiben({anfang, ursprung});
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Giro")));
        QCOMPARE(e.zeilen.size(), size_t(2));

        const Zeile& a = e.zeilen[0];
        const auto azellen = e.zeilen.zellen(0);
        QCOMPARE(a.textfarbe, grau);
        QCOMPARE(a.betragsfarbe, rot);
        QVERIFY(!a.ursprung);
        QCOMPARE(azellen[0], QStringLiteral("02.08.19"));
        QCOMPARE(azellen[2], QStringLiteral("Ausgabe"));
        QCOMPARE(azellen[4], QStringLiteral("Anfangsbestand").leftJustified(30));
        QCOMPARE(azellen[9], QString());
        // 123456789 cents show as 1.234.567,89: dots group thousands, and a comma comes before the
        // cents.
        QCOMPARE(azellen[10], QStringLiteral("1.234.567,89"));

        const Zeile& u = e.zeilen[1];
        QCOMPARE(u.textfarbe, schwarz);
        QVERIFY(u.ursprung);
        // The expected cells of the recurring transfer, in column order. Column 4 holds its target
        // account where the opening-balance row held its category. Unset text fields still come
        // padded, as the 100 spaces of the second extra field show. Luxury class 3 shows as Luxus,
        // and the last two columns hold the OLE date number and record number 2.
        const QStringList erwartet{QStringLiteral("03.08.19"),
                                   QStringLiteral("2"),
                                   QStringLiteral("Transfer"),
                                   QStringLiteral("Giro").leftJustified(30),
                                   QStringLiteral("Bar").leftJustified(30),
                                   QStringLiteral("Miete").leftJustified(100),
                                   QStringLiteral("Kommentar").leftJustified(100),
                                   QString(100, QLatin1Char(' ')),
                                   QStringLiteral("Anna").leftJustified(30),
                                   QStringLiteral("Luxus"),
                                   QStringLiteral("0,50"),
                                   QStringLiteral("2"),
                                   QStringLiteral("0"),
                                   QStringLiteral("03.12.2019"),
                                   QString::number(oledate::fromQDate(QDate(2019, 8, 3))),
                                   QStringLiteral("2")};
        // Comparing every column up to spalten makes an added or shifted column fail at its index.
        for (int c = 0; c < spalten; ++c) QCOMPARE(e.zeilen.zelle(1, c), erwartet[c]);
    }

    void rowsStandByDayThenRecord()
    {
        // Records 1 and 3 fall on the 20th, 2 and 5 on the 5th, and 4 on the 1st. Sorting by day,
        // then by record, gives 4, 2, 5, 1, 3.
        buchungsdateiSchreiben(
            {buchung(Ausgabe, QDate(2019, 8, 20)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100),
             buchung(Ausgabe, QDate(2019, 8, 5)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100),
             buchung(Ausgabe, QDate(2019, 8, 20)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100),
             buchung(Ausgabe, QDate(2019, 8, 1)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100),
             buchung(Ausgabe, QDate(2019, 8, 5)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100)});
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Alle Konten")));
        QStringList nummern;
        // Column 15 holds the record number.
        for (size_t i = 0; i < e.zeilen.size(); ++i) nummern << e.zeilen.zelle(i, 15);
        QCOMPARE(nummern, (QStringList{"4", "2", "5", "1", "3"}));
    }

    void rowLimitKeepsTheFirstRowsAndEveryAmount_data()
    {
        QTest::addColumn<int>("buchungen");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("grenze");
        // The limit is 21000 rows; reaching it exactly already sets grenzeErreicht.
        QTest::newRow("below") << 20999 << 20999 << false;
        QTest::newRow("exactly at the limit") << 21000 << 21000 << true;
        QTest::newRow("one more") << 21001 << 21000 << true;
    }
    void rowLimitKeepsTheFirstRowsAndEveryAmount()
    {
        QFETCH(int, buchungen);
        QFETCH(int, zeilen);
        QFETCH(bool, grenze);
        // Later records carry earlier days, so the rows kept are visibly the first in the file.
        QList<Buchungssatz> sätze;
        // The day 31 - i % 30 runs 31, 30 … 2 and starts again at record 30, so record order and
        // day order differ.
        for (int i = 0; i < buchungen; ++i)
            sätze << buchung(Ausgabe, QDate(2019, 8, 31 - i % 30))
                         .kategorie("Lebensmittel")
                         .konto1(QStringLiteral("Giro"))
                         .cent(1);
        buchungsdateiSchreiben(sätze);
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Giro")));
        QCOMPARE(int(e.zeilen.size()), zeilen);
        QCOMPARE(e.grenzeErreicht, grenze);
        // Every record's cent counts in the end balance, even past the limit: 21001 records give
        // -21001 cents with only 21000 rows.
        QCOMPARE(e.endstand(), Betrag::ausCent(-buchungen));
        qint64 größte = 0;
        for (const Zeile& z : e.zeilen) größte = std::max(größte, z.nummer);
        // The highest record number kept equals the row count, so the kept rows are records 1 to
        // zeilen.
        QCOMPARE(größte, qint64(zeilen));
    }

    void deletedRecordsCountOnlyForTheBackupHint_data()
    {
        QTest::addColumn<int>("gelöscht");
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<bool>("tipp");
        // One live record plus 90 deleted makes 91 records and shows the hint. 89 deleted (90
        // records) shows none, and tipp11erlaubt false suppresses it.
        QTest::newRow("91 records") << 90 << true << true;
        QTest::newRow("90 records") << 89 << true << false;
        QTest::newRow("hint not allowed") << 90 << false << false;
    }
    void deletedRecordsCountOnlyForTheBackupHint()
    {
        QFETCH(int, gelöscht);
        QFETCH(bool, erlaubt);
        QFETCH(bool, tipp);
        QList<Buchungssatz> sätze{
            buchung(Einnahme, QDate(2019, 8, 10)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100)};
        for (int i = 0; i < gelöscht; ++i)
            sätze << buchung(Gelöscht, QDate(2019, 8, 10))
                         .kategorie("Lebensmittel")
                         .konto1(QStringLiteral("Giro"))
                         .cent(999);
        buchungsdateiSchreiben(sätze);
        Anfrage a = anfrage(august, augustEnde, QStringLiteral("Giro"));
        a.tipp11erlaubt = erlaubt;
        const Ergebnis e = berechnen(a);
        // Deleted records give no row and add nothing, so none of their 999 cents reach the end
        // balance of 100.
        QCOMPARE(e.zeilen.size(), size_t(1));
        QCOMPARE(e.endstand(), Betrag::ausCent(100));
        QCOMPARE(e.tipp11, tipp);
    }

    void sumsAreExact()
    {
        QList<Buchungssatz> sätze;
        // 1000 one-cent incomes must add up to exactly 1000 × 100 = 100000 ten-thousandths. The
        // July cent gives a start of -100.
        for (int i = 0; i < 1000; ++i)
            sätze << buchung(Einnahme, QDate(2019, 8, 1))
                         .kategorie("Lebensmittel")
                         .konto1(QStringLiteral("Giro"))
                         .cent(1);
        sätze << buchung(Ausgabe, QDate(2019, 7, 1)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(1);
        buchungsdateiSchreiben(sätze);
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Giro")));
        QCOMPARE(e.anfangsstand.zehntausendstel(), qint64(-100));
        QCOMPARE(e.zeitraumsumme.zehntausendstel(), qint64(100000));
    }

    // Values no program writes, as a damaged file holds them: dates that are no
    // number or out of range count as no date (day 0, before any period), and sums
    // stop at the end of the amount range.
    void hostileValuesCountAsNoDateAndSaturate()
    {
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QList<Buchungssatz> sätze;
        for (int i = 0; i < 2; ++i) {
            // Two records at the largest amount: their sum exceeds qint64, so the period sum is
            // expected to stop at max.
            Buchungssatz groß =
                buchung(Einnahme, august).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(0);
            groß.betrag = Betrag::ausZehntausendsteln(max);
            sätze << groß;
        }
        // Each of these three expenses is 100 cents, i.e. 10000 ten-thousandths. They show no row
        // and add 3 × -10000 = -30000 to the start balance.
        for (double datum :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e308}) {
            Buchungssatz s =
                buchung(Ausgabe, august).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(100);
            s.datum = datum;
            sätze << s;
        }
        buchungsdateiSchreiben(sätze);
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Giro")));
        QCOMPARE(zeilenbild(e), (QStringList{"1:32768", "2:32768"}));
        QCOMPARE(e.zeitraumsumme.zehntausendstel(), max);
        QCOMPARE(e.anfangsstand.zehntausendstel(), qint64(-30000));
        // The end is the start balance plus the capped period sum: max - 30000.
        QCOMPARE(e.endstand().zehntausendstel(), max - 30000);
    }

    void tornTailIsIgnoredAndMissingFileIsEmpty()
    {
        // Before any book is written, the missing file yields an empty result, and the scan does
        // not create it.
        const Ergebnis leer = berechnen(anfrage(august, augustEnde, QStringLiteral("Alle Konten")));
        QVERIFY(leer.zeilen.empty());
        QVERIFY(!QFile::exists(buchungsdatei::pfad()));

        beispielbuch();
        QFile datei(buchungsdatei::pfad());
        // 300 bytes appended after the last full record form a torn tail. The result must equal
        // the all-accounts sample, as if those bytes were absent.
        QVERIFY(datei.open(QIODevice::Append));
        QCOMPARE(datei.write(QByteArray(300, 'x')), qint64(300));
        datei.close();
        const Ergebnis e = berechnen(anfrage(august, augustEnde, QStringLiteral("Alle Konten")));
        QCOMPARE(zeilenbild(e), (QStringList{"3:32768", "4:0", "5:255"}));
    }

    // A large book is read in parts side by side; the result is the one a pass in
    // record order gives (a pass the origins' step keeps in order), also where the row
    // limit falls in a later part and where a balance runs out of range on the way.
    void largeBookReadInPartsGivesTheResultInOrder_data()
    {
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("angekreuzt");
        QTest::addColumn<bool>("randwerte");
        const QString mehrfach = QStringLiteral("Konto: Mehrfachauswahl");
        QTest::newRow("all accounts, one month")
            << august << augustEnde << QStringLiteral("Alle Konten") << QStringList() << false;
        QTest::newRow("one account, one year")
            << QDate(2020, 1, 1) << QDate(2020, 12, 31) << QStringLiteral("Giro") << QStringList() << false;
        QTest::newRow("two accounts ticked")
            << august << QDate(2020, 8, 31) << mehrfach << QStringList{"Bar", "Giro"} << false;
        // 1990 to 2030 covers every record date (1.1.2019 plus at most 999 days), so all records
        // qualify and the row limit is reached.
        QTest::newRow("everything: the row limit in a later part")
            << QDate(1990, 1, 1) << QDate(2030, 12, 31) << QStringLiteral("Alle Konten") << QStringList() << false;
        QTest::newRow("amounts at the range's ends")
            << QDate(1990, 1, 1) << QDate(2030, 12, 31) << QStringLiteral("Giro") << QStringList() << true;
    }
    void largeBookReadInPartsGivesTheResultInOrder()
    {
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(QString, filter);
        QFETCH(QStringList, angekreuzt);
        QFETCH(bool, randwerte);
        // 17 MB: above the size read in parts.
        constexpr int anzahl = 24000;
        const qint16 arten[] = {Ausgabe, Einnahme, Transfer, Ausgabe};
        const QString konten[] = {QStringLiteral("Giro"), QStringLiteral("Bar"), QStringLiteral("Spar")};
        QList<Buchungssatz> sätze;
        for (int i = 0; i < anzahl; ++i) {
            // The others cycle through expense, income, transfer, expense, and transfers go to the
            // next account in the Giro, Bar, Spar cycle. Dates step 7 days modulo 1000; amounts
            // run from 100 to 1096 cents.
            const qint16 art = i % 50 == 49 ? qint16(Gelöscht) : arten[i % 4];
            Buchungssatz s = buchung(art, QDate(2019, 1, 1).addDays((i * 7) % 1000))
                                 .kategorie(QStringLiteral("Lebensmittel"))
                                 .konto1(konten[i % 3])
                                 .konto2(art == Transfer ? konten[(i + 1) % 3] : QString())
                                 .cent(100 + i % 997);
            // With randwerte, records 17 and 12017 get the largest amount and 6017 and 18017 the
            // smallest.
            if (randwerte && i % 6000 == 17)
                s.betrag = Betrag::ausZehntausendsteln(i % 12000 == 17 ? std::numeric_limits<qint64>::max()
                                                                       : std::numeric_limits<qint64>::min());
            sätze << s;
        }
        buchungsdateiSchreiben(sätze);
        // leseteile gives how many parts a file of this size is read in. With fewer than two there
        // is nothing side by side to compare, so the test is skipped.
        if (leseteile(QFileInfo(buchungsdatei::pfad()).size()) < 2) QSKIP("one core: no parts to read side by side");

        Anfrage inTeilen = anfrage(von, bis, filter, angekreuzt);
        // The hint is allowed in both requests, so the hint flag is compared too.
        inTeilen.tipp11erlaubt = true;
        Anfrage inOrdnung = inTeilen;
        // Copying inTeilen first keeps every other field equal, so the two requests differ only in
        // this callback, which ignores its arguments.
        inOrdnung.ursprungGelesen = [](qint64, const Buchungssatz&) {};
        const QStringList erwartet = ergebnisbild(berechnen(inOrdnung));
        // The whole picture must match line by line: every row's keys, colours and cells, then the
        // sums and flags.
        QCOMPARE(ergebnisbild(berechnen(inTeilen)), erwartet);
    }

    void headerNamesExtraFieldsAndCurrency()
    {
        // The two extra-field names and the currency appear in the header in place, each framed as
        // the fixed columns around them require.
        QCOMPARE(kopfzeile(QStringLiteral("Kommentar"), QStringLiteral("Empfänger"), QStringLiteral("EUR")),
                 QStringLiteral("Datum   ||Art      |Konto                |Kategorie|  Stichwort  |  Kommentar  |  "
                                "Empfänger  |  Person  |  Luxusklasse  |Betrag in EUR|"));
    }
};

// QTEST_MAIN runs every private slot as a test; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(OverviewFillTest)
#include "test_overview_fill.moc"
