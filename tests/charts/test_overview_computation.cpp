// The year and twenty-year overviews' computation on small books: the booking
// filter, monthly and yearly sums, the series statistics and the filter lists.

#include "charts/filter_lists.h"
#include "charts/overview_scans.h"
#include "charts/series_statistics.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "common/windows1252.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

using namespace jahreswerte;

// Registering these types lets them serve as data columns for QFETCH.
Q_DECLARE_METATYPE(Buchungssatz)
Q_DECLARE_METATYPE(std::vector<Betrag>)

namespace {

// With today fixed, bookings after 15 June 2026 never count, and twenty-year windows end at 2026.
const QDate heute(2026, 6, 15);

// Non-zero rows as "row: incomes/expenses" (row 1 = first month or year).
QStringList zeilen(const Summen& s)
{
    QStringList t;
    // Rows where both sums are zero are left out, and numbering starts at 1.
    for (size_t i = 0; i < s.einnahmen.size(); ++i)
        if (!s.einnahmen[i].istNull() || !s.ausgaben[i].istNull())
            t << QStringLiteral("%1: %2/%3").arg(i + 1).arg(betragFormat(s.einnahmen[i]), betragFormat(s.ausgaben[i]));
    return t;
}

// Years before and after today, out of date order, deleted, transfers, opening
// balances, records with no valid date, and keywords: repeated, differing in case or
// only after many equal bytes, empty, and never written.
void gemischtesBuchSchreiben(int anzahl = 3000)
{
    // A fixed seed gives the same book on each run, so failures repeat.
    QRandomGenerator zufall(40);
    QList<Buchungssatz> sätze;
    const QStringList kategorien{"Miete", "Gehalt", "Anfangsbestand", "Transfer"};
    const QString langerAnfang(90, QLatin1Char('x'));
    const QStringList stichwörter{"Brot", "brot", "BROT", "Öl", "öl", "Zins", "", "  ", langerAnfang + "1",
                                  langerAnfang + "2", QString(100, QLatin1Char('y'))};
    for (int i = 0; i < anzahl; ++i) {
        // Every 50th record draws from all five kinds, including Gelöscht and 0; the others draw
        // only from expense, income and transfer.
        const qint16 arten[] = {Ausgabe, Einnahme, Transfer, Gelöscht, 0};
        const qint16 art = arten[zufall.bounded(i % 50 == 0 ? 5 : 3)];
        // Dates span 33 times 366 days from 1995, so years lie both before and after today.
        const QDate tag = QDate(1995, 1, 1).addDays(zufall.bounded(33 * 366));
        // Every 97th record gets the date value 0.0 instead of a calendar date.
        Testbuchung b = i % 97 == 0 ? buchung(art, 0.0) : buchung(art, tag);
        // Every 13th record may also get Anfangsbestand or Transfer as its category; the others
        // get only Miete or Gehalt.
        b.kategorie(kategorien[zufall.bounded(i % 13 == 0 ? 4 : 2)])
            .konto1(zufall.bounded(2) ? "Girokonto" : "Bargeld")
            .cent(zufall.bounded(1, 500000));
        // Every 7th record gets no keyword at all. Every 11th of the rest gets a keyword of its
        // own, so the lists hold single names too.
        if (i % 7 != 0) b.stichwort(i % 11 == 0 ? QStringLiteral("Einmal %1").arg(i) : stichwörter[zufall.bounded(11)]);
        sätze << b;
    }
    buchungsdateiSchreiben(sätze);
}

// The keyword rule read straight: every record's keyword without trailing blanks, unless
// it is empty or its field was never written; each once, sorted as the filter lists are.
QStringList stichwörterGerade(const std::optional<QByteArray>& kategorie)
{
    QSet<QByteArray> gesehen;
    QStringList namen;
    // Deleted records and transfers are not skipped here, so their keywords are listed as well.
    buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht s) {
        const QByteArray stichwort = s.stichwort().toByteArray();
        // A first byte of 0 marks a keyword field that was never written. Duplicates are caught on
        // the raw bytes, so Brot and brot both stay.
        if (s.feld(Satzfeld::stichwort)[0] != 0 && !stichwort.isEmpty() && (!kategorie || s.kategorie() == *kategorie)
            && !gesehen.contains(stichwort)) {
            gesehen.insert(stichwort);
            namen << cp1252::decode(stichwort);
        }
        return true;
    });
    // filterliste sorts the names and puts the all entry in front, as the real lists do.
    return filterliste(namen);
}

// Builds amounts from cent values, so they stay exact.
std::vector<Betrag> inCent(std::initializer_list<qint64> cents)
{
    std::vector<Betrag> v;
    for (qint64 c : cents) v.push_back(Betrag::ausCent(c));
    return v;
}

QStringList texte(const Reihenstatistik& r)
{
    // 0,00 is given as the text for a zero amount.
    const auto t = statistiktexte(r, QStringLiteral("0,00"));
    return {t.begin(), t.end()};
}

} // namespace

class OverviewComputationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    // The day windows count days as a leap year has them, 0 for no day.
    void dayOfTheLeapYearAsTheCalendarHasIt()
    {
        // Months and days run one past each end, so invalid dates must give 0. Valid ones match
        // QDate's day of 2004: 1 March is 61 (31 + 29 + 1).
        for (int monat = -1; monat <= 13; ++monat)
            for (int tag = -1; tag <= 32; ++tag) {
                const QDate datum(2004, monat, tag);
                QCOMPARE(tagImSchaltjahr(monat, tag), datum.isValid() ? datum.dayOfYear() : 0);
            }
    }
    void init()
    {
        // Each test starts with a fresh book and the same today.
        buch = std::make_unique<TestBook>();
        buch->fakes.clock.setToday(heute);
    }
    void cleanup() { buch.reset(); }

    // Each filter test on its own: the bookings of 2026 that count, by month.
    void monthSumsPerFilter_data()
    {
        // Uses name=value form, where name is konto, person, kategorie, stichwort or luxus; empty
        // means no filter.
        QTest::addColumn<QString>("liste"); // which list is set, to what
        // 0 sets no day limit; otherwise, days of the month above the limit are dropped.
        QTest::addColumn<int>("tagesgrenze");
        QTest::addColumn<QStringList>("erwartet");
        // January's 30,00 is the three expenses of 10,00. The transfer, the opening balance, the
        // deleted record, the 2025 booking and the one after today add nothing.
        QTest::newRow("no filter") << QString() << 0 << QStringList{"1: 0,00/30,00", "2: 100,00/0,00", "3: 0,00/7,50"};
        QTest::newRow("account") << "konto=Bargeld" << 0 << QStringList{"3: 0,00/7,50"};
        QTest::newRow("person") << "person=Anna" << 0 << QStringList{"1: 0,00/10,00"};
        QTest::newRow("category") << "kategorie=Lebensmittel" << 0 << QStringList{"1: 0,00/10,00", "3: 0,00/7,50"};
        QTest::newRow("keyword") << "stichwort=Brot" << 0 << QStringList{"1: 0,00/10,00"};
        QTest::newRow("luxury class 2: no income") << "luxus=2" << 0 << QStringList{"1: 0,00/20,00"};
        // With nothing counted, gezählt must be false, as the last check shows.
        QTest::newRow("luxury class 1 never matches an empty class") << "luxus=1" << 0 << QStringList{};
        QTest::newRow("day limit 30 drops the 31st")
            << QString() << 30 << QStringList{"1: 0,00/20,00", "2: 100,00/0,00", "3: 0,00/7,50"};
        // The 28th is not above the limit 28, so the February income stays.
        QTest::newRow("day limit 28 in February drops nothing there")
            << QString() << 28 << QStringList{"1: 0,00/20,00", "2: 100,00/0,00", "3: 0,00/7,50"};
    }
    void monthSumsPerFilter()
    {
        QFETCH(QString, liste);
        QFETCH(int, tagesgrenze);
        QFETCH(QStringList, erwartet);
        Buchungssatz gelöscht = buchung(Ausgabe, QDate(2026, 1, 2)).kategorie("Miete").konto1("Girokonto").cent(9900);
        gelöscht.art = Gelöscht;
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2026, 1, 3))
                .kategorie("Lebensmittel")
                .konto1("Girokonto")
                .cent(1000)
                .stichwort("Brot")
                .person("Anna")
                .luxusklasse("2"),
            buchung(Ausgabe, QDate(2026, 1, 31)).kategorie("Miete").konto1("Girokonto").cent(1000).luxusklasse("2"),
            buchung(Ausgabe, QDate(2026, 1, 10)).kategorie("Miete").konto1("Girokonto").cent(1000),
            buchung(Einnahme, QDate(2026, 2, 28)).kategorie("Gehalt").konto1("Girokonto").cent(10000),
            buchung(Ausgabe, QDate(2026, 3, 1)).kategorie("Lebensmittel").konto1("Bargeld").cent(750),
            gelöscht,
            buchung(Transfer, QDate(2026, 1, 5)).kategorie("Transfer").konto1("Girokonto").cent(5000),
            buchung(Einnahme, QDate(2026, 1, 5)).kategorie("Anfangsbestand").konto1("Girokonto").cent(5000),
            buchung(Ausgabe, QDate(2025, 3, 1)).kategorie("Miete").konto1("Girokonto").cent(111),
            buchung(Ausgabe, heute.addDays(1)).kategorie("Miete").konto1("Girokonto").cent(222),
        });
        // Only 2026 is summed, up to today's OLE day number.
        Monatsanfrage a;
        a.pfad = buchungsdatei::pfad();
        a.jahr = 2026;
        a.heute = oledate::dayNumber(oledate::fromQDate(heute));
        a.tagesgrenze = tagesgrenze;
        // Splits liste at the first '=' into the filter's name and value.
        const QString name = liste.section(QLatin1Char('='), 0, 0), wert = liste.section(QLatin1Char('='), 1);
        if (name == QLatin1String("konto")) a.filter.konto = listenwahl(wert);
        if (name == QLatin1String("person")) a.filter.person = listenwahl(wert);
        if (name == QLatin1String("kategorie")) a.filter.kategorie = listenwahl(wert);
        if (name == QLatin1String("stichwort")) a.filter.stichwort = listenwahl(wert);
        if (name == QLatin1String("luxus")) a.filter.luxusklasse = wert.toInt();
        const Summen s = monatssummen(a);
        // A month request always yields twelve rows, whether anything is counted or not.
        QCOMPARE(s.einnahmen.size(), size_t(12));
        QCOMPARE(zeilen(s), erwartet);
        // gezählt tells whether any booking passed the filters.
        QCOMPARE(s.gezählt, !erwartet.isEmpty());
    }

    void todayCountsTomorrowNot()
    {
        buchungsdateiSchreiben({buchung(Ausgabe, heute).kategorie("Miete").konto1("Girokonto").cent(100),
                                buchung(Ausgabe, heute.addDays(1)).kategorie("Miete").konto1("Girokonto").cent(200)});
        // Fields in order: path, year, today, filter, day limit.
        Monatsanfrage a{buchungsdatei::pfad(), 2026, oledate::dayNumber(oledate::fromQDate(heute)), {}, 0};
        QCOMPARE(zeilen(monatssummen(a)), QStringList{"6: 0,00/1,00"});
    }

    void thresholdLeavesOutExpensesAtOrAbove()
    {
        // The 100,00 expense sits at the limit and is dropped, while 99,99 stays. The income is
        // summed in full, since the limit applies to expenses only.
        buchungsdateiSchreiben(
            {buchung(Ausgabe, QDate(2026, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(10000),
             buchung(Ausgabe, QDate(2026, 1, 2)).kategorie("Miete").konto1("Girokonto").cent(9999),
             buchung(Einnahme, QDate(2026, 1, 3)).kategorie("Gehalt").konto1("Girokonto").cent(99999999)});
        Monatsanfrage a{buchungsdatei::pfad(), 2026, oledate::dayNumber(oledate::fromQDate(heute)), {}, 0};
        a.filter.ausgabengrenze = ausgabengrenzeAusText(QStringLiteral("100,00"));
        QVERIFY(a.filter.ausgabengrenze);
        QCOMPARE(zeilen(monatssummen(a)), QStringList{"1: 999.999,99/99,99"});
        // Zero, empty and negative texts set no limit.
        for (const char* aus : {"0", "0,00", "", "-5,00"}) QVERIFY(!ausgabengrenzeAusText(QString::fromLatin1(aus)));
        QCOMPARE(
            betragshinweis("EUR", "100,00", true),
            QStringLiteral("Beträge in EUR (Ausgaben über 100,00 EUR bleiben unberücksichtigt, siehe 'Optionen')"));
        // Without an active limit, the note shows only the currency.
        QCOMPARE(betragshinweis("EUR", "0", false), QStringLiteral("Beträge in EUR"));
    }

    void seriesStatistics_data()
    {
        QTest::addColumn<std::vector<Betrag>>("werte");
        QTest::addColumn<bool>("differenz");
        QTest::addColumn<QStringList>("erwartet"); // maximum, minimum, mean, sum
        // Outside difference mode, zero months count for nothing: the minimum is 100,00, and the
        // mean is 600,01 / 3, rounded to 200,00.
        QTest::newRow("three months") << inCent({0, 30000, 0, 10000, 0, 0, 0, 20001, 0, 0, 0, 0}) << false
                                      << QStringList{"300,00", "100,00", "200,00", "600,01"};
        QTest::newRow("empty") << inCent({0, 0, 0}) << false << QStringList{"0,00", "0,00", "0,00", "0,00"};
        // In difference mode, the zero month counts for the maximum, 0,00, but not for the mean:
        // -6,00 over two months is -3,00.
        QTest::newRow("difference: negatives and a zero month")
            << inCent({-500, 0, -100}) << true << QStringList{"0,00", "-5,00", "-3,00", "-6,00"};
        QTest::newRow("difference summing to zero")
            << inCent({500, -500, 0}) << true << QStringList{"5,00", "-5,00", "0,00", "0,00"};
        // -0,03 over two months is -0,015, rounded away from zero to -0,02.
        QTest::newRow("mean rounds half away from zero")
            << inCent({-1, -2, 0}) << true << QStringList{"0,00", "-0,02", "-0,02", "-0,03"};
        // 20.000.001 cents is beyond what single precision holds exactly, so a float sum would
        // lose the last cent.
        QTest::newRow("exact above single precision")
            << inCent({20000001}) << false << QStringList{"200.000,01", "200.000,01", "200.000,01", "200.000,01"};
    }
    void seriesStatistics()
    {
        QFETCH(std::vector<Betrag>, werte);
        QFETCH(bool, differenz);
        QFETCH(QStringList, erwartet);
        QCOMPARE(texte(reihenstatistik(werte, differenz)), erwartet);
    }

    // Which columns are filled and which statistics rows written, by the ticked series.
    void chartColumnsBySeries_data()
    {
        QTest::addColumn<bool>("ein");
        QTest::addColumn<bool>("aus");
        QTest::addColumn<bool>("diff");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("reihen");
        // zeile1 holds the first row's income, expense and difference columns, and unticked series
        // show 0,00. D appears only when difference is the one series ticked.
        QTest::newRow("incomes, expenses") << true << true << false << "5,00 3,00 0,00"
                                           << "E A";
        QTest::newRow("incomes") << true << false << false << "5,00 0,00 0,00"
                                 << "E";
        QTest::newRow("expenses") << false << true << false << "0,00 3,00 0,00"
                                  << "A";
        QTest::newRow("all three") << true << true << true << "5,00 3,00 2,00"
                                   << "E A";
        QTest::newRow("incomes, difference") << true << false << true << "5,00 0,00 2,00"
                                             << "E";
        QTest::newRow("difference alone") << false << false << true << "0,00 0,00 2,00"
                                          << "D";
    }
    void chartColumnsBySeries()
    {
        QFETCH(bool, ein);
        QFETCH(bool, aus);
        QFETCH(bool, diff);
        // Incomes of 5,00 and expenses of 3,00 in the first row give a difference of 2,00.
        const auto d = diagrammwerte(inCent({500, 0}), inCent({300, 0}), {ein, aus, diff});
        QVERIFY(d);
        QCOMPARE(d->zeilen.size(), size_t(2));
        QStringList erste;
        for (const Betrag b : d->zeilen[0]) erste << betragFormat(b);
        QTEST(erste.join(' '), "zeile1");
        QStringList reihen;
        if (d->einnahmen) reihen << "E";
        if (d->ausgaben) reihen << "A";
        if (d->differenz) reihen << "D";
        QTEST(reihen.join(' '), "reihen");
        // With no series ticked, there are no chart values.
        QVERIFY(!diagrammwerte(inCent({1}), inCent({1}), {}));
    }

    void twentyYears_data()
    {
        QTest::addColumn<QList<Buchungssatz>>("sätze");
        QTest::addColumn<int>("von"); // day of 2004
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("startjahr");
        QTest::addColumn<QStringList>("erwartet");
        // For this book row 1 is 2024: 100,00 in May 2024, 50,00 in July 2025 and 200,00 in 2026.
        const QList<Buchungssatz> drei{
            buchung(Einnahme, QDate(2024, 5, 1)).kategorie("Gehalt").konto1("Girokonto").cent(10000),
            buchung(Einnahme, QDate(2026, 7, 1) < heute ? QDate(2026, 7, 1) : QDate(2026, 3, 1))
                .kategorie("Gehalt")
                .konto1("Girokonto")
                .cent(20000),
            buchung(Ausgabe, QDate(2025, 7, 20)).kategorie("Miete").konto1("Girokonto").cent(5000)};
        QTest::newRow("young book: from its first year")
            << drei << 1 << 366 << 2024 << QStringList{"1: 100,00/0,00", "2: 0,00/50,00", "3: 200,00/0,00"};
        QTest::newRow("window July") << drei << tagImSchaltjahr(7, 1) << tagImSchaltjahr(7, 31) << 2024
                                     << QStringList{"2: 0,00/50,00"};
        // A window whose start lies after its end matches no day; it does not wrap across the year
        // end.
        QTest::newRow("December to January: nothing")
            << drei << tagImSchaltjahr(12, 1) << tagImSchaltjahr(1, 31) << 2024 << QStringList{};
        // Twenty years back from 2026 start in 2007, so 1990 falls outside and 2010 is row 4.
        QTest::newRow("old book: the last twenty years")
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(1990, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(100),
                                   buchung(Ausgabe, QDate(2010, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(100)}
            << 1 << 366 << 2007 << QStringList{"4: 0,00/1,00"};
        // The 1949 booking lies before 2007, so nothing is summed here; the later test shows it
        // counting when today is 1960.
        QTest::newRow("a counted booking of 1949 counts") << QList<Buchungssatz>{buchung(Einnahme, QDate(1949, 12, 31))
                                                                                     .kategorie("Gehalt")
                                                                                     .konto1("Girokonto")
                                                                                     .cent(100)}
                                                          << 1 << 366 << 2007 << QStringList{};
        // An opening balance sets the first year to 2020, though its amount is never summed.
        QTest::newRow("opening balance moves the start, adds nothing")
            << QList<Buchungssatz>{buchung(Einnahme, QDate(2020, 1, 1))
                                       .kategorie("Anfangsbestand")
                                       .konto1("Girokonto")
                                       .cent(100)}
            << 1 << 366 << 2020 << QStringList{};
        QTest::newRow("29 February inside the window")
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2024, 2, 29))
                                       .kategorie("Miete")
                                       .konto1("Girokonto")
                                       .cent(100)}
            << tagImSchaltjahr(2, 29) << tagImSchaltjahr(3, 1) << 2024 << QStringList{"1: 0,00/1,00"};
        // With no records, the window starts in the current year.
        QTest::newRow("empty book: this year onwards") << QList<Buchungssatz>{} << 1 << 366 << 2026 << QStringList{};
    }
    void twentyYears()
    {
        QFETCH(QList<Buchungssatz>, sätze);
        QFETCH(int, von);
        QFETCH(int, bis);
        buchungsdateiSchreiben(sätze);
        Jahresanfrage a;
        a.pfad = buchungsdatei::pfad();
        a.heute = oledate::dayNumber(oledate::fromQDate(heute));
        a.vonTag = von;
        a.bisTag = bis;
        const Jahressummen s = jahressummen(a);
        QTEST(s.startjahr, "startjahr");
        // Always zwanzigJahre rows, whatever the book holds.
        QCOMPARE(s.einnahmen.size(), size_t(zwanzigJahre));
        QTEST(zeilen(s), "erwartet");
    }

    void oldCountedBookingIsSummedUnderItsYear()
    {
        buchungsdateiSchreiben(
            {buchung(Einnahme, QDate(1949, 12, 31)).kategorie("Gehalt").konto1("Girokonto").cent(100)});
        Jahresanfrage a;
        a.pfad = buchungsdatei::pfad();
        // With today in 1960, the twenty years reach back to 1941, so 1949, the oldest year, is
        // the start and the booking is row 1.
        a.heute = oledate::dayNumber(oledate::fromQDate(QDate(1960, 1, 1)));
        const Jahressummen s = jahressummen(a);
        QCOMPARE(s.startjahr, 1949);
        QCOMPARE(zeilen(s), QStringList{"1: 1,00/0,00"});
    }

    // The scans test the cheap fields first and split dates without QDate; on a mixed
    // book they give the figures of the rules read straight, per year window and filter.
    void scansGiveTheFiguresOfTheRulesReadStraight_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("tagesgrenze");
        QTest::newRow("whole years") << QString() << 1 << 366 << 0;
        QTest::newRow("account, July") << "Girokonto" << tagImSchaltjahr(7, 1) << tagImSchaltjahr(7, 31) << 0;
        QTest::newRow("threshold, up to the 29th February") << "grenze" << 1 << tagImSchaltjahr(2, 29) << 29;
        QTest::newRow("December to January") << QString() << tagImSchaltjahr(12, 1) << tagImSchaltjahr(1, 31) << 15;
    }
    void scansGiveTheFiguresOfTheRulesReadStraight()
    {
        QFETCH(QString, filter);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(int, tagesgrenze);
        // The reference below walks the same mixed book record by record with QDate, and the scans
        // must match it row for row.
        gemischtesBuchSchreiben();
        Listenfilter f;
        if (filter == QLatin1String("Girokonto")) f.konto = listenwahl(filter);
        // 2.500,00 lies within the range of drawn amounts, so some expenses are cut.
        if (filter == QLatin1String("grenze")) f.ausgabengrenze = Betrag::ausCent(250000);
        const qint64 heuteNr = oledate::dayNumber(oledate::fromQDate(heute));

        // The rules, record by record, with QDate.
        std::map<int, std::pair<Betrag, Betrag>> jahre, monate;
        int ältestes = heute.year();
        bool jahreGezählt = false;
        const Betrag null;
        buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht s) {
            // Deleted records and records of kind 0 touch nothing, not even the oldest year.
            if (s.art() == Gelöscht || s.art() == 0) return true;
            const qint64 nr = oledate::dayNumber(s.datum());
            const QDate d = oledate::epoch().addDays(nr);
            // The oldest year takes every other record, including future ones, opening balances
            // and transfers, before they are dropped from the sums.
            ältestes = std::min(ältestes, d.year());
            if (nr > heuteNr || s.kategorie() == "Anfangsbestand" || s.art() == Transfer) return true;
            if (!listenfilterLässtDurch(s, f)) return true;
            // A record over the expense limit still passes the filters and marks the years
            // counted, but adds no amount.
            const bool zählt = unterAusgabengrenze(s, f);
            auto addieren = [&](std::pair<Betrag, Betrag>& p) {
                if (zählt) (s.art() == Einnahme ? p.first : p.second) += s.betrag();
            };
            // Days are counted as in 2004, so 29 February and the days after it fall at the same
            // number in every year.
            const int imJahr = tagImSchaltjahr(d.month(), d.day());
            if (imJahr >= von && imJahr <= bis) {
                jahreGezählt = true;
                addieren(jahre[d.year()]);
            }
            // The month reference covers 2020 only, with the day limit when one is set.
            if (d.year() == 2020 && (tagesgrenze == 0 || d.day() <= tagesgrenze)) addieren(monate[d.month()]);
            return true;
        });

        Jahresanfrage j;
        j.pfad = buchungsdatei::pfad();
        j.heute = heuteNr;
        j.filter = f;
        j.vonTag = von;
        j.bisTag = bis;
        const Jahressummen js = jahressummen(j);
        // The start is the oldest year, but no earlier than today's year less 19: 2007 here, since
        // the book begins in 1995.
        QCOMPARE(js.startjahr, std::max(ältestes, heute.year() - 19));
        QCOMPARE(js.gezählt, jahreGezählt);
        for (int r = 0; r < zwanzigJahre; ++r) {
            // Years the reference never touched must hold zero in both sums.
            const auto p = jahre.count(js.startjahr + r) ? jahre[js.startjahr + r] : std::pair{null, null};
            QCOMPARE(js.einnahmen[size_t(r)], p.first);
            QCOMPARE(js.ausgaben[size_t(r)], p.second);
        }
        Monatsanfrage m{buchungsdatei::pfad(), 2020, heuteNr, f, tagesgrenze};
        const Summen ms = monatssummen(m);
        for (int monat = 1; monat <= 12; ++monat) {
            const auto p = monate.count(monat) ? monate[monat] : std::pair{null, null};
            QCOMPARE(ms.einnahmen[size_t(monat - 1)], p.first);
            QCOMPARE(ms.ausgaben[size_t(monat - 1)], p.second);
        }
    }

    // The activation's one pass gives the sums of the scan alone and the keyword list of
    // the rule read straight, per filter and window.
    void onePassGivesSumsAndKeywordsOfTheSeparateScans_data()
    {
        QTest::addColumn<QString>("kategorie"); // the category list's choice; "" for " Gesamt"
        QTest::addColumn<int>("tagesgrenze");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::newRow("every list at Gesamt") << QString() << 0 << 1 << 366;
        QTest::newRow("category, day limit, day window") << "Miete" << 15 << tagImSchaltjahr(3, 1) << 200;
    }
    void onePassGivesSumsAndKeywordsOfTheSeparateScans()
    {
        QFETCH(QString, kategorie);
        QFETCH(int, tagesgrenze);
        QFETCH(int, von);
        QFETCH(int, bis);
        gemischtesBuchSchreiben();
        Listenfilter f;
        f.kategorie = listenwahl(kategorie);
        // 4.000,00 leaves part of the drawn expenses out, which the keyword list must not notice.
        f.ausgabengrenze = Betrag::ausCent(400000);
        const qint64 heuteNr = oledate::dayNumber(oledate::fromQDate(heute));
        const QStringList erwartet = stichwörterGerade(f.kategorie);
        // Guards against the comparison passing on a near-empty list.
        QVERIFY(erwartet.size() > 10);
        QCOMPARE(stichwörterSammeln(buchungsdatei::pfad(), f.kategorie), erwartet);

        // Years run from before the book's first year to after today. The sums change, but the
        // keyword list must not, since keywords ignore dates, day limits and windows.
        for (int jahr = 1994; jahr <= 2027; ++jahr) {
            const Monatsanfrage m{buchungsdatei::pfad(), jahr, heuteNr, f, tagesgrenze};
            Stichwortsammler stichwörter(f.kategorie);
            // Collecting keywords in the same pass leaves the sums as the plain scan gives them.
            QVERIFY(monatssummen(m, &stichwörter) == monatssummen(m));
            QCOMPARE(stichwörter.liste(), erwartet);
        }
        const Jahresanfrage j{buchungsdatei::pfad(), heuteNr, f, von, bis};
        Stichwortsammler stichwörter(f.kategorie);
        QVERIFY(jahressummen(j, &stichwörter) == jahressummen(j));
        QCOMPARE(stichwörter.liste(), erwartet);
    }

    // A collector kept for the next pass lists what that pass saw: the same keywords
    // again, fewer, all of them again, and one more.
    void keptCollectorListsWhatEachPassSaw()
    {
        // nullopt collects the keywords of every category.
        Stichwortsammler sammler(std::nullopt);
        const auto durchlauf = [&] {
            // Each pass must start with neuerDurchlauf, so that the list shows only what this pass
            // saw.
            sammler.neuerDurchlauf();
            buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht s) {
                sammler.satz(s);
                return true;
            });
            return sammler.liste();
        };
        // The same book twice, then a smaller one, then the full size again.
        for (const int anzahl : {3000, 3000, 300, 3000}) {
            gemischtesBuchSchreiben(anzahl);
            QCOMPARE(durchlauf(), stichwörterGerade(std::nullopt));
        }
        // One appended record with a new keyword must show in the next pass.
        buchungsdatei::anhängen(buchungsdatei::pfad(), buchung(Ausgabe, heute).kategorie("Miete").stichwort("Neu"));
        const QStringList mitNeu = durchlauf();
        QVERIFY(mitNeu.contains(QStringLiteral("Neu")));
        QCOMPARE(mitNeu, stichwörterGerade(std::nullopt));
    }

    // The filter lists fold each name once; the order is the one of comparing without
    // regard to case, then exactly, for every character a data file can hold.
    void filterListOrderAsTheCaseInsensitiveComparison()
    {
        // Case variants, an ß spelling and an exact duplicate of öl.
        QStringList namen{QStringLiteral("Straße"), QStringLiteral("STRASSE"), QStringLiteral("strasse"),
                          QStringLiteral("Öl"), QStringLiteral("öl"), QStringLiteral("Oel"), QStringLiteral("öl")};
        // Every byte from 0x20 to 0xFF becomes a one-character name, used alone, inside other
        // names and upper-cased, so each character of a data file meets the order.
        for (int b = 0x20; b <= 0xFF; ++b) {
            const char roh = char(b);
            const QString zeichen = cp1252::decode(QByteArrayView(&roh, 1));
            namen << zeichen << QStringLiteral("a") + zeichen << zeichen + QStringLiteral("B") << zeichen.toUpper();
        }
        QStringList erwartet = namen;
        // The case-insensitive comparison decides first, and the exact comparison breaks ties.
        // Names differing only in case therefore sit side by side in a fixed order.
        std::sort(erwartet.begin(), erwartet.end(), [](const QString& a, const QString& b) {
            const int ohneFall = QString::compare(a, b, Qt::CaseInsensitive);
            return ohneFall != 0 ? ohneFall < 0 : a < b;
        });
        // Only exact duplicates, now adjacent, are removed; case variants remain.
        erwartet.erase(std::unique(erwartet.begin(), erwartet.end()), erwartet.end());
        erwartet.prepend(gesamt);
        QCOMPARE(filterliste(namen), erwartet);
    }

    void keywordCollection()
    {
        // A deleted record and a transfer still give their keywords, Zins and Apfel. Brot and brot
        // stay apart, and the record without a keyword adds nothing.
        Buchungssatz gelöscht =
            buchung(Ausgabe, QDate(2020, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(1).stichwort("Zins");
        gelöscht.art = Gelöscht;
        Buchungssatz nieGeschrieben =
            buchung(Ausgabe, QDate(2020, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(1).stichwort("x");
        buchungsdateiSchreiben(
            {buchung(Ausgabe, QDate(2020, 1, 1))
                 .kategorie("Lebensmittel")
                 .konto1("Girokonto")
                 .cent(1)
                 .stichwort("brot"),
             gelöscht,
             buchung(Transfer, QDate(2020, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(1).stichwort("Apfel"),
             buchung(Ausgabe, QDate(2020, 1, 1))
                 .kategorie("Lebensmittel")
                 .konto1("Girokonto")
                 .cent(1)
                 .stichwort("Brot"),
             buchung(Ausgabe, QDate(2020, 1, 1))
                 .kategorie("Lebensmittel")
                 .konto1("Girokonto")
                 .cent(1)
                 .stichwort("Brot"),
             buchung(Ausgabe, QDate(2020, 1, 1)).kategorie("Lebensmittel").konto1("Girokonto").cent(1)});
        QCOMPARE(stichwörterSammeln(buchungsdatei::pfad(), std::nullopt),
                 (QStringList{" Gesamt", "Apfel", "Brot", "brot", "Zins"}));
        // Only Lebensmittel records are read for this list.
        QCOMPARE(stichwörterSammeln(buchungsdatei::pfad(), listenwahl("Lebensmittel")),
                 (QStringList{" Gesamt", "Brot", "brot"}));
        QCOMPARE(stichwörterSammeln(buchungsdatei::pfad(), listenwahl("Gehalt")), QStringList{" Gesamt"});

        // A keyword field whose first byte is 0 was never written.
        QByteArray bytes(Buchungssatz::länge, '\0');
        nieGeschrieben.inBytes(bytes.data());
        bytes[100] = 0;
        QFile datei(buchungsdatei::pfad());
        // The file is rewritten to hold just this one record.
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
        datei.close();
        // With its keyword field unwritten, only the all entry remains.
        QCOMPARE(stichwörterSammeln(buchungsdatei::pfad(), std::nullopt), QStringList{" Gesamt"});
    }

    void categoriesReadAgainKeepOneSlotPerLine()
    {
        Buchinhalt inhalt;
        // Anfangsbestand keeps its slot but is left off the list, and the inactive line leaves its
        // slot empty. Spenden, found in both lists, appears once.
        inhalt.ausgaben = QStringList{"Miete", "Anfangsbestand", "[Alt] - inaktiv -", "Spenden"};
        inhalt.einnahmen = QStringList{"Gehalt", "Spenden"};
        buchdateienSchreiben(inhalt);
        auto& z = zustand();
        // Slot 7 is filled beforehand to show that reading again clears slots past the file's
        // lines.
        z.kategorien[7][0] = QStringLiteral("vorher");
        QCOMPARE(kategorienNeuEinlesen(z), (QStringList{" Gesamt", "Gehalt", "Miete", "Spenden"}));
        QCOMPARE(z.kategorien[2][0], QStringLiteral("Anfangsbestand"));
        QCOMPARE(z.kategorien[3][0], QString());
        QCOMPARE(z.kategorienalle[3][0], QStringLiteral("[Alt] - inaktiv -"));
        QCOMPARE(z.kategorien[4][0], QStringLiteral("Spenden"));
        QCOMPARE(z.kategorien[7][0], QString());
        // The second column holds incomes, and Spenden is their second line.
        QCOMPARE(z.kategorien[2][1], QStringLiteral("Spenden"));
    }
};

// No window is opened, so the tests run without a GUI.
QTEST_GUILESS_MAIN(OverviewComputationTest)
#include "test_overview_computation.moc"
