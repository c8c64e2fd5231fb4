// Stepping the overview period on the entry texts and dates, the free range's
// moves and "A" bringing a free range back to today.

#include "common/ole_date.h"
#include "overview/period_stepping.h"

#include <QtTest>

using namespace zeitraumschritt;

namespace {

// Builds the OLE day number for year j, month m and day t.
double d(int j, int m, int t) { return oledate::fromQDate(QDate(j, m, t)); }
// Gives the dd.MM.yy text that the expected values below use.
QString kurz(double datum) { return oledate::shortText(datum); }
// The one "today" passed to every step, to the back-button check and to the return to today.
const QDate heute(2020, 6, 15);

} // namespace

class PeriodSteppingTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data()
    {
        // Entry index 0 to 5: month, quarter, half year, year, total, free.
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("beginn");
        QTest::addColumn<double>("ende");
        // -1 steps back and +1 steps forward.
        QTest::addColumn<int>("richtung");
        // Mouse button as the rows use it: 1 left, 2 right, 4 middle.
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("neuerText");
        QTest::addColumn<QString>("neuerBeginn");
        QTest::addColumn<QString>("neuesEnde");

        // January 2020 back gives December 2019: the month wraps and the year drops by one.
        QTest::newRow("month back over the year")
            << 0 << "Zeitraum: Januar 2020" << d(2020, 1, 1) << d(2020, 1, 31) << -1 << 1 << "Zeitraum: Dezember 2019"
            << "01.12.19"
            << "31.12.19";
        QTest::newRow("month forward over the year")
            << 0 << "Zeitraum: Dezember 2019" << d(2019, 12, 1) << d(2019, 12, 31) << 1 << 1 << "Zeitraum: Januar 2020"
            << "01.01.20"
            << "31.01.20";
        QTest::newRow("month into a leap February")
            << 0 << "Zeitraum: Januar 2020" << d(2020, 1, 1) << d(2020, 1, 31) << 1 << 1 << "Zeitraum: Februar 2020"
            << "01.02.20"
            << "29.02.20";
        // April back to March stays in 2019; only the month changes.
        QTest::newRow("month back to March keeps the year")
            << 0 << "Zeitraum: April 2019" << d(2019, 4, 1) << d(2019, 4, 30) << -1 << 1 << "Zeitraum: März 2019"
            << "01.03.19"
            << "31.03.19";
        // On a month entry, the right button moves a whole year: March 2020 back gives March 2019.
        QTest::newRow("month, right button")
            << 0 << "Zeitraum: März 2020" << d(2020, 3, 1) << d(2020, 3, 31) << -1 << 2 << "Zeitraum: März 2019"
            << "01.03.19"
            << "31.03.19";
        // The middle button leaves a month entry unchanged, text and dates alike.
        QTest::newRow("month, middle button moves nothing")
            << 0 << "Zeitraum: März 2020" << d(2020, 3, 1) << d(2020, 3, 31) << -1 << 4 << "Zeitraum: März 2020"
            << "01.03.20"
            << "31.03.20";
        // An unreadable month name is kept as it is, but the dates still move a month, from March
        // to April 2020, because they are stepped from beginn and ende and not from the text.
        QTest::newRow("unknown month text, the period still moves")
            << 0 << "Zeitraum: Xyz 2020" << d(2020, 3, 1) << d(2020, 3, 31) << 1 << 1 << "Zeitraum: Xyz 2020"
            << "01.04.20"
            << "30.04.20";
        // Quarter 1/2020 back gives quarter 4/2019, 1 Oct to 31 Dec.
        QTest::newRow("quarter back over the year") << 1 << "Zeitraum: Quartal 1/2020" << d(2020, 1, 1)
                                                    << d(2020, 3, 31) << -1 << 1 << "Zeitraum: Quartal 4/2019"
                                                    << "01.10.19"
                                                    << "31.12.19";
        QTest::newRow("quarter forward") << 1 << "Zeitraum: Quartal 2/2020" << d(2020, 4, 1) << d(2020, 6, 30) << 1 << 1
                                         << "Zeitraum: Quartal 3/2020"
                                         << "01.07.20"
                                         << "30.09.20";
        QTest::newRow("half year forward over the year") << 2 << "Zeitraum: Halbjahr 2/2019" << d(2019, 7, 1)
                                                         << d(2019, 12, 31) << 1 << 1 << "Zeitraum: Halbjahr 1/2020"
                                                         << "01.01.20"
                                                         << "30.06.20";
        // On a half-year entry the right button moves a year and keeps the half: 2/2019 gives
        // 2/2020.
        QTest::newRow("half year, right button") << 2 << "Zeitraum: Halbjahr 2/2019" << d(2019, 7, 1) << d(2019, 12, 31)
                                                 << 1 << 2 << "Zeitraum: Halbjahr 2/2020"
                                                 << "01.07.20"
                                                 << "31.12.20";
        // Unlike a month, a year entry steps with the middle button: 2020 gives 2021.
        QTest::newRow("year, middle button steps too")
            << 3 << "Zeitraum: Jahr 2020" << d(2020, 1, 1) << d(2020, 12, 31) << 1 << 4 << "Zeitraum: Jahr 2021"
            << "01.01.21"
            << "31.12.21";
        // Total ignores stepping; text and dates stay as given.
        QTest::newRow("total moves nothing") << 4 << "Zeitraum: Gesamt (bis heute)" << d(2010, 5, 3) << d(2020, 6, 15)
                                             << -1 << 1 << "Zeitraum: Gesamt (bis heute)"
                                             << "03.05.10"
                                             << "15.06.20";
        // Free entries start with an empty text; the new text is built from the new dates. A whole
        // month, August, back gives all of July, ending on the 31st.
        QTest::newRow("free month back") << 5 << "" << d(2019, 8, 1) << d(2019, 8, 31) << -1 << 1
                                         << "Zeitraum: 01.07.19 - 31.07.19"
                                         << "01.07.19"
                                         << "31.07.19";
        QTest::newRow("free month forward")
            << 5 << "" << d(2019, 8, 1) << d(2019, 8, 31) << 1 << 1 << "Zeitraum: 01.09.19 - 30.09.19"
            << "01.09.19"
            << "30.09.19";
        // 10 to 19 Aug back gives 31 Jul to 9 Aug: the new range ends the day before the old start
        // and keeps its ten days.
        QTest::newRow("free ten days back adjoin")
            << 5 << "" << d(2019, 8, 10) << d(2019, 8, 19) << -1 << 1 << "Zeitraum: 31.07.19 - 09.08.19"
            << "31.07.19"
            << "09.08.19";
        // 10 to 19 Aug forward gives 20 to 29 Aug: the new range starts the day after the old end.
        QTest::newRow("free ten days forward")
            << 5 << "" << d(2019, 8, 10) << d(2019, 8, 19) << 1 << 1 << "Zeitraum: 20.08.19 - 29.08.19"
            << "20.08.19"
            << "29.08.19";
        // A single day moves by one day.
        QTest::newRow("free one day") << 5 << "" << d(2019, 8, 10) << d(2019, 8, 10) << 1 << 1
                                      << "Zeitraum: 11.08.19 - 11.08.19"
                                      << "11.08.19"
                                      << "11.08.19";
        // 15 Mar to 20 May back gives 15 Dec to 14 Mar: the start moves back three months, and the
        // end is the day before the old start.
        QTest::newRow("free three months back")
            << 5 << "" << d(2019, 3, 15) << d(2019, 5, 20) << -1 << 1 << "Zeitraum: 15.12.18 - 14.03.19"
            << "15.12.18"
            << "14.03.19";
        // 31 Jan plus one month lands on 29 Feb in 2020, and the end is the day before 29 Mar;
        // here the new start equals the old end.
        QTest::newRow("free end of January forward")
            << 5 << "" << d(2020, 1, 31) << d(2020, 2, 29) << 1 << 1 << "Zeitraum: 29.02.20 - 28.03.20"
            << "29.02.20"
            << "28.03.20";
        // The right button moves a free range by a year: 29 Feb 2020 gives 28 Feb 2021, since 2021
        // has no 29 February.
        QTest::newRow("free, right button a year")
            << 5 << "" << d(2020, 2, 29) << d(2020, 3, 10) << 1 << 2 << "Zeitraum: 28.02.21 - 10.03.21"
            << "28.02.21"
            << "10.03.21";
    }
    void steps()
    {
        QFETCH(int, eintrag);
        QFETCH(QString, text);
        QFETCH(double, beginn);
        QFETCH(double, ende);
        QFETCH(int, richtung);
        QFETCH(int, taste);
        QFETCH(QString, neuerText);
        QFETCH(QString, neuerBeginn);
        QFETCH(QString, neuesEnde);
        // schritt takes the entry, the current text and dates, the direction, the button and
        // today, and returns the new text and dates.
        const Stand neu = schritt(eintrag, {text, beginn, ende}, richtung, taste, heute);
        QCOMPARE(neu.text, neuerText);
        QCOMPARE(kurz(neu.beginn), neuerBeginn);
        QCOMPARE(kurz(neu.ende), neuesEnde);
    }

    void backButtonShowsUntilTodaysPeriod()
    {
        Stand monat{QStringLiteral("Zeitraum: Juni 2020"), d(2020, 6, 1), d(2020, 6, 30)};
        // June 2020 contains today (15 June), so no back button is shown.
        QVERIFY(!zurückZeigen(0, monat, heute));
        monat = schritt(0, monat, -1, linkeTaste, heute);
        QVERIFY(zurückZeigen(0, monat, heute));
        // Stepping forward again restores the June text, and the button hides.
        monat = schritt(0, monat, 1, linkeTaste, heute);
        QCOMPARE(monat.text, QStringLiteral("Zeitraum: Juni 2020"));
        QVERIFY(!zurückZeigen(0, monat, heute));

        // Only the text is given here, with both dates 0, so the year entry is judged from its
        // "Jahr 2021" text.
        QVERIFY(zurückZeigen(3, {QStringLiteral("Zeitraum: Jahr 2021"), 0, 0}, heute));
        QVERIFY(!zurückZeigen(3, {QStringLiteral("Zeitraum: Jahr 2020"), 0, 0}, heute));
        // A free range is judged by its dates: one that contains today hides the button, and one
        // that lies wholly after or before today shows it.
        QVERIFY(!zurückZeigen(5, {QString(), d(2020, 6, 15), d(2020, 6, 15)}, heute));
        QVERIFY(zurückZeigen(5, {QString(), d(2020, 6, 16), d(2020, 7, 1)}, heute));
        QVERIFY(zurückZeigen(5, {QString(), d(2020, 6, 1), d(2020, 6, 14)}, heute));
    }

    void freeRangeReturnsToToday_data()
    {
        QTest::addColumn<double>("beginn");
        QTest::addColumn<double>("ende");
        QTest::addColumn<QString>("text");
        // A range of a whole month, far in the past, returns as today's whole month, 1 to 30 June
        // 2020.
        QTest::newRow("far in the past, one month")
            << d(1990, 2, 1) << d(1990, 2, 28) << "Zeitraum: 01.06.20 - 30.06.20";
        // A ten-day range returns as ten days: 10 to 19 June, which contain the 15th.
        QTest::newRow("in the past, ten days") << d(2020, 5, 1) << d(2020, 5, 10) << "Zeitraum: 10.06.20 - 19.06.20";
        // A one-day range returns as today alone.
        QTest::newRow("in the future, one day") << d(2020, 7, 1) << d(2020, 7, 1) << "Zeitraum: 15.06.20 - 15.06.20";
        // A range that already contains today stays unchanged.
        QTest::newRow("already today") << d(2020, 6, 10) << d(2020, 6, 20) << "Zeitraum: 10.06.20 - 20.06.20";
        // An end before the start (two-digit years read across the century) first becomes the start.
        QTest::newRow("reversed range") << d(2019, 3, 1) << d(1919, 3, 31) << "Zeitraum: 15.06.20 - 15.06.20";
    }
    void freeRangeReturnsToToday()
    {
        QFETCH(double, beginn);
        QFETCH(double, ende);
        QFETCH(QString, text);
        // After the return the back button must be hidden in every case.
        const Stand neu = freiZumHeutigenTag({QString(), beginn, ende}, heute);
        QCOMPARE(neu.text, text);
        QVERIFY(!zurückZeigen(5, neu, heute));
    }
};

// The stepping code needs no widgets, so no QApplication is created.
QTEST_GUILESS_MAIN(PeriodSteppingTest)
#include "test_period_stepping.moc"
