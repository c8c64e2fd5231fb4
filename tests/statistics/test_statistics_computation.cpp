// The statistics computation on small books: rows, bars, value line and pie per mode.

#include "common/booking_file.h"
#include "statistics/statistics_computation.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>

using statistik::Modus;

// Checks the statistics computation by writing a small booking file per case, building a request
// from a mode, period texts and filters, and comparing the result as plain text. The data-driven
// modi cases cover day, person, category, keyword and luxury-class modes. The helpers flatten each
// result into row strings and pie slices, and the value line of maximum, minimum, mean and sum is
// compared as well. Further slots cover a missing booking file, parsing of period texts, the mean
// of a very large sum and a file with trailing junk bytes. Every test gets a fresh TestBook from
// init and drops it in cleanup, and the two metatype declarations let these types travel through
// QTest data columns.
Q_DECLARE_METATYPE(Buchungssatz)
Q_DECLARE_METATYPE(statistik::Modus)

namespace {

// Listed rows with an amount or a bar, as "row: name [/ category] amount [bar %]".
QStringList zeilenText(const statistik::Ergebnis& e, bool alle)
{
    QStringList t;
    for (int i = 0; i < int(e.zeilen.size()); ++i) {
        const auto& z = e.zeilen[i];
        // Unless every row is wanted, rows with a zero sum and no bar are dropped, yet the number
        // stays the position i+1 among all rows, so day rows keep their day, as in "29: 29.02.28
        // 20,00 [95.0]".
        if (!alle && z.summe.istNull() && !z.balken) continue;
        QString zeile = QString::number(i + 1) + QStringLiteral(": ") + z.name;
        if (!z.kategorie.isEmpty()) zeile += QStringLiteral(" / ") + z.kategorie;
        // The amount appears only when the row asks for it; the nameless persons row has none and
        // reads "1:  [95.0]".
        if (z.betragZeigen) zeile += QLatin1Char(' ') + betragFormat(z.summe);
        // Bars print with one decimal and a point, e.g. 31.7, while amounts use betragFormat's
        // grouping and comma.
        if (z.balken) zeile += QStringLiteral(" [%1]").arg(*z.balken, 0, 'f', 1);
        t << zeile;
    }
    return t;
}

// Flattens the pie into "label = amount" lines, or a single "-" when the result has no pie, as
// every day-mode case expects.
QStringList kreisText(const statistik::Ergebnis& e)
{
    QStringList t;
    if (!e.kreis) return {QStringLiteral("-")};
    for (const auto& s : *e.kreis) t << s.beschriftung + QStringLiteral(" = ") + betragFormat(s.wert);
    return t;
}

const QStringList zweiPersonen{QStringLiteral("Anna"), QStringLiteral("Bert")};
// Five category slots whose third is empty; the cases below expect Kleidung, behind it, still to
// be listed and the Anfangsbestand booking to appear in no row.
const QStringList kategorienMitInaktiver{QStringLiteral("Lebensmittel"), QStringLiteral("Miete"), QString(),
                                         QStringLiteral("Kleidung"), QStringLiteral("Anfangsbestand")};

} // namespace

class StatisticsComputationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init() { buch = std::make_unique<TestBook>(); }
    void cleanup() { buch.reset(); }

    void modi_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QString>("zeitraum");
        QTest::addColumn<QString>("monat"); // month list item or the day statistics' class filter
        QTest::addColumn<bool>("einnahmen");
        QTest::addColumn<QString>("person");    // day statistics' person filter
        QTest::addColumn<QStringList>("liste"); // persons or categories
        QTest::addColumn<QList<Buchungssatz>>("sätze");
        QTest::addColumn<bool>("alleZeilen"); // compare every listed row, else those with amounts
        QTest::addColumn<QStringList>("zeilen");
        // Row count reported apart from the listed rows; in day mode the cases expect the month's
        // days plus one, e.g. 30 for February 2028.
        QTest::addColumn<int>("zeilenanzahl");
        QTest::addColumn<QStringList>("werte"); // maximum, minimum, mean, sum
        QTest::addColumn<QStringList>("kreis");

        const Buchungssatz ausgabe1 =
            buchung(Ausgabe, QDate(2028, 2, 1)).kategorie("Miete").konto1("Girokonto").cent(1000);
        // Only the 2028 expenses of 1 and 29 February count; the income, the March and 2027
        // bookings, the transfer, the deleted one and the Anfangsbestand expense are all left out.
        // The larger day gets bar 95, the other 95 × 10 / 20 = 47.5, and the mean is 30,00 / 29
        // days = 1,03.
        QTest::newRow("day, leap February: only kept expenses, every day listed")
            << Modus::Tag << "Februar 2028"
            << " Gesamt" << false << QString() << QStringList()
            << QList<
                   Buchungssatz>{ausgabe1,
                                 buchung(Ausgabe, QDate(2028, 2, 29)).kategorie("Miete").konto1("Girokonto").cent(2000),
                                 buchung(Einnahme, QDate(2028, 2, 29)).kategorie("Miete").konto1("Girokonto").cent(500),
                                 buchung(Ausgabe, QDate(2028, 3, 1)).kategorie("Miete").konto1("Girokonto").cent(700),
                                 buchung(Transfer, QDate(2028, 2, 2)).kategorie("Miete").konto1("Girokonto").cent(700),
                                 buchung(Gelöscht, QDate(2028, 2, 3)).kategorie("Miete").konto1("Girokonto").cent(700),
                                 buchung(Ausgabe, QDate(2028, 2, 4))
                                     .kategorie(QStringLiteral("Anfangsbestand"))
                                     .konto1("Girokonto")
                                     .cent(700),
                                 buchung(Ausgabe, QDate(2027, 2, 5)).kategorie("Miete").konto1("Girokonto").cent(700)}
            << false << QStringList{"1: 01.02.28 10,00 [47.5]", "29: 29.02.28 20,00 [95.0]"} << 30
            << QStringList{"20,00", "0,00", "1,03", "30,00"} << QStringList{"-"};
        // With incomes chosen only the 3.000,00 income counts; its mean over April's 30 days is
        // 100,00 and 31 rows are expected.
        QTest::newRow("day, incomes, April has 30 days")
            << Modus::Tag << "April 2026"
            << " Gesamt" << true << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Einnahme, QDate(2026, 4, 30))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(300000),
                                   buchung(Ausgabe, QDate(2026, 4, 30))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(100)}
            << false << QStringList{"30: 30.04.26 3.000,00 [95.0]"} << 31
            << QStringList{"3.000,00", "0,00", "100,00", "3.000,00"} << QStringList{"-"};
        // 2100 is divisible by 100 but not by 400, so February has 28 days, giving 29 rows and all
        // values zero.
        QTest::newRow("day, February 2100 is no leap month; empty month")
            << Modus::Tag << "Februar 2100"
            << " Gesamt" << false << QString() << QStringList() << QList<Buchungssatz>{} << false << QStringList{} << 29
            << QStringList{"0,00", "0,00", "0,00", "0,00"} << QStringList{"-"};
        // "Standard" becomes class 2 in modi, so with person Anna only the first 10,00 booking
        // passes; the class-1 Anna, class-2 Bert and classless Anna bookings drop out, and the
        // mean is 10,00 / 31 = 0,32.
        QTest::newRow("day, class and person filters")
            << Modus::Tag << "Mai 2026"
            << "Standard" << false << "Anna" << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 5, 2))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1000)
                                       .person("Anna")
                                       .luxusklasse("2"),
                                   buchung(Ausgabe, QDate(2026, 5, 2))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(700)
                                       .person("Anna")
                                       .luxusklasse("1"),
                                   buchung(Ausgabe, QDate(2026, 5, 2))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(400)
                                       .person("Bert")
                                       .luxusklasse("2"),
                                   buchung(Ausgabe, QDate(2026, 5, 3))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(300)
                                       .person("Anna")}
            << false << QStringList{"2: 02.05.26 10,00 [95.0]"} << 32 << QStringList{"10,00", "0,00", "0,32", "10,00"}
            << QStringList{"-"};

        // Bookings without a person fill every free slot: their total sets the bar
        // scale (95 x 100 / 300) but is not listed.
        QTest::newRow("persons: bookings without a person set the scale")
            << Modus::Person << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << zweiPersonen
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(10000)
                                       .person("Anna"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(30000),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(900)
                                       .person("Carl")}
            << true << QStringList{"1: Anna 100,00 [31.7]", "2: Bert 0,00"} << 19
            << QStringList{"100,00", "0,00", "50,00", "100,00"}
            << QStringList{"Anna (100,0%) = 100,00", "Bert (0,0%) = 0,00"};
        // With no person the one row without a name carries the bookings without a
        // person: no amount text, but its bar and the value line; the pie reads the empty text as 0.
        QTest::newRow("persons: none defined lists one empty row")
            << Modus::Person << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(10000)}
            << true << QStringList{"1:  [95.0]"} << 19 << QStringList{"100,00", "100,00", "100,00", "100,00"}
            << QStringList{" (0,0 %) = 0,00"};
        // With all hundred slots taken the 300,00 without a person finds no free slot, so Anna's
        // 100,00 alone sets bar 95, the mean is 100,00 / 100 = 1,00 and the pie shows nine persons
        // plus Andere Personen.
        QTest::newRow("persons: all hundred slots used, bookings without a person count nowhere")
            << Modus::Person << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << [] {
                   QStringList hundert{QStringLiteral("Anna")};
                   for (int i = 2; i <= 100; ++i) hundert << QStringLiteral("P%1").arg(i);
                   return hundert;
               }()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(10000)
                                       .person("Anna"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(30000)}
            << false << QStringList{"1: Anna 100,00 [95.0]"} << 101
            << QStringList{"100,00", "0,00", "1,00", "100,00"}
            << QStringList{"Anna (100,0%) = 100,00", "P2 (0,0%) = 0,00", "P3 (0,0%) = 0,00", "P4 (0,0%) = 0,00",
                           "P5 (0,0%) = 0,00", "P6 (0,0%) = 0,00", "P7 (0,0%) = 0,00", "P8 (0,0%) = 0,00",
                           "P9 (0,0%) = 0,00", "Andere Personen (0,0%) = 0,00"};
        {
            // Twelve persons P01 to P12 each spend their number × 10,00, 780,00 in all, on 1 June
            // 2026, which the month item Juni selects.
            QStringList zwölf;
            QList<Buchungssatz> sätze;
            for (int i = 1; i <= 12; ++i) {
                zwölf << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
                sätze << buchung(Ausgabe, QDate(2026, 6, 1))
                             .kategorie("Miete")
                             .konto1("Girokonto")
                             .cent(1000 * i)
                             .person(zwölf.last());
            }
            QStringList kreis;
            // The nine largest, P12 down to P04, get their own slice with share i × 100 / 78
            // percent, e.g. P12: 120 / 780 = 15,4%.
            for (int i = 12; i >= 4; --i)
                kreis << QStringLiteral("P%1 (%2%) = %3,00")
                             .arg(i, 2, 10, QLatin1Char('0'))
                             .arg(QString::number(i * 100.0 / 78, 'f', 1).replace('.', ','))
                             .arg(i * 10);
            // P03, P02 and P01 add up to 60,00, which is 60 / 780 = 7,7% of the total.
            kreis << QStringLiteral("Andere Personen (7,7%) = 60,00");
            // Rows run by descending sum with bars scaled on P12, e.g. P11: 95 × 110 / 120 = 87.1;
            // the mean is 780,00 / 12 = 65,00.
            QTest::newRow("persons: twelve, the three smallest in one slice")
                << Modus::Person << "Jahr 2026"
                << "Juni" << false << QString() << zwölf << sätze << false
                << QStringList{"1: P12 120,00 [95.0]", "2: P11 110,00 [87.1]", "3: P10 100,00 [79.2]",
                               "4: P09 90,00 [71.3]",  "5: P08 80,00 [63.3]",  "6: P07 70,00 [55.4]",
                               "7: P06 60,00 [47.5]",  "8: P05 50,00 [39.6]",  "9: P04 40,00 [31.7]",
                               "10: P03 30,00 [23.8]", "11: P02 20,00 [15.8]", "12: P01 10,00 [7.9]"}
                << 19 << QStringList{"120,00", "10,00", "65,00", "780,00"} << kreis;
        }

        // Shared by two category cases: Alt is in no slot, and the 90,00 Miete income sits in
        // March beside three March expenses.
        const QList<Buchungssatz> kategoriebuchungen{
            buchung(Ausgabe, QDate(2026, 1, 1)).kategorie("Lebensmittel").konto1("Girokonto").cent(1000),
            buchung(Ausgabe, QDate(2026, 3, 2)).kategorie("Miete").konto1("Girokonto").cent(3000),
            buchung(Ausgabe, QDate(2026, 3, 3)).kategorie("Kleidung").konto1("Girokonto").cent(2000),
            buchung(Ausgabe, QDate(2026, 3, 3)).kategorie("Alt").konto1("Girokonto").cent(5000),
            buchung(Einnahme, QDate(2026, 3, 3)).kategorie("Miete").konto1("Girokonto").cent(9000),
            buchung(Ausgabe, QDate(2026, 3, 3)).kategorie("Anfangsbestand").konto1("Girokonto").cent(9000)};
        // Six empty slices that pad the pie after the named entries, so each category and keyword
        // pie below has ten slices; mid(1) drops one where four keywords are named.
        const QStringList zehnNull{" (0,0%) = 0,00", " (0,0%) = 0,00", " (0,0%) = 0,00",
                                   " (0,0%) = 0,00", " (0,0%) = 0,00", " (0,0%) = 0,00"};
        // Only listed categories count: Alt and the Anfangsbestand expense show nowhere, so the
        // sum is 60,00, the mean 60,00 / 3 = 20,00 and Miete takes 50,0% of the pie.
        QTest::newRow("categories: slots behind an inactive one listed, inactive bookings not counted")
            << Modus::Kategorie << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << kategorienMitInaktiver << kategoriebuchungen << true
            << QStringList{"1: Miete 30,00 [95.0]", "2: Kleidung 20,00 [63.3]", "3: Lebensmittel 10,00 [31.7]"} << 19
            << QStringList{"30,00", "10,00", "20,00", "60,00"}
            << QStringList{"Miete (50,0%) = 30,00", "Kleidung (33,3%) = 20,00", "Lebensmittel (16,7%) = 10,00"}
                + zehnNull + QStringList{"Andere Kategorien (0,0%) = 0,00"};
        // The month item März with incomes keeps only the 90,00 Miete income; the other listed
        // categories follow with 0,00 in slot order, and the mean is still taken over three rows.
        QTest::newRow("categories: one month, incomes")
            << Modus::Kategorie << "Jahr 2026"
            << "März" << true << QString() << kategorienMitInaktiver << kategoriebuchungen << true
            << QStringList{"1: Miete 90,00 [95.0]", "2: Lebensmittel 0,00", "3: Kleidung 0,00"} << 19
            << QStringList{"90,00", "0,00", "30,00", "90,00"}
            << QStringList{"Miete (100,0%) = 90,00", "Lebensmittel (0,0%) = 0,00", "Kleidung (0,0%) = 0,00"} + zehnNull
                + QStringList{"Andere Kategorien (0,0%) = 0,00"};
        // Strom's bar is 95 × 37,50 / 62,50 = 57.0; with two named slots the pie adds seven empty
        // slices before Andere Kategorien.
        QTest::newRow("categories: shares of the total")
            << Modus::Kategorie << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << QStringList{"Miete", "Strom"}
            << QList<
                   Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(6250),
                                 buchung(Ausgabe, QDate(2026, 1, 1)).kategorie("Strom").konto1("Girokonto").cent(3750)}
            << true << QStringList{"1: Miete 62,50 [95.0]", "2: Strom 37,50 [57.0]"} << 19
            << QStringList{"62,50", "37,50", "50,00", "100,00"}
            << QStringList{"Miete (62,5%) = 62,50", "Strom (37,5%) = 37,50"} + zehnNull
                + QStringList{" (0,0%) = 0,00", "Andere Kategorien (0,0%) = 0,00"};

        // Rows are keyword and category pairs: Bäcker / Miete sums 10,00 and 20,00 to 30,00,
        // lower-case bäcker stays its own row, and a missing keyword is named Stichwortfeld leer.
        // Bars top out at 90 in this mode, e.g. 90 × 30 / 40 = 67.5, and pie slices carry the
        // keyword only.
        QTest::newRow("keywords: pairs by keyword and category, case-sensitive, empty keyword")
            << Modus::Stichwort << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1000)
                                       .stichwort("Bäcker"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Lebensmittel")
                                       .konto1("Girokonto")
                                       .cent(2000)
                                       .stichwort("Bäcker"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Lebensmittel")
                                       .konto1("Girokonto")
                                       .cent(500)
                                       .stichwort("bäcker"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(2000)
                                       .stichwort("Bäcker"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(4000)}
            << true
            << QStringList{"1: Stichwortfeld leer / Miete 40,00 [90.0]", "2: Bäcker / Miete 30,00 [67.5]",
                           "3: Bäcker / Lebensmittel 20,00 [45.0]", "4: bäcker / Lebensmittel 5,00 [11.3]"}
            << 19 << QStringList{"40,00", "5,00", "23,75", "95,00"}
            << QStringList{"Stichwortfeld leer (42,1%) = 40,00", "Bäcker (31,6%) = 30,00", "Bäcker (21,1%) = 20,00",
                           "bäcker (5,3%) = 5,00"}
                + zehnNull.mid(1) + QStringList{"Andere Stichwörter (0,0%) = 0,00"};
        // Builds a 1 January 2026 expense from a keyword, a category and an amount in cents.
        const auto stichwortbuchung = [](const char* stichwort, const char* kategorie, qint64 cent) {
            return buchung(Ausgabe, QDate(2026, 1, 1)).kategorie(kategorie).konto1("Girokonto").cent(cent).stichwort(
                stichwort);
        };
        // Zeitung / Bücher precedes Zeitung / Lebensmittel and Brot / Bücher precedes Brot /
        // Lebensmittel, following their first booking within equal sums, while the larger Zeitung
        // sums still come first.
        QTest::newRow("keywords: equal sums in the order of their first booking, categories shared")
            << Modus::Stichwort << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << QStringList()
            << QList<Buchungssatz>{stichwortbuchung("Brot", "Bücher", 1000),
                                   stichwortbuchung("Zeitung", "Bücher", 2000),
                                   stichwortbuchung("Brot", "Lebensmittel", 1000),
                                   stichwortbuchung("Zeitung", "Lebensmittel", 2000)}
            << true
            << QStringList{"1: Zeitung / Bücher 20,00 [90.0]", "2: Zeitung / Lebensmittel 20,00 [90.0]",
                           "3: Brot / Bücher 10,00 [45.0]", "4: Brot / Lebensmittel 10,00 [45.0]"}
            << 19 << QStringList{"20,00", "10,00", "15,00", "60,00"}
            << QStringList{"Zeitung (33,3%) = 20,00", "Zeitung (33,3%) = 20,00", "Brot (16,7%) = 10,00",
                           "Brot (16,7%) = 10,00"}
                + zehnNull.mid(1) + QStringList{"Andere Stichwörter (0,0%) = 0,00"};
        // Nine empty slices and Andere Stichwörter; like the empty persons case, whose pie total
        // is also zero, the share is expected as "0,0 %" with a space.
        QStringList leererKreis;
        for (int i = 0; i < 9; ++i) leererKreis << QStringLiteral(" (0,0 %) = 0,00");
        leererKreis << QStringLiteral("Andere Stichwörter (0,0 %) = 0,00");
        // The only booking lies in 2026, so Jahr 2025 yields no rows and zero values.
        QTest::newRow("keywords: a year without bookings")
            << Modus::Stichwort << "Jahr 2025"
            << "Gesamtes Jahr" << false << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1000)
                                       .stichwort("Bäcker")}
            << true << QStringList{} << 81 << QStringList{"0,00", "0,00", "0,00", "0,00"} << leererKreis;

        // The income is left out although einnahmen is true, class 7 counts nowhere, and the
        // classless and class "0" expenses both land in Ohne Angabe as 30,00; the mean is 70,00 /
        // 4 = 17,50 over the four class rows.
        QTest::newRow("luxury classes: expenses only, unknown class not counted")
            << Modus::Luxus << "Jahr 2026"
            << "Gesamtes Jahr" << true << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1000),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(2000)
                                       .luxusklasse("0"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(4000)
                                       .luxusklasse("3"),
                                   buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(8000)
                                       .luxusklasse("7"),
                                   buchung(Einnahme, QDate(2026, 1, 1))
                                       .kategorie("Gehalt")
                                       .konto1("Girokonto")
                                       .cent(9000)
                                       .luxusklasse("1")}
            << true
            << QStringList{"1: Notwendigkeit 0,00", "2: Standard 0,00", "3: Luxus 40,00 [95.0]",
                           "4: Ohne Angabe 30,00 [71.3]"}
            << 5 << QStringList{"40,00", "0,00", "17,50", "70,00"}
            << QStringList{"Notwendigkeit (0,0%) = 0,00", "Standard (0,0%) = 0,00", "Luxus (57,1%) = 40,00",
                           "Ohne Angabe (42,9%) = 30,00"};
        QTest::newRow("exact sums of large amounts")
            << Modus::Luxus << "Jahr 2026"
            << "Gesamtes Jahr" << false << QString() << QStringList()
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2026, 1, 1))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1234567891)
                                       .luxusklasse("1"),
                                   buchung(Ausgabe, QDate(2026, 1, 2))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(1)
                                       .luxusklasse("1")}
            << false << QStringList{"1: Notwendigkeit 12.345.678,92 [95.0]"} << 5
            << QStringList{"12.345.678,92", "0,00", "3.086.419,73", "12.345.678,92"}
            << QStringList{"Notwendigkeit (100,0%) = 12.345.678,92", "Standard (0,0%) = 0,00", "Luxus (0,0%) = 0,00",
                           "Ohne Angabe (0,0%) = 0,00"};
    }

    void modi()
    {
        QFETCH(Modus, modus);
        QFETCH(QString, zeitraum);
        QFETCH(QString, monat);
        QFETCH(bool, einnahmen);
        QFETCH(QString, person);
        QFETCH(QStringList, liste);
        QFETCH(QList<Buchungssatz>, sätze);
        QFETCH(bool, alleZeilen);

        // The case's bookings replace the booking file that the request then reads by path.
        buchungsdateiSchreiben(sätze);
        statistik::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = modus;
        // In day mode the monat column carries the class filter and is passed on here as well.
        a.zeitraum = statistik::zeitraumAusText(modus, zeitraum, monat);
        a.einnahmen = einnahmen;
        if (modus == Modus::Tag) {
            a.person = person;
            // The class filter is the position of the monat text in this list, e.g. "Standard"
            // gives 2 and " Gesamt" 0.
            a.luxusklasse = QStringList{" Gesamt", "Notwendigkeit", "Standard", "Luxus"}.indexOf(monat);
        }
        (modus == Modus::Person ? a.personen : a.kategorien) = liste;

        const statistik::Ergebnis e = statistik::berechnen(a);
        QTEST(zeilenText(e, alleZeilen), "zeilen");
        QTEST(e.zeilenanzahl, "zeilenanzahl");
        // The value line compares as formatted texts in the order maximum, minimum, mean, sum.
        QTEST((QStringList{e.maximum, e.minimum, e.mittelwert, e.summe}), "werte");
        QTEST(kreisText(e), "kreis");
    }

    void dayRowsNameEveryDay()
    {
        // No booking file is written here, so the computation reads an empty book.
        statistik::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = Modus::Tag;
        a.zeitraum = statistik::zeitraumAusText(Modus::Tag, QStringLiteral("Dezember 2026"), QString());
        const statistik::Ergebnis e = statistik::berechnen(a);
        QCOMPARE(e.zeilen.size(), size_t(31));
        // Day rows are named dd.MM.yy, running from 01.12.26 to 31.12.26.
        QCOMPARE(e.zeilen.front().name, QStringLiteral("01.12.26"));
        QCOMPARE(e.zeilen.back().name, QStringLiteral("31.12.26"));
        QVERIFY(!QFileInfo::exists(a.pfad)); // a missing booking file reads as empty and stays missing
    }

    void periodTexts_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monatsnummer");
        // monatsnummer is the month number, 0 for Gesamtes Jahr and -1 when a month-form text
        // names no month.
        QTest::newRow("month form") << Modus::Tag << "März 2026"
                                    << " Gesamt" << 2026 << 3;
        QTest::newRow("month form naming no month") << Modus::Tag << "Jahr 2026"
                                                    << " Gesamt" << 2026 << -1;
        QTest::newRow("whole year") << Modus::Person << "Jahr 1999"
                                    << "Gesamtes Jahr" << 1999 << 0;
        QTest::newRow("one month of a year") << Modus::Stichwort << "Jahr 2030"
                                             << "Dezember" << 2030 << 12;
    }
    void periodTexts()
    {
        QFETCH(Modus, modus);
        QFETCH(QString, text);
        QFETCH(QString, monat);
        const statistik::Zeitraum z = statistik::zeitraumAusText(modus, text, monat);
        QTEST(z.jahr, "jahr");
        QTEST(z.monat, "monatsnummer");
    }

    void averageOfSumNearTheLimit()
    {
        // A damaged file's amount: the average must not overflow on its way.
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2026, 1, 1))
                                    .kategorie("Miete")
                                    .konto1("Girokonto")
                                    .cent(794'470'257'625'818'72)
                                    .luxusklasse("1")});
        statistik::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = Modus::Luxus;
        a.zeitraum =
            statistik::zeitraumAusText(Modus::Luxus, QStringLiteral("Jahr 2026"), QStringLiteral("Gesamtes Jahr"));
        const statistik::Ergebnis e = statistik::berechnen(a);
        QCOMPARE(e.summe, QStringLiteral("794.470.257.625.818,72"));
        // The mean is expected to be exactly the sum divided by the four luxury rows.
        QCOMPARE(e.mittelwert, QStringLiteral("198.617.564.406.454,68"));
    }

    void tornTailIsIgnored()
    {
        // 300 bytes of 'x' follow the one valid record, and only that record's 10,00 is counted.
        buchungsdateiSchreiben(
            {buchung(Ausgabe, QDate(2026, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(1000).luxusklasse("1")},
            QByteArray(300, 'x'));
        statistik::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = Modus::Luxus;
        a.zeitraum =
            statistik::zeitraumAusText(Modus::Luxus, QStringLiteral("Jahr 2026"), QStringLiteral("Gesamtes Jahr"));
        QCOMPARE(statistik::berechnen(a).summe, QStringLiteral("10,00"));
    }
};

QTEST_GUILESS_MAIN(StatisticsComputationTest)
#include "test_statistics_computation.moc"
