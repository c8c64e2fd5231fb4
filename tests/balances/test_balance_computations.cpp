// The one-pass balance computations against the per-account definition, the
// forecast and the wealth course on small books.

#include "balances/balance_scan.h"
#include "balances/forecast.h"
#include "balances/wealth_course.h"
#include "common/account_queries.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Turns a calendar date into the double day number that the balance queries take as their cutoff
// day. Adding 0.75 to a booking's date further down puts it at a time of day within that day.
double tag(int y, int m, int d) { return oledate::fromQDate(QDate(y, m, d)); }
// Builds an amount from whole cents, so the expected values read as cents: cent(100000) is
// 1.000,00.
Betrag cent(qint64 c) { return Betrag::ausCent(c); }

// Giro opened with 1.000,00 on 01.01.2026, an expense of 1.500,00 on 05.01.,
// Spar opened with 250,00 on 02.01.
QList<Buchungssatz> kleinesBuch()
{
    // From these three bookings Giro stands at 1.000,00 up to the 4th and at -500,00 from the 5th.
    // Spar stands at 250,00 from the 2nd and at nothing before that.
    return {buchung(Einnahme, QDate(2026, 1, 1))
                .kategorie(QStringLiteral("Anfangsbestand"))
                .konto1(QStringLiteral("Giro"))
                .cent(100000),
            buchung(Einnahme, QDate(2026, 1, 2))
                .kategorie(QStringLiteral("Anfangsbestand"))
                .konto1(QStringLiteral("Spar"))
                .cent(25000),
            buchung(Ausgabe, QDate(2026, 1, 5)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(150000)};
}

} // namespace

// init gives every test a new TestBook and cleanup destroys it, so no test runs on the instance of
// another.
class BalanceComputationsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    void balancesOfTheSmallBook()
    {
        buchungsdateiSchreiben(kleinesBuch());
        // The queries are in no particular order, and Giro is asked twice. Spar is asked for a day
        // before it was opened, and one account has no bookings at all. The results must come back
        // in query order.
        const auto stände = kontostände({{QStringLiteral("Giro"), tag(2026, 1, 5)},
                                         {QStringLiteral("Spar"), tag(2026, 1, 5)},
                                         {QStringLiteral("Giro"), tag(2026, 1, 4)},
                                         {QStringLiteral("Spar"), tag(2026, 1, 1)},
                                         {QStringLiteral("Unbekannt"), tag(2026, 1, 5)}});
        // Giro on the 5th is 1.000,00 - 1.500,00 = -500,00, and Spar on the 5th is 250,00. Giro on
        // the 4th is 1.000,00, before the expense. Spar on the 1st and the unknown account are
        // both zero.
        QCOMPARE(stände, (std::vector<Betrag>{cent(-50000), cent(25000), cent(100000), Betrag(), Betrag()}));
    }

    // Every kind of booking, hostile names and dates: the one pass gives what
    // kontostand gives for each account and day.
    void onePassEqualsThePerAccountDefinition()
    {
        // The list holds a name with a trailing space and a lower-case twin of Giro. The one pass
        // must treat names that differ only by case or spaces as kontostand treats them.
        const QStringList namen{QStringLiteral("Giro"), QStringLiteral("Spar"), QStringLiteral("Bar "),
                                QStringLiteral("giro"), QStringLiteral("Kreditkarte")};
        // The fixed seed gives the same 600 bookings on every run, so a failure can be repeated.
        QRandomGenerator zufall(4711);
        QList<Buchungssatz> sätze;
        for (int i = 0; i < 600; ++i) {
            // bounded excludes its upper bound, so each kind is drawn from 1 to 4.
            const qint16 art = qint16(zufall.bounded(1, 5));
            const QDate d = QDate(2024, 1, 1).addDays(zufall.bounded(900));
            // Every 50th booking is an opening balance, and only transfers get a second account,
            // which may equal the first. Amounts run from -50,00 to 1.999,99, so negative bookings
            // occur too.
            Buchungssatz s = buchung(art, d)
                                 .kategorie(i % 50 == 0 ? QStringLiteral("Anfangsbestand") : QStringLiteral("Miete"))
                                 .konto1(namen[zufall.bounded(namen.size())])
                                 .konto2(art == Transfer ? namen[zufall.bounded(namen.size())] : QString())
                                 .cent(zufall.bounded(-5000, 200000));
            // i = 0, 97, 194, … get three quarters of a day added. Their dates fall between whole
            // day numbers, which tests how both computations compare a time of day with a cutoff.
            if (i % 97 == 0) s.datum += 0.75; // a time of day
            sätze << s;
        }
        // 100 stray bytes follow the last complete record, and both computations must read the
        // file alike.
        buchungsdateiSchreiben(sätze, QByteArray(100, 'x')); // a torn tail
        std::vector<Standabfrage> abfragen;
        for (const QString& k : namen)
            for (int t = -5; t < 950; t += 37) abfragen.push_back({k, tag(2024, 1, 1) + t});
        // "Giro" with two trailing spaces, asked once more on its own.
        abfragen.push_back({QStringLiteral("Giro  "), tag(2025, 6, 1)});
        const auto stände = kontostände(abfragen);
        // Each result of the one pass must equal kontostand for the same account and day.
        for (size_t i = 0; i < abfragen.size(); ++i)
            QCOMPARE(stände[i], kontostand(abfragen[i].konto, abfragen[i].stichtag));

        std::vector<QString> konten(namen.begin(), namen.end());
        // Opening dates are checked the same way: the batch call against anfangsdatum for each
        // account.
        const auto daten = anfangsdaten(konten);
        for (size_t i = 0; i < konten.size(); ++i) QCOMPARE(daten[i], anfangsdatum(konten[i]));
    }

    void missingBookingFileGivesZerosAndStaysMissing()
    {
        // With no booking file, each query yields a zero amount.
        QCOMPARE(kontostände({{QStringLiteral("Giro"), tag(2026, 1, 5)}}), std::vector<Betrag>{Betrag()});
        // Reading must not create the booking file.
        QVERIFY(!QFile::exists(buchungsdatei::pfad()));
    }

    void forecastOfAnAccountOpenedTwoMonthsBefore()
    {
        // Today 15.03.2026. Giro opened 10.01. with 1.000,00; February's expense
        // 300,00 is the one complete month; 01.03. income 50,00 counts in the base.
        // Spar opened this month: hidden.
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2026, 1, 10))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2026, 1, 20)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(10000),
             buchung(Ausgabe, QDate(2026, 2, 14)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(30000),
             buchung(Einnahme, QDate(2026, 3, 1)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(5000),
             buchung(Ausgabe, QDate(2026, 3, 2)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(99999),
             buchung(Einnahme, QDate(2026, 3, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Spar"))
                 .cent(20000)});
        // The arguments are the file, the accounts, today and the target month. One result comes
        // back per account, in the given order.
        const auto p = hochrechnung(buchungsdatei::pfad(), {QStringLiteral("Giro"), QStringLiteral("Spar")},
                                    QDate(2026, 3, 15), QDate(2026, 7, 1));
        QCOMPARE(p.size(), size_t(2));
        // Giro has a complete month behind it (February), so it is shown.
        QVERIFY(!p[0].ausgeblendet);
        // Base 900 - 300 + 50 = 650,00; average -300,00 a month; four months to July.
        QCOMPARE(p[0].wert, cent(65000 - 4 * 30000));
        // Spar was opened in the current month, so it has no complete month and is hidden.
        QVERIFY(p[1].ausgeblendet);
    }

    void forecastAverageRoundsToEvenTenThousandths()
    {
        // Opened in October 2025: three complete months to today's January...
        // change 100,00 over 3 months = 33,3333(33) -> 33,3333.
        buchungsdateiSchreiben({buchung(Einnahme, QDate(2025, 9, 30))
                                    .kategorie(QStringLiteral("Anfangsbestand"))
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(0),
                                buchung(Einnahme, QDate(2025, 10, 5))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Giro"))
                                    .cent(10000)});
        const auto p =
            hochrechnung(buchungsdatei::pfad(), {QStringLiteral("Giro")}, QDate(2026, 1, 20), QDate(2026, 4, 1));
        // The base 100,00 is 1.000.000 ten-thousandths. Three months from January to April add 3 ×
        // 333.333, which gives 199,9999.
        QCOMPARE(p[0].wert, Betrag::ausZehntausendsteln(1000000 + 3 * 333333));
    }

    // With today 12.12.2026, Februar 2027 is the earliest target, two months after the current
    // one. A step below it stops there, so Dezember 2027 minus twelve months also lands on Februar
    // 2027.
    void targetMonthSteps_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("nach");
        QTest::newRow("back from März") << "März 2027" << -1 << "Februar 2027";
        QTest::newRow("back from Februar stays") << "Februar 2027" << -1 << "Februar 2027";
        QTest::newRow("a year back from Dezember") << "Dezember 2027" << -12 << "Februar 2027";
        QTest::newRow("forward over the year") << "Dezember 2027" << 1 << "Januar 2028";
        QTest::newRow("a year forward") << "Mai 2027" << 12 << "Mai 2028";
    }
    void targetMonthSteps()
    {
        QFETCH(QString, von);
        QFETCH(int, schritt);
        QFETCH(QString, nach);
        // zielmonatSchritt takes the shown month text, the step in months and today's date, and
        // returns the new month text.
        QCOMPARE(zielmonatSchritt(von, schritt, QDate(2026, 12, 12)), nach);
    }

    void wealthCourseAcrossAYearBoundary()
    {
        // Selected year 2026: 2025 is the previous year. 2024's booking is the start balance.
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(2024, 6, 1))
                 .kategorie(QStringLiteral("Anfangsbestand"))
                 .konto1(QStringLiteral("Giro"))
                 .cent(100000),
             buchung(Ausgabe, QDate(2025, 12, 16)).kategorie("Lebensmittel").konto1(QStringLiteral("Giro")).cent(31000),
             buchung(Transfer, QDate(2026, 1, 1))
                 .konto1(QStringLiteral("Giro"))
                 .konto2(QStringLiteral("Spar"))
                 .cent(20000),
             buchung(Einnahme, QDate(2026, 2, 29 - 1))
                 .kategorie("Lebensmittel")
                 .konto1(QStringLiteral("Giro"))
                 .cent(5000),
             buchung(Einnahme, QDate(2027, 1, 1))
                 .kategorie("Lebensmittel")
                 .konto1(QStringLiteral("Giro"))
                 .cent(99900)});
        // The values for Giro in the selected year 2026. Bookings before the previous year only go
        // into the start balance.
        const Tageswerte giro = tageswerte(buchungsdatei::pfad(), QStringLiteral("Giro"), 2026);
        // The 2024 opening of 1.000,00 is the balance before the previous year begins.
        QCOMPARE(giro.anfangsstand, cent(100000));
        // Index 1 to 12 are the months of the previous year and 13 to 24 those of the selected
        // year. December 2025 is therefore 12 and January 2026 is 13.
        const auto ende = monatswerte(giro, Monatsendbestände, 2026);
        QCOMPARE(ende[12], cent(69000)); // December 2025
        QCOMPARE(ende[13], cent(49000)); // January 2026, after the transfer out
        // February 2026: 490,00 plus the income of 50,00 gives 540,00.
        QCOMPARE(ende[14], cent(54000));
        QCOMPARE(ende[24], cent(54000)); // the 2027 booking does not count
        const auto anfang = monatswerte(giro, Monatsanfangsbestände, 2026);
        // January 2025 starts at the start balance.
        QCOMPARE(anfang[1], cent(100000));
        // January 2026 starts where December 2025 ended: 1.000,00 - 310,00.
        QCOMPARE(anfang[13], cent(69000));
        // December 2025: 15 days at 1.000,00 and 16 at 690,00.
        QCOMPARE(monatswerte(giro, Mittelwerte, 2026)[12], geteilt(cent(15 * 100000 + 16 * 69000), 31));
        // December 2025 reaches 690,00 at its lowest after the expense on the 16th, and 1.000,00
        // at its highest before it.
        QCOMPARE(monatswerte(giro, Minimalwerte, 2026)[12], cent(69000));
        QCOMPARE(monatswerte(giro, Maximalwerte, 2026)[12], cent(100000));
        // February 2026 day by day: 28 days, the income on the 28th.
        const auto februar = tageswerteDesMonats(giro, 2, 2026);
        QCOMPARE(februar.size(), size_t(28));
        // The 27th still holds 490,00; the income on the 28th raises it to 540,00.
        QCOMPARE(februar[26], cent(49000));
        QCOMPARE(februar[27], cent(54000));

        // All accounts: the transfer changes nothing.
        const Tageswerte alle = tageswerte(buchungsdatei::pfad(), alleKontenEintrag, 2026);
        // Across all accounts, January 2026 ends at 690,00: 490,00 on Giro plus 200,00 on Spar.
        QCOMPARE(monatswerte(alle, Monatsendbestände, 2026)[13], cent(69000));
        const Tageswerte spar = tageswerte(buchungsdatei::pfad(), QStringLiteral("Spar"), 2026);
        // Spar has only the transfer in, so January ends at 200,00.
        QCOMPARE(monatswerte(spar, Monatsendbestände, 2026)[13], cent(20000));
    }

    void statisticsOfAnAccountBelowZeroShowItsTrueHighest()
    {
        // With every value below zero, the maximum is the highest of them (-200,00), not zero.
        QCOMPARE(verlaufsstatistik({cent(-500), cent(-200), cent(-900)}).maximum, cent(-200));
        // Plotted zeros pass by the minimum and the mean.
        const auto s = verlaufsstatistik({cent(-500), Betrag(), cent(-200), cent(-900)});
        QCOMPARE(s.maximum, Betrag());
        QCOMPARE(s.minimum, cent(-900));
        QVERIFY(s.mittelVorhanden);
        QCOMPARE(s.mittel, geteilt(cent(-1600), 3));
        // Twenty-four zeros give zero for maximum and minimum and no mean at all.
        const auto leer = verlaufsstatistik(std::vector<Betrag>(24));
        QCOMPARE(leer.maximum, Betrag());
        QCOMPARE(leer.minimum, Betrag());
        QVERIFY(!leer.mittelVorhanden);
    }

    void divisionRoundsHalvesToEven_data()
    {
        // a and n are ten-thousandths and a divisor. A result lying exactly halfway goes to the
        // even neighbour; any other result goes to the nearer one, so -20/3 = -6,67 gives -7.
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("q");
        QTest::newRow("2.5 -> 2") << qint64(5) << qint64(2) << qint64(2);
        QTest::newRow("3.5 -> 4") << qint64(7) << qint64(2) << qint64(4);
        QTest::newRow("-2.5 -> -2") << qint64(-5) << qint64(2) << qint64(-2);
        QTest::newRow("-3.5 -> -4") << qint64(-7) << qint64(2) << qint64(-4);
        QTest::newRow("10/3") << qint64(10) << qint64(3) << qint64(3);
        QTest::newRow("-20/3") << qint64(-20) << qint64(3) << qint64(-7);
    }
    void divisionRoundsHalvesToEven()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, n);
        QFETCH(qint64, q);
        // geteilt divides an amount by a whole number, here in ten-thousandths.
        QCOMPARE(geteilt(Betrag::ausZehntausendsteln(a), n), Betrag::ausZehntausendsteln(q));
    }
};

// Generates main, which runs every private slot of the class in order with init and cleanup around
// each.
QTEST_MAIN(BalanceComputationsTest)
#include "test_balance_computations.moc"
