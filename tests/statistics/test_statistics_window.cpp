// The statistics window opened from the main window's menu: set-up per mode,
// navigation, header sort, the table/chart switch and the options.

#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "statistics/statistics_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QHeaderView>
#include <QtTest>

using platform::fenster;
using platform::formgeladen;
using statistik::Modus;

// Lets Modus serve as a QTest data column.
Q_DECLARE_METATYPE(statistik::Modus)

namespace {

// Items of the combo box from index 0 to ListCount() - 1.
QStringList einträge(const platform::ComboBox& liste)
{
    QStringList t;
    for (int i = 0; i < liste.ListCount(); ++i) t << liste.List(i);
    return t;
}

// Text of column col in rows 1 to zeilen; row 0, the header, is left out.
QStringList spalte(const platform::FlexGrid& raster, int col, int zeilen)
{
    QStringList t;
    for (int r = 1; r <= zeilen; ++r) t << raster.TextMatrix(r, col);
    return t;
}

// Clicks 20 pixels into the header section of col, at height 5, so it lands inside that section
// only while the section is wider than 20 pixels.
void kopfKlicken(platform::FlexGrid& raster, int col)
{
    QHeaderView* kopf = raster.horizontalHeader();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(col) + 20, 5));
}

// Combo2's items in the year modes: index 0 the whole year, then index n the nth month, so index 3
// is März.
const QStringList monate{"Gesamtes Jahr", "Januar", "Februar",   "März",    "April",    "Mai",     "Juni",
                         "Juli",          "August", "September", "Oktober", "November", "Dezember"};

} // namespace

// Each test gets a fresh book in init, dated 7 December 2026, and drops it in cleanup.
class StatisticsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }

    platform::MenuItem& menü(Modus m)
    {
        Form1& f = fenster<Form1>();
        platform::MenuItem* einträge[] = {&f.mnutagesstatistik, &f.mnupersonenstatistik, &f.mnukategoriestatistik,
                                          &f.mnustichwortstatistik, &f.mnuluxusstatistik};
        // int(m) indexes the array, so its order must match the enumerators of Modus.
        return *einträge[int(m)];
    }

    // Opens the statistic from its menu entry, runs `schritte` on the shown
    // window and leaves it by "Zurück".
    void öffnen(Modus m, const std::function<void(Form10&)>& schritte)
    {
        bool gelaufen = false;
        // Besides running the steps, checks that Form10 counts as loaded while shown and as
        // unloaded after "Zurück"; gelaufen proves the window opened at all.
        fakes().modal.onModal<Form10>([&](Form10& f) {
            gelaufen = true;
            schritte(f);
            QVERIFY(formgeladen<Form10>());
            f.VBUSoftButton5.click();
        });
        menü(m).action()->trigger();
        QVERIFY(gelaufen);
        QVERIFY(!formgeladen<Form10>());
    }

private slots:
    void init()
    {
        buch = std::make_unique<TestBook>();
        // Current year 2026 and month December decide the first period shown: Dezember 2026 by
        // days, Jahr 2026 in the other modes.
        fakes().clock.setToday(QDate(2026, 12, 7));
        zustand().währung = QStringLiteral("EUR");
        Buchinhalt inhalt;
        inhalt.personen = QStringList{QStringLiteral("Bert"), QStringLiteral("Anna")};
        inhalt.ausgaben =
            QStringList{QStringLiteral("Lebensmittel"), QStringLiteral("Miete"), QStringLiteral("Kleidung")};
        buchdateienSchreiben(inhalt);
        // Expenses in 2026: Lebensmittel 12,50 on 7 Dec by Anna, Miete 30,00 on 1 Mar, Kleidung
        // 20,00 on 2 Mar, Lebensmittel 3,00 on 5 Jan and 4,00 on 5 Nov, 69,50 in all; the 2.000,00
        // income and the 25,00 Miete of 2025 lie outside that total.
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2026, 12, 7))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(1250)
                .stichwort("Brot")
                .person("Anna")
                .luxusklasse("2"),
            buchung(Ausgabe, QDate(2026, 3, 1))
                .kategorie("Miete")
                .konto1("Girokonto")
                .cent(3000)
                .stichwort("Zins")
                .luxusklasse("1"),
            buchung(Ausgabe, QDate(2026, 3, 2))
                .kategorie("Kleidung")
                .konto1("Girokonto")
                .cent(2000)
                .stichwort("Apfel")
                .luxusklasse("3"),
            buchung(Einnahme, QDate(2026, 12, 7)).kategorie("Gehalt").konto1("Girokonto").cent(200000),
            buchung(Ausgabe, QDate(2026, 1, 5))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(300)
                .stichwort("Brot"),
            buchung(Ausgabe, QDate(2026, 11, 5))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(400)
                .stichwort("Brot"),
            buchung(Ausgabe, QDate(2025, 5, 5)).kategorie("Miete").konto1("Girokonto").cent(2500),
        });
    }
    void cleanup() { buch.reset(); }

    // 32 rows for days are the header plus the 31 days of December; the sums follow from init:
    // 12,50 in December for days, 12,50 for persons, where only Anna's booking names a person, and
    // 69,50 for all of 2026 elsewhere.
    void setUpByMode_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeitraum");
        QTest::addColumn<QStringList>("liste1"); // items of Combo1 when shown
        QTest::addColumn<QStringList>("liste2");
        QTest::addColumn<bool>("optionen");
        QTest::addColumn<bool>("diagrammschalter");
        QTest::addColumn<QString>("kopf"); // header of the amount column
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<int>("hilfethema");

        // The persons were written as Bert, Anna and come back sorted, after the leading entry "
        // Gesamt".
        QTest::newRow("day") << Modus::Tag << "Tagesstatistik"
                             << "Dezember 2026" << QStringList{" Gesamt", "Anna", "Bert"}
                             << QStringList{" Gesamt", "Notwendigkeit", "Standard", "Luxus"} << true << false
                             << "Betrag in EUR" << 32 << "Summe:  12,50" << 55;
        QTest::newRow("persons") << Modus::Person << "Personenstatistik"
                                 << "Jahr 2026" << QStringList() << monate << true << true << "Betrag in EUR" << 19
                                 << "Summe:  12,50" << 54;
        QTest::newRow("categories") << Modus::Kategorie << "Kategoriestatistik"
                                    << "Jahr 2026" << QStringList() << monate << true << true << "Betrag in EUR" << 19
                                    << "Summe:  69,50" << 53;
        QTest::newRow("keywords") << Modus::Stichwort << "Stichwortstatistik"
                                  << "Jahr 2026" << QStringList() << monate << true << true << "Betrag in EUR" << 19
                                  << "Summe:  69,50" << 95;
        QTest::newRow("luxury classes") << Modus::Luxus << "Luxusstatistik"
                                        << "Jahr 2026" << QStringList() << monate << false << true << "Betrag in EUR"
                                        << 5 << "Summe:  69,50" << 171;
    }
    void setUpByMode()
    {
        QFETCH(Modus, modus);
        QFETCH(QStringList, liste1);
        QFETCH(bool, optionen);
        öffnen(modus, [&](Form10& f) {
            QTEST(f.Caption(), "titel");
            QTEST(f.Text1.Text(), "zeitraum");
            QCOMPARE(f.Combo1.Visible(), !liste1.isEmpty());
            if (!liste1.isEmpty()) QCOMPARE(einträge(f.Combo1), liste1);
            QTEST(einträge(f.Combo2), "liste2");
            QCOMPARE(f.Combo2.ListIndex(), 0);
            QCOMPARE(f.Option1.Visible(), optionen);
            // Option2 starts selected in every mode, and Option1 is shown in all but the luxury
            // classes.
            QVERIFY(f.Option2.Value());
            QTEST(f.Picture3.Visible(), "diagrammschalter");
            QVERIFY(f.tab1.Visible());
            QVERIFY(!f.Picture2.Visible());
            // The amount column is 1 for days, 3 for keywords and 2 for the other modes.
            QTEST(f.tab1.TextMatrix(0, modus == Modus::Tag ? 1 : modus == Modus::Stichwort ? 3 : 2), "kopf");
            QTEST(f.tab1.Rows(), "zeilen");
            QTEST(f.Label2[4].Caption(), "summe");
            QCOMPARE(f.bereit, 1);
            f.VBUSoftButton6.click();
        });
        // VBUSoftButton6 shows help once, with a context per mode.
        QCOMPARE(fakes().help.shown.size(), 1);
        QTEST(fakes().help.shown.first().context, "hilfethema");
    }

    // Traced from December 2026: a left click on >> steps a month forward and a right click on <<
    // a year back, so the first row ends in January 2026 with the 3,00 of 5 Jan; in the year modes
    // each step moves a year, so back, back, forward ends in 2025 with its 25,00 of Miete.
    void navigation_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("zeitraum");
        QTest::addColumn<QString>("summe");
        QTest::newRow("day: left on >>, right on <<") << Modus::Tag << QStringList{"links>", "rechts<"} << "Januar 2026"
                                                      << "Summe:  3,00";
        QTest::newRow("day: back over the turn of the year")
            << Modus::Tag << QStringList{"links>", "links<", "links<"} << "November 2026"
            << "Summe:  4,00";
        QTest::newRow("day: Enter on >>") << Modus::Tag << QStringList{"enter>"} << "Januar 2027"
                                          << "Summe:  0,00";
        QTest::newRow("day: right on >>") << Modus::Tag << QStringList{"rechts>"} << "Dezember 2027"
                                          << "Summe:  0,00";
        QTest::newRow("year: either button steps a year, Enter too")
            << Modus::Kategorie << QStringList{"links<", "rechts<", "enter>"} << "Jahr 2025"
            << "Summe:  25,00";
        QTest::newRow("year: a press without a click changes nothing")
            << Modus::Person << QStringList{"druck<"} << "Jahr 2026"
            << "Summe:  12,50";
        QTest::newRow("luxury classes: right on <<") << Modus::Luxus << QStringList{"rechts<"} << "Jahr 2025"
                                                     << "Summe:  25,00";
    }
    void navigation()
    {
        QFETCH(Modus, modus);
        QFETCH(QStringList, schritte);
        öffnen(modus, [&](Form10& f) {
            for (const QString& schritt : schritte) {
                // A step names its button by its last character, '<' for vbu3 and '>' for VBU6,
                // and its action by its start.
                platform::SoftButton& knopf = schritt.endsWith(QLatin1Char('<')) ? f.vbu3 : f.VBU6;
                if (schritt.startsWith(QLatin1String("links"))) QTest::mouseClick(&knopf, Qt::LeftButton);
                else if (schritt.startsWith(QLatin1String("rechts"))) QTest::mouseClick(&knopf, Qt::RightButton);
                else if (schritt.startsWith(QLatin1String("enter"))) QTest::keyClick(&knopf, Qt::Key_Return);
                else {
                    // Pressing and releasing outside the button must not count as a click, so the
                    // period stays.
                    QTest::mousePress(&knopf, Qt::LeftButton);
                    QTest::mouseRelease(&knopf, Qt::LeftButton, {}, QPoint(-20, -20));
                }
            }
            QTEST(f.Text1.Text(), "zeitraum");
            QTEST(f.Label2[4].Caption(), "summe");
        });
    }

    // Category amounts in 2026 are Miete 30,00, Kleidung 20,00 and Lebensmittel 19,50 (12,50 +
    // 3,00 + 4,00), hence the initial descending order; a second click on a column flips it, and a
    // click on another column in between starts the amount over at descending.
    void headerSort_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QList<int>>("klicks"); // header columns; -1 a data row
        QTest::addColumn<int>("namensspalte");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("initial order: largest first")
            << Modus::Kategorie << QList<int>{} << 1 << QStringList{"Miete", "Kleidung", "Lebensmittel"};
        QTest::newRow("amount twice: smallest first")
            << Modus::Kategorie << QList<int>{2, 2} << 1 << QStringList{"Lebensmittel", "Kleidung", "Miete"};
        QTest::newRow("name: A to Z") << Modus::Kategorie << QList<int>{1} << 1
                                      << QStringList{"Kleidung", "Lebensmittel", "Miete"};
        QTest::newRow("name twice: Z to A")
            << Modus::Kategorie << QList<int>{1, 1} << 1 << QStringList{"Miete", "Lebensmittel", "Kleidung"};
        QTest::newRow("name in between restarts the amount")
            << Modus::Kategorie << QList<int>{2, 1, 2} << 1 << QStringList{"Miete", "Kleidung", "Lebensmittel"};
        QTest::newRow("a data row does not sort")
            << Modus::Kategorie << QList<int>{1, -1} << 1 << QStringList{"Kleidung", "Lebensmittel", "Miete"};
        // The keywords belong to Kleidung (Apfel), Lebensmittel (Brot) and Miete (Zins), so column
        // 2 orders them by category; by amount ascending, Brot at 19,50 comes before Apfel at
        // 20,00 and Zins at 30,00.
        QTest::newRow("keywords by category")
            << Modus::Stichwort << QList<int>{2} << 1 << QStringList{"Apfel", "Brot", "Zins"};
        QTest::newRow("keywords by amount, ascending")
            << Modus::Stichwort << QList<int>{3, 3} << 1 << QStringList{"Brot", "Apfel", "Zins"};
        QTest::newRow("luxury classes do not sort")
            << Modus::Luxus << QList<int>{1, 2} << 1 << QStringList{"Notwendigkeit", "Standard", "Luxus"};
        QTest::newRow("days do not sort")
            << Modus::Tag << QList<int>{1} << 0 << QStringList{"01.12.26", "02.12.26", "03.12.26"};
    }
    void headerSort()
    {
        QFETCH(Modus, modus);
        QFETCH(QList<int>, klicks);
        QFETCH(int, namensspalte);
        öffnen(modus, [&](Form10& f) {
            const int zeilen = f.tab1.Rows();
            for (int col : klicks) {
                if (col >= 0) kopfKlicken(f.tab1, col);
                else QTest::mouseClick(f.tab1.viewport(), Qt::LeftButton, {}, QPoint(40, 5));
            }
            QTEST(spalte(f.tab1, namensspalte, 3), "namen");
            // Sorting must keep the row count.
            QCOMPARE(f.tab1.Rows(), zeilen);
            if (modus == Modus::Kategorie) QCOMPARE(f.tab1.TextMatrix(4, 1), QString()); // empty rows stay below
        });
    }

    void chartSwitchSurvivesRecomputing()
    {
        öffnen(Modus::Kategorie, [&](Form10& f) {
            // Miete is 30,00 of 69,50, that is 43,2 %; the chart has 10 rows, the last one for the
            // other categories, here at 0,0 %.
            QCOMPARE(f.dia.RowCount(), 10);
            QCOMPARE(f.dia.rowLabel(1), QStringLiteral("Miete (43,2%)"));
            QCOMPARE(f.dia.value(1, 1), 30.0);
            QCOMPARE(f.dia.rowLabel(10), QStringLiteral("Andere Kategorien (0,0%)"));

            f.VBUSoftButton2.click();
            QCOMPARE(f.VBUSoftButton2.Caption(), QStringLiteral("Tabelle"));
            QVERIFY(f.Picture2.Visible());
            QVERIFY(!f.tab1.Visible());
            // Index 3 is März, where Miete is 30,00 of 50,00, 60,0 %; recomputing must not bring
            // the table back over the chart.
            f.Combo2.setListIndex(3); // März
            QVERIFY(!f.tab1.Visible());
            QCOMPARE(f.dia.rowLabel(1), QStringLiteral("Miete (60,0%)"));
            QCOMPARE(f.Label2[4].Caption(), QStringLiteral("Summe:  50,00"));

            f.VBUSoftButton2.click();
            QCOMPARE(f.VBUSoftButton2.Caption(), QStringLiteral("Kreisdiagramm"));
            QVERIFY(f.tab1.Visible());
            QVERIFY(!f.Picture2.Visible());
        });
    }

    void incomesTintAndCount()
    {
        öffnen(Modus::Kategorie, [&](Form10& f) {
            // Base colour of the expense table, compared below so the income tint is shown to
            // differ from it.
            const QColor ausgaben = f.tab1.palette().color(QPalette::Base);
            QTest::mouseClick(&f.Option1, Qt::LeftButton);
            QVERIFY(f.Option1.Value());
            // Option1 switches to incomes and tints the table green; Option2 returns to expenses
            // with a red tint and the 69,50 total.
            QCOMPARE(f.tab1.palette().color(QPalette::Base), QColor(221, 253, 221));
            QVERIFY(ausgaben != QColor(221, 253, 221));
            // The income categories of the book: "Gehalt" only.
            QCOMPARE(f.tab1.TextMatrix(1, 1), QStringLiteral("Gehalt"));
            QCOMPARE(f.Label2[4].Caption(), QStringLiteral("Summe:  2.000,00"));
            f.Option2.setValue(true);
            QCOMPARE(f.tab1.palette().color(QPalette::Base), QColor(254, 235, 235));
            QCOMPARE(f.Label2[4].Caption(), QStringLiteral("Summe:  69,50"));
        });
    }

    void reopeningStartsFresh()
    {
        öffnen(Modus::Person, [&](Form10& f) {
            f.Option1.setValue(true);
            f.VBUSoftButton2.click();
            // One header click on column 2 sets its direction to 1, so the second opening can show
            // that directions go back to their defaults.
            kopfKlicken(f.tab1, 2);
            QCOMPARE(f.sortierrichtung[2], 1);
        });
        öffnen(Modus::Person, [&](Form10& f) {
            // A new opening resets the income option, the chart switch and the sort directions
            // rather than keeping the state of the previous opening.
            QVERIFY(f.Option2.Value());
            QCOMPARE(f.VBUSoftButton2.Caption(), QStringLiteral("Kreisdiagramm"));
            QVERIFY(f.tab1.Visible());
            QCOMPARE(f.sortierrichtung, (statistik::Sortierrichtungen{}));
        });
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "test_statistics_window.moc"
