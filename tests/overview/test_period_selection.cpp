// The period list: its six entries, the period of each type, the total period's
// scan and what choosing an entry does in the main window.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/period_list.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/bookings.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

namespace {

// Shared-state period fields hold OLE day numbers, so the tests turn them into QDate before
// comparing them with the expected dates.
QDate datum(double wert) { return oledate::toQDate(wert); }

// Writes the booking file from `sätze` and appends `abgerissen` extra bytes after the records; the
// default of 0 appends nothing.
void schreibenMitAbriss(const QList<Buchungssatz>& sätze, int abgerissen = 0)
{
    // QByteArray(n, '\x01') holds n bytes, each 0x01; with n = 0 it is empty and the file holds
    // only whole records.
    buchungsdateiSchreiben(sätze, QByteArray(abgerissen, '\x01'));
}

} // namespace

// Each test gets a fresh TestBook in init, and its fake services and today's date are reset there,
// so no test sees another's files or state.
class PeriodSelectionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Valid only between init and cleanup, while `buch` holds a book.
    FakeServices& fakes() { return buch->fakes; }

    // Tests that need bookings write them first; then this writes the book's files and returns the
    // main window that the tests drive.
    Form1& laden()
    {
        buchdateienSchreiben();
        return platform::fenster<Form1>();
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        // The old book is destroyed before the new one is built, so two TestBook objects never
        // exist at once.
        buch.reset();
        buch = std::make_unique<TestBook>();
        // Today is pinned in the fake clock and also, as a whole OLE day number, in the shared
        // state, so both views agree on 15 Aug 2019.
        fakes().clock.setToday(QDate(2019, 8, 15));
        zustand().währung = QStringLiteral("EUR");
        zustand().heute = qint32(oledate::fromQDate(QDate(2019, 8, 15)));
    }

    void entriesForToday()
    {
        // With both free bounds 0 the sixth entry shows the empty "Frei -" text. For 15 August the
        // month is August, the quarter is 3 (July to September), and the half year is 2.
        QCOMPARE(zeitraumeinträge(QDate(2019, 8, 15), 0, 0),
                 (QStringList{"Zeitraum: August 2019", "Zeitraum: Quartal 3/2019", "Zeitraum: Halbjahr 2/2019",
                              "Zeitraum: Jahr 2019", "Zeitraum: Gesamt (bis heute)", "Zeitraum: Frei         -"}));
        // Once a free range is set, the sixth entry shows it as dd.MM.yy - dd.MM.yy.
        const double von = oledate::fromQDate(QDate(2019, 2, 3));
        const double bis = oledate::fromQDate(QDate(2019, 12, 24));
        QCOMPARE(zeitraumeinträge(QDate(2019, 3, 1), von, bis).at(5), QStringLiteral("Zeitraum: 03.02.19 - 24.12.19"));
        // The month entry follows the date passed in (1 March gives "März 2019"), not the fixed
        // today of 15 August.
        QCOMPARE(zeitraumeinträge(QDate(2019, 3, 1), von, bis).at(0), QStringLiteral("Zeitraum: März 2019"));
    }

    // The entry type is the list index: 0 month, 1 quarter, 2 half year, 3 year.
    void periodOfEachType_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("beginn");
        QTest::addColumn<QDate>("ende");
        // 31 March must give a month ending on the 31st. February 2020 must end on the 29th
        // because 2020 is a leap year.
        QTest::newRow("month of 31 March") << 0 << QDate(2019, 3, 31) << QDate(2019, 3, 1) << QDate(2019, 3, 31);
        QTest::newRow("February of a leap year") << 0 << QDate(2020, 2, 10) << QDate(2020, 2, 1) << QDate(2020, 2, 29);
        QTest::newRow("quarter in November") << 1 << QDate(2019, 11, 5) << QDate(2019, 10, 1) << QDate(2019, 12, 31);
        // The last day of a quarter or half year, and 1 July, check that a boundary date falls in
        // the period that it ends or begins.
        QTest::newRow("quarter in March") << 1 << QDate(2019, 3, 31) << QDate(2019, 1, 1) << QDate(2019, 3, 31);
        QTest::newRow("first half year") << 2 << QDate(2019, 6, 30) << QDate(2019, 1, 1) << QDate(2019, 6, 30);
        QTest::newRow("second half year") << 2 << QDate(2019, 7, 1) << QDate(2019, 7, 1) << QDate(2019, 12, 31);
        QTest::newRow("year") << 3 << QDate(2019, 8, 15) << QDate(2019, 1, 1) << QDate(2019, 12, 31);
    }
    void periodOfEachType()
    {
        QFETCH(int, art);
        QFETCH(QDate, heute);
        QFETCH(QDate, beginn);
        QFETCH(QDate, ende);
        // Returns the begin and end of the period of type `art` that contains `heute`.
        const Zeitraum z = zeitraumDerArt(art, heute);
        QCOMPARE(z.beginn, beginn);
        QCOMPARE(z.ende, ende);
    }

    void totalPeriodStartsAtTheEarliestBooking_data()
    {
        QTest::addColumn<QList<Buchungssatz>>("sätze");
        QTest::addColumn<QDate>("beginn");
        const QDate heute(2019, 8, 15);
        // Without a booking the total period starts today.
        QTest::newRow("no booking") << QList<Buchungssatz>() << heute;
        // A booking dated after today leaves the start at today: only earlier bookings can move
        // it.
        QTest::newRow("only after today")
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2019, 9, 1)).kategorie("Miete").konto1("Girokonto").cent(100)}
            << heute;
        // A deleted record from 2010 is skipped, so the start is the 2018 booking and not the
        // older deleted one.
        QTest::newRow("deleted record does not count") << QList<
            Buchungssatz>{buchung(Ausgabe, QDate(2018, 5, 1)).kategorie("Miete").konto1("Girokonto").cent(100),
                          buchung(Gelöscht, QDate(2010, 1, 1)).kategorie("Miete").konto1("Girokonto").cent(100)}
                                                       << QDate(2018, 5, 1);
        // An opening-balance income dated 2017 counts like any booking and becomes the start.
        QTest::newRow("opening balance counts")
            << QList<Buchungssatz>{buchung(Ausgabe, QDate(2018, 5, 1)).kategorie("Miete").konto1("Girokonto").cent(100),
                                   buchung(Einnahme, QDate(2017, 1, 1))
                                       .kategorie(QStringLiteral("Anfangsbestand"))
                                       .konto1("Girokonto")
                                       .cent(100)}
            << QDate(2017, 1, 1);
    }
    void totalPeriodStartsAtTheEarliestBooking()
    {
        QFETCH(QList<Buchungssatz>, sätze);
        QFETCH(QDate, beginn);
        // The empty case writes no file of its own. Each other case gets 100 extra bytes, so the
        // scan must stop after the last whole record.
        if (!sätze.isEmpty()) schreibenMitAbriss(sätze, 100); // a torn tail is read as no record
        const double heute = oledate::fromQDate(QDate(2019, 8, 15));
        // gesamtzeitraumBeginn reads the booking file and returns an OLE day number, which is
        // turned into a date here.
        QCOMPARE(datum(gesamtzeitraumBeginn(buchungsdatei::pfad(), heute)), beginn);
    }

    void choosingAnEntrySetsPeriodTextsAndTooltips_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QDate>("beginn");
        QTest::addColumn<QDate>("ende");
        QTest::addColumn<bool>("tooltips");
        // Month, quarter, half year and free show the one-year tool tips on the step buttons; year
        // and total show none.
        QTest::newRow("month") << 0 << QDate(2019, 8, 1) << QDate(2019, 8, 31) << true;
        QTest::newRow("quarter") << 1 << QDate(2019, 7, 1) << QDate(2019, 9, 30) << true;
        QTest::newRow("half year") << 2 << QDate(2019, 7, 1) << QDate(2019, 12, 31) << true;
        QTest::newRow("year") << 3 << QDate(2019, 1, 1) << QDate(2019, 12, 31) << false;
        // The total period runs from the earliest booking written below (29 Feb 2016) to today.
        QTest::newRow("total") << 4 << QDate(2016, 2, 29) << QDate(2019, 8, 15) << false;
        // A free entry that was never applied gives a range of just today, 15 Aug 2019.
        QTest::newRow("free, never applied: today") << 5 << QDate(2019, 8, 15) << QDate(2019, 8, 15) << true;
    }
    void choosingAnEntrySetsPeriodTextsAndTooltips()
    {
        QFETCH(int, art);
        QFETCH(QDate, beginn);
        QFETCH(QDate, ende);
        QFETCH(bool, tooltips);
        // One booking today and one on 29 Feb 2016; the older one sets the start of the total
        // period.
        schreibenMitAbriss({buchung(Ausgabe, QDate(2019, 8, 15)).kategorie("Miete").konto1("Girokonto").cent(100),
                            buchung(Ausgabe, QDate(2016, 2, 29)).kategorie("Miete").konto1("Girokonto").cent(100)});
        Form1& f = laden();
        // A stepped text in the chosen entry stays; the others show today's periods.
        if (art == 0) f.Combo3.setListIndex(1);
        // Entry 5 keeps its own current text; the others get a marker text. For the month, the
        // index was first moved to 1, so that choosing 0 below is a change.
        const QString gestuft = art == 5 ? f.Combo3.List(5) : QStringLiteral("Zeitraum: stepped");
        f.Combo3.setList(art, gestuft);
        // Entries 0 to 3 other than the chosen one are set to "alt", so the test can see that
        // choosing refreshes them.
        for (int i = 0; i <= 3; ++i)
            if (i != art) f.Combo3.setList(i, QStringLiteral("alt"));
        f.Combo3.setListIndex(art);
        // No message box may appear for any entry.
        QVERIFY(fakes().messageBox.shown.isEmpty());

        auto& z = zustand();
        QCOMPARE(datum(z.zeitraumbeginn), beginn);
        QCOMPARE(datum(z.zeitraumende), ende);
        const QStringList heutige = zeitraumeinträge(QDate(2019, 8, 15), 0, 0);
        // The chosen entry keeps the text it had when chosen; every other entry from 0 to 3 is
        // reset to today's period text.
        for (int i = 0; i <= 3; ++i) QCOMPARE(f.Combo3.List(i), i == art ? gestuft : heutige[i]);
        QCOMPARE(f.vbu3.ToolTipText(), tooltips ? QStringLiteral("Rechte Maustaste = Minus ein Jahr") : QString());
        QCOMPARE(f.VBU6.ToolTipText(), tooltips ? QStringLiteral("Rechte Maustaste = Plus ein Jahr") : QString());
        // The free date field is shown only for entry 5; back button 10 stays hidden because each
        // period here contains today.
        QCOMPARE(f.Text14[0].Visible(), art == 5);
        QVERIFY(!f.VBUSoftButton10.Visible());
        if (art == 5) QCOMPARE(f.Text14[0].text(), QStringLiteral("15.08.19"));
        // The refill lists the period and the choice is saved as line 234.
        QCOMPARE(f.Label12.Caption(),
                 QStringLiteral("Kontostand am ") + ende.toString(QStringLiteral("dd.MM.yy")) + ':');
        // An impossible type (-7) is set first, so reading the options file back can only give
        // `art` if the choice was saved.
        z.zeitraumart = -7;
        optionenEinlesen(optionsdateiPfad());
        QCOMPARE(z.zeitraumart, art);
    }

    // Total-period start is not cached at the choice: the next fill rescans the booking file.
    void totalPeriodTakesInBookingsSavedAfterTheChoice()
    {
        schreibenMitAbriss({buchung(Ausgabe, QDate(2019, 8, 15)).kategorie("Miete").konto1("Girokonto").cent(100)});
        Form1& f = laden();
        f.Combo3.setListIndex(4);
        // With only today's booking, the total period starts today.
        QCOMPARE(datum(zustand().zeitraumbeginn), QDate(2019, 8, 15));
        // A booking dated before the period's start is saved; the next fill lists it.
        schreibenMitAbriss({buchung(Ausgabe, QDate(2019, 8, 15)).kategorie("Miete").konto1("Girokonto").cent(100),
                            buchung(Ausgabe, QDate(2017, 3, 1)).kategorie("Miete").konto1("Girokonto").cent(100)});
        // The file now holds a 2017 booking, and the refill moves the start back to 1 March 2017
        // while the end stays today.
        f.tabellefüllen();
        QCOMPARE(datum(zustand().zeitraumbeginn), QDate(2017, 3, 1));
        QCOMPARE(datum(zustand().zeitraumende), QDate(2019, 8, 15));
        QStringList daten;
        // Row 0 is skipped and rows with a blank first cell are left out, so only the dates of the
        // listed bookings are collected.
        for (int r = 1; r < f.tab1.Rows(); ++r)
            if (!f.tab1.TextMatrix(r, 0).trimmed().isEmpty()) daten << f.tab1.TextMatrix(r, 0).trimmed();
        QCOMPARE(daten, (QStringList{QStringLiteral("01.03.17"), QStringLiteral("15.08.19")}));
    }

    void freeRangeShowsTheBackButtonOutsideToday_data()
    {
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<bool>("knopf");
        // A free range ending 14 August, the day before today, shows the back button; a range that
        // contains today does not.
        QTest::newRow("ends before today") << QDate(2019, 1, 1) << QDate(2019, 8, 14) << true;
        QTest::newRow("contains today") << QDate(2019, 8, 15) << QDate(2019, 9, 1) << false;
    }
    void freeRangeShowsTheBackButtonOutsideToday()
    {
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(bool, knopf);
        Form1& f = laden();
        // The free entry text is built in the same "Zeitraum: dd.MM.yy - dd.MM.yy" form that the
        // list shows, and choosing the entry reads the dates back from it.
        f.Combo3.setList(5,
                         QStringLiteral("Zeitraum: ") + von.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" - ")
                             + bis.toString(QStringLiteral("dd.MM.yy")));
        f.Combo3.setListIndex(5);
        QCOMPARE(datum(zustand().zeitraumbeginn), von);
        QCOMPARE(datum(zustand().zeitraumende), bis);
        QCOMPARE(f.VBUSoftButton10.Visible(), knopf);
        // Buttons 5 and 7 stay hidden in both cases.
        QVERIFY(!f.VBUSoftButton5.Visible());
        QVERIFY(!f.VBUSoftButton7.Visible());
    }

    void duringTheStartNothingIsFilledOrSaved()
    {
        schreibenMitAbriss({buchung(Ausgabe, QDate(2019, 1, 10)).kategorie("Miete").konto1("Girokonto").cent(100)});
        Form1& f = laden();
        // The options file is removed, so any save during the start phase would create it again
        // and fail the check at the end.
        QVERIFY(QFile::remove(optionsdateiPfad()));
        const QString vorher = f.Label12.Caption();
        // The start phase is on only around the choice and turned off at once, so cleanup and the
        // checks run in the normal phase.
        zustand().startphase = 1;
        f.Combo3.setListIndex(3);
        zustand().startphase = 0;
        // The period itself is still set (the year 2019 ends 31 Dec); only the refill and the save
        // are skipped.
        QCOMPARE(datum(zustand().zeitraumende), QDate(2019, 12, 31));
        QCOMPARE(f.Label12.Caption(), vorher);
        QVERIFY(!QFile::exists(optionsdateiPfad()));
    }
};

// QTEST_MAIN creates a QApplication, which the main window's widgets need.
QTEST_MAIN(PeriodSelectionTest)
#include "test_period_selection.moc"
