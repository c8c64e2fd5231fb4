// The records on small books: the three highest amounts and the three most
// frequent categories, ties, empty places and the bookings that never count.

#include "common/booking_file.h"
#include "statistics/records.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using rekorde::Modus;

namespace {

// A salary booked to the Girokonto on the given day of January 2026.
Testbuchung gehalt(int tag, qint64 cent)
{
    return buchung(Einnahme, QDate(2026, 1, tag)).kategorie("Gehalt").konto1("Girokonto").cent(cent);
}

} // namespace

// These registrations let Modus and booking lists travel through the data table columns of places.
Q_DECLARE_METATYPE(rekorde::Modus)
Q_DECLARE_METATYPE(QList<Buchungssatz>)
Q_DECLARE_METATYPE(Buchungssatz)

class RecordsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    // Each row books the given records, runs berechnen in the given mode and expects exactly three
    // place lines, with "-" for a place nobody fills.
    void places_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QList<Buchungssatz>>("sätze");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("empty book") << Modus::Einnahmen << QList<Buchungssatz>{} << QStringList{"1) -", "2) -", "3) -"};
        // Places sort by amount, not by date: the 30,00 booked on the 1st comes before the 10,00
        // of the 2nd.
        QTest::newRow("two incomes") << Modus::Einnahmen << QList<Buchungssatz>{gehalt(2, 1000), gehalt(1, 3000)}
                                     << QStringList{"1) 01.01.2026 (Gehalt): 30,00 EUR",
                                                    "2) 02.01.2026 (Gehalt): 10,00 EUR", "3) -"};
        // Only three places exist, so the 10,00 of the 1st falls out while the later and larger
        // amounts stay.
        QTest::newRow("four incomes, the smallest drops")
            << Modus::Einnahmen
            << QList<Buchungssatz>{gehalt(1, 1000), gehalt(2, 3000), gehalt(3, 2000), gehalt(4, 4000)}
            << QStringList{"1) 04.01.2026 (Gehalt): 40,00 EUR", "2) 02.01.2026 (Gehalt): 30,00 EUR",
                           "3) 03.01.2026 (Gehalt): 20,00 EUR"};
        // With four equal amounts, the first three in file order keep the places and the fourth is
        // left out.
        QTest::newRow("equal amounts keep file order")
            << Modus::Einnahmen
            << QList<Buchungssatz>{gehalt(1, 5000), gehalt(2, 5000), gehalt(3, 5000), gehalt(4, 5000)}
            << QStringList{"1) 01.01.2026 (Gehalt): 50,00 EUR", "2) 02.01.2026 (Gehalt): 50,00 EUR",
                           "3) 03.01.2026 (Gehalt): 50,00 EUR"};
        // The opening balance is skipped by its category, Alt because it is not in the category
        // list that places hands in, and the expense because this mode counts incomes only.
        QTest::newRow("opening balance, inactive category, expense never count")
            << Modus::Einnahmen
            << QList<Buchungssatz>{buchung(Einnahme, QDate(2026, 1, 1))
                                       .kategorie("Anfangsbestand")
                                       .konto1("Girokonto")
                                       .cent(90000),
                                   buchung(Einnahme, QDate(2026, 1, 1))
                                       .kategorie("Alt")
                                       .konto1("Girokonto")
                                       .cent(80000),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Gehalt")
                                       .konto1("Girokonto")
                                       .cent(70000),
                                   gehalt(1, 100)}
            << QStringList{"1) 01.01.2026 (Gehalt): 1,00 EUR", "2) -", "3) -"};
        // Both zero bookings are left out, even though places two and three are still free.
        QTest::newRow("an amount of 0,00 never enters an empty place")
            << Modus::Einnahmen << QList<Buchungssatz>{gehalt(1, 0), gehalt(2, 2000), gehalt(3, 0)}
            << QStringList{"1) 02.01.2026 (Gehalt): 20,00 EUR", "2) -", "3) -"};
        // The date lies far ahead, yet the expense is listed: no cut at today applies to records.
        QTest::newRow("a future expense counts")
            << Modus::Ausgaben
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2099, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(100)}
            << QStringList{"1) 01.01.2099 (Miete): 1,00 EUR", "2) -", "3) -"};
        // Five Zinsen, three Gehalt and one opening balance; the opening balance is not counted,
        // so place three stays empty.
        QList<Buchungssatz> häufig;
        for (int i = 0; i < 5; ++i)
            häufig << buchung(Einnahme, QDate(2026, 1, 1)).kategorie("Zinsen").konto1("Girokonto").cent(100);
        for (int i = 0; i < 3; ++i) häufig << gehalt(1, 100);
        häufig << buchung(Einnahme, QDate(2026, 1, 1)).kategorie("Anfangsbestand").konto1("Girokonto").cent(100);
        QTest::newRow("frequencies") << Modus::KategorienEinnahmen << häufig
                                     << QStringList{"1) Zinsen (5 Mal)", "2) Gehalt (3 Mal)", "3) -"};
        // Zinsen is booked first, yet Gehalt leads, because Gehalt holds slot 0 and Zinsen slot 2
        // of the category list in places.
        QTest::newRow("equal counts keep slot order") << Modus::KategorienEinnahmen
                                                      << QList<Buchungssatz>{buchung(Einnahme, QDate(2026, 1, 1))
                                                                                 .kategorie("Zinsen")
                                                                                 .konto1("Girokonto")
                                                                                 .cent(100),
                                                                             gehalt(1, 100)}
                                                      << QStringList{"1) Gehalt (1 Mal)", "2) Zinsen (1 Mal)", "3) -"};
    }
    void places()
    {
        QFETCH(Modus, modus);
        QFETCH(QList<Buchungssatz>, sätze);
        buchungsdateiSchreiben(sätze);
        rekorde::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = modus;
        a.währung = QStringLiteral("EUR");
        // The positions in this list are the slots that equal frequencies are ordered by; Alt is
        // not in it, so the row that uses Alt has no active category.
        a.kategorien = modus == Modus::Ausgaben ? QStringList{"Miete"} : QStringList{"Gehalt", "", "Zinsen"};
        // berechnen reads the file at a.pfad and returns the place lines, which are copied into a
        // QStringList for QTEST.
        const auto zeilen = rekorde::berechnen(a);
        QTEST((QStringList{zeilen.begin(), zeilen.end()}), "zeilen");
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
