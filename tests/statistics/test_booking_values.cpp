// Booking values on small books: counts, sums, the averages per booking, per day
// and per month, and the zero texts.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "statistics/booking_values.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using buchungswerte::Auswertung;

// Registering these types lets QTest::addColumn and QFETCH carry Auswertung values through the
// data table columns.
Q_DECLARE_METATYPE(buchungswerte::Auswertung)
Q_DECLARE_METATYPE(Buchungssatz)

namespace {

// A fixed today keeps the counted span and every expected text the same whatever day the test
// runs; tag(heute) is the last day handed to zählen.
const QDate heute(2026, 6, 30);

// Turns a calendar date into the OLE day number that zählen takes as its last day and that
// ersterTag holds.
qint64 tag(const QDate& d) { return oledate::dayNumber(oledate::fromQDate(d)); }

// Formats a count with currency EUR, the pattern 0,00, a decimal comma and a thousands dot, and
// copies the cells into a QStringList so QTEST and QCOMPARE can compare them column by column.
QStringList zellen(Auswertung a, const buchungswerte::Zählung& z)
{
    const auto t =
        buchungswerte::zellen(a, z, QStringLiteral("EUR"), QStringLiteral("0,00"), QLatin1Char(','), QLatin1Char('.'));
    return {t.begin(), t.end()};
}

} // namespace

class BookingValuesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    void evaluations_data()
    {
        QTest::addColumn<Auswertung>("auswertung");
        QTest::addColumn<QStringList>("erwartet"); // incomes, expenses, transfers, all
        // Two incomes (100,00 and 50,00), an expense of 31,00, a transfer of 1.000,00; first day 30 days ago.
        QTest::newRow("per booking") << Auswertung::WertJeBuchung
                                     << QStringList{"75,00 EUR", "31,00 EUR", "1.000,00 EUR", "295,25 EUR"};
        QTest::newRow("total") << Auswertung::WertGesamt
                               << QStringList{"150,00 EUR", "31,00 EUR", "1.000,00 EUR", "1.181,00 EUR"};
        // The span runs from 30 days ago through today inclusive, which is 31 days: 150,00 / 31 ≈
        // 4,84 and 1.181,00 / 31 ≈ 38,10.
        QTest::newRow("per day (31 days)")
            << Auswertung::WertJeTag << QStringList{"4,84 EUR", "1,00 EUR", "32,26 EUR", "38,10 EUR"};
        // These values equal the per-day amounts times 30.4375 days, so 150,00 × 30.4375 / 31 ≈
        // 147,28 and 31,00 × 30.4375 / 31 ≈ 30,44.
        QTest::newRow("per month") << Auswertung::WertJeMonat
                                   << QStringList{"147,28 EUR", "30,44 EUR", "981,85 EUR", "1.159,57 EUR"};
        QTest::newRow("count") << Auswertung::AnzahlGesamt << QStringList{"2", "1", "1", "4"};
        // Counts per day round to one decimal: 2 / 31 ≈ 0,06 shows 0,1, and 1 / 31 ≈ 0,03 shows
        // 0,0.
        QTest::newRow("count per day") << Auswertung::AnzahlJeTag << QStringList{"0,1", "0,0", "0,0", "0,1"};
        // Here 4 × 30.4375 / 31 ≈ 3,93 shows 3,9, and 2 × 30.4375 / 31 ≈ 1,96 shows 2,0.
        QTest::newRow("count per month") << Auswertung::AnzahlJeMonat << QStringList{"2,0", "1,0", "1,0", "3,9"};
    }
    void evaluations()
    {
        QFETCH(Auswertung, auswertung);
        // A booking of 999,00 marked Gelöscht: the per-booking and total figures only match if it
        // is left out.
        Buchungssatz gelöscht = buchung(Ausgabe, heute).kategorie("Lebensmittel").konto1("Girokonto").cent(99900);
        gelöscht.art = Gelöscht;
        // The opening balance from 400 days back and tomorrow's expense of 888,00 must not count
        // either. With them, the first day would move back and the totals would grow.
        buchungsdateiSchreiben({
            buchung(Einnahme, heute.addDays(-30)).kategorie("Gehalt").konto1("Girokonto").cent(10000),
            buchung(Einnahme, heute).kategorie("Gehalt").konto1("Girokonto").cent(5000),
            buchung(Ausgabe, heute.addDays(-3)).kategorie("Lebensmittel").konto1("Girokonto").cent(3100),
            buchung(Transfer, heute.addDays(-3))
                .kategorie("Transfer")
                .konto1("Girokonto")
                .konto2("Bargeld")
                .cent(100000),
            buchung(Einnahme, heute.addDays(-400)).kategorie("Anfangsbestand").konto1("Girokonto").cent(77700),
            buchung(Ausgabe, heute.addDays(1)).kategorie("Lebensmittel").konto1("Girokonto").cent(88800),
            gelöscht,
        });
        const auto z = buchungswerte::zählen(buchungsdatei::pfad(), tag(heute));
        QTEST(zellen(auswertung, z), "erwartet");
    }

    void emptyBookShowsZeros_data()
    {
        QTest::addColumn<Auswertung>("auswertung");
        QTest::addColumn<QString>("zelle");
        QTest::newRow("per booking") << Auswertung::WertJeBuchung << "0,00 EUR";
        QTest::newRow("per day") << Auswertung::WertJeTag << "0,00 EUR";
        QTest::newRow("per month") << Auswertung::WertJeMonat << "0,00 EUR";
        QTest::newRow("total") << Auswertung::WertGesamt << "0,00 EUR";
        QTest::newRow("count") << Auswertung::AnzahlGesamt << "0";
        QTest::newRow("count per day") << Auswertung::AnzahlJeTag << "0,0";
        QTest::newRow("count per month") << Auswertung::AnzahlJeMonat << "0,0";
    }
    void emptyBookShowsZeros()
    {
        QFETCH(Auswertung, auswertung);
        QFETCH(QString, zelle);
        // Only an opening balance and a booking of tomorrow: nothing counts.
        buchungsdateiSchreiben(
            {buchung(Einnahme, heute).kategorie("Anfangsbestand").konto1("Girokonto").cent(100),
             buchung(Ausgabe, heute.addDays(1)).kategorie("Lebensmittel").konto1("Girokonto").cent(100)});
        const auto z = buchungswerte::zählen(buchungsdatei::pfad(), tag(heute));
        // With nothing counted, no first day is set, so the per-day and per-month cells have no
        // span to divide by.
        QVERIFY(!z.ersterTag);
        // Every column, the all column included, shows the same zero text for the chosen
        // evaluation.
        QCOMPARE(zellen(auswertung, z), QStringList(4, zelle));
    }

    void countsPerPeriodRound()
    {
        QList<Buchungssatz> zehn;
        for (int i = 0; i < 10; ++i)
            zehn << buchung(Ausgabe, heute.addDays(-30 + i)).kategorie("Lebensmittel").konto1("Girokonto").cent(100);
        buchungsdateiSchreiben(zehn);
        auto z = buchungswerte::zählen(buchungsdatei::pfad(), tag(heute));
        // Ten bookings from 30 to 21 days ago still give a 31-day span from the first one to
        // today. So 10 × 30.4375 / 31 ≈ 9,82 shows 9,8, and 10 / 31 ≈ 0,32 shows 0,3. Index 3 is
        // the all column.
        QCOMPARE(zellen(Auswertung::AnzahlJeMonat, z)[3], QStringLiteral("9,8"));
        QCOMPARE(zellen(Auswertung::AnzahlJeTag, z)[3], QStringLiteral("0,3"));
        // Moving the first day to nine days ago makes a ten-day span, so 10 / 10 gives 1,0: the
        // per-day cell follows ersterTag, not the bookings' dates.
        z.ersterTag = tag(heute) - 9;
        QCOMPARE(zellen(Auswertung::AnzahlJeTag, z)[3], QStringLiteral("1,0"));
        QCOMPARE(buchungswerte::auswertungszeile("Haus"),
                 QStringLiteral("Ausgewertet wurden alle Buchungen der Datenbank \"Haus\" bis heute."));
    }
};

QTEST_GUILESS_MAIN(BookingValuesTest)
#include "test_booking_values.moc"
