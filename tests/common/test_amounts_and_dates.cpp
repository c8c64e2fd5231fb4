// Amount formatting and date arithmetic.

#include "common/betrag.h"
#include "common/calendar_day.h"
#include "common/locale_date.h"
#include "common/ole_date.h"

#include <QtTest>
#include <limits>

// Data-driven QtTest cases: each slot ending in _data fills rows, and QFETCH reads them by column
// name in the slot of the same name without that suffix.
class AmountsAndDatesTest : public QObject {
    Q_OBJECT

private slots:
    void amountFormats_data()
    {
        QTest::addColumn<qint64>("zehntausendstel");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QString(betragsmusterTabelle) << QStringLiteral("0,00");
        // Amounts are counted in ten-thousandths, so 12345678900 is 1234567.89, with dots as group
        // separators and a comma before the cents.
        QTest::newRow("grouped") << qint64(12345678900) << QString(betragsmusterTabelle)
                                 << QStringLiteral("1.234.567,89");
        // The entry pattern groups thousands just as the table pattern does, and only the plain
        // pattern leaves the digits ungrouped.
        QTest::newRow("entry pattern groups too")
            << qint64(12345600) << QString(betragsmusterEingabe) << QStringLiteral("1.234,56");
        QTest::newRow("plain") << qint64(12345600) << QString(betragsmusterSchlicht) << QStringLiteral("1234,56");
        QTest::newRow("negative") << qint64(-12345600) << QString(betragsmusterTabelle) << QStringLiteral("-1.234,56");
        // 150 ten-thousandths is 0.015, exactly half a cent, so it rounds up to 0,02 and its
        // negative rounds down to -0,02.
        QTest::newRow("half cent rounds away from zero")
            << qint64(150) << QString(betragsmusterSchlicht) << QStringLiteral("0,02");
        QTest::newRow("negative half cent")
            << qint64(-150) << QString(betragsmusterSchlicht) << QStringLiteral("-0,02");
        // -49 is -0.0049, which rounds to zero and is shown without a minus sign.
        QTest::newRow("below half a cent is zero")
            << qint64(-49) << QString(betragsmusterSchlicht) << QStringLiteral("0,00");
        // 9'000'000'000'000'000 divided by 10000 gives 900000000000.00 and four dot-separated
        // groups.
        QTest::newRow("large") << qint64(9'000'000'000'000'000) << QString(betragsmusterTabelle)
                               << QStringLiteral("900.000.000.000,00");
    }
    void amountFormats()
    {
        QFETCH(qint64, zehntausendstel);
        QFETCH(QString, muster);
        QFETCH(QString, text);
        // betragFormat takes the pattern as a C string, and m must stay alive while the call uses
        // constData().
        const QByteArray m = muster.toLatin1();
        QCOMPARE(betragFormat(Betrag::ausZehntausendsteln(zehntausendstel), m.constData(), QLatin1Char(','),
                              QLatin1Char('.')),
                 text);
    }

    void twoDigitYearsFollowTheWindow_data()
    {
        // jahr is the two-digit year, aktuell the current year, vierstellig the year expected
        // back.
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("vierstellig");
        // With 2026 as the current year, years up to 19 ahead (45 gives 2045) stay in this
        // century, and 46 falls back to 1946.
        QTest::newRow("near future") << 45 << 2026 << 2045;
        QTest::newRow("just beyond 19 years") << 46 << 2026 << 1946;
        QTest::newRow("this year") << 26 << 2026 << 2026;
        // The window moves with the current year: in 2099, 05 is six years ahead and so becomes
        // 2105.
        QTest::newRow("turn of the century") << 5 << 2099 << 2105;
        QTest::newRow("recent past") << 99 << 2026 << 1999;
    }
    void twoDigitYearsFollowTheWindow()
    {
        QFETCH(int, jahr);
        QFETCH(int, aktuell);
        QFETCH(int, vierstellig);
        QCOMPARE(oledate::fourDigitYear(jahr, aktuell), vierstellig);
    }

    void parseAcceptsShortAndLongYears()
    {
        // Two-digit years go through the same window. A day that does not exist, a missing year or
        // a word gives nullopt.
        QCOMPARE(oledate::parse(QStringLiteral("15.03.24"), 2026), QDate(2024, 3, 15));
        QCOMPARE(oledate::parse(QStringLiteral("1.2.1999"), 2026), QDate(1999, 2, 1));
        QCOMPARE(oledate::parse(QStringLiteral("31.02.2008"), 2026), std::nullopt);
        QCOMPARE(oledate::parse(QStringLiteral("15.03."), 2026), std::nullopt);
        QCOMPARE(oledate::parse(QStringLiteral("heute"), 2026), std::nullopt);
    }

    // Dates as banks and other programs write them; the current year is 2026.
    void localeDatesInEveryForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum"); // invalid: no date
        const QDate nov3(2026, 11, 3);
        QTest::newRow("ISO") << "2026-11-03" << nov3;
        QTest::newRow("ISO with time") << "2026-11-03T10:15:00+01:00" << nov3;
        QTest::newRow("ISO with slashes") << "2026/11/3" << nov3;
        QTest::newRow("long year") << "03.11.2026" << nov3;
        QTest::newRow("short year, no zeros") << "3.11.26" << nov3;
        QTest::newRow("long year with time") << " 03.11.2026 10:15 " << nov3;
        QTest::newRow("slashes") << "03/11/2026" << nov3;
        QTest::newRow("dashes") << "3-11-26" << nov3;
        QTest::newRow("blanks after the points") << "3. 11. 2026" << nov3;
        // Unlike oledate::parse, a date without a year takes the current year that the call is
        // given.
        QTest::newRow("no year") << "03.11." << nov3;
        // Month and year alone give the first of that month.
        QTest::newRow("month and year") << "11.2026" << QDate(2026, 11, 1);
        QTest::newRow("German month name") << "3. November 2026" << nov3;
        QTest::newRow("month abbreviated") << "3. Nov. 26" << nov3;
        QTest::newRow("with weekday") << "Dienstag, 3. November 2026" << nov3;
        QTest::newRow("weekday abbreviated") << "Di 03.11.2026" << nov3;
        QTest::newRow("umlaut month") << "1. März 2026" << QDate(2026, 3, 1);
        QTest::newRow("bank style") << "03-NOV-2026" << nov3;
        QTest::newRow("English order") << "November 3, 2026" << nov3;
        QTest::newRow("month name, no year") << "3 Okt" << QDate(2026, 10, 3);
        // The same 19-year window as fourDigitYear: with 2026 as the current year, 45 becomes 2045
        // and 46 becomes 1946.
        QTest::newRow("century window") << "01.01.45" << QDate(2045, 1, 1);
        QTest::newRow("century window, past") << "01.01.46" << QDate(1946, 1, 1);
        QTest::newRow("no such day") << "31.02.2026" << QDate();
        QTest::newRow("no such ISO day") << "2026-02-30" << QDate();
        QTest::newRow("month 13") << "2026-13-01" << QDate();
        QTest::newRow("three-digit year") << "03.11.202" << QDate();
        QTest::newRow("word") << "gestern" << QDate();
        QTest::newRow("unknown month") << "3. Brumaire 2026" << QDate();
        QTest::newRow("amount") << "12,50" << QDate();
        // Eight digits without separators are not read as a date.
        QTest::newRow("digits only") << "20261103" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void localeDatesInEveryForm()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        const auto gelesen = oledate::parseLocaleDate(text, 2026);
        // value_or maps "no date" to an invalid QDate, so rows that expect QDate() pass only when
        // parsing fails.
        QCOMPARE(gelesen.value_or(QDate()), datum);
    }

    // Hostile amounts in a booking file: sums stop at the ends of the range.
    void amountArithmeticSaturates_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("summe");
        QTest::addColumn<qint64>("differenz");
        // a and b are in ten-thousandths. summe is a+b and differenz is a-b, each clamped to the
        // qint64 range.
        constexpr qint64 max = std::numeric_limits<qint64>::max(), min = std::numeric_limits<qint64>::min();
        QTest::newRow("in range") << qint64(125000) << qint64(-5000) << qint64(120000) << qint64(130000);
        // max+1 stays at max. max-1 lies in range and is exact.
        QTest::newRow("above the top") << max << qint64(1) << max << max - 1;
        QTest::newRow("below the bottom") << min << qint64(-1) << min << min + 1;
        // max+min is -1 with no overflow. max-min would overflow upward and so stops at max.
        QTest::newRow("both ends") << max << min << qint64(-1) << max;
        // min-max would overflow downward and so stops at min.
        QTest::newRow("bottom minus top") << min << max << qint64(-1) << min;
    }
    void amountArithmeticSaturates()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, summe);
        QFETCH(qint64, differenz);
        const Betrag x = Betrag::ausZehntausendsteln(a), y = Betrag::ausZehntausendsteln(b);
        QCOMPARE((x + y).zehntausendstel(), summe);
        QCOMPARE((x - y).zehntausendstel(), differenz);
        // The compound += must clamp exactly as the binary + does.
        Betrag z = x;
        z += y;
        QCOMPARE(z.zehntausendstel(), summe);
    }

    void extremeAmountsNegateAndShow()
    {
        constexpr qint64 max = std::numeric_limits<qint64>::max(), min = std::numeric_limits<qint64>::min();
        // -min does not fit in qint64, so negating it stops at max.
        QCOMPARE((-Betrag::ausZehntausendsteln(min)).zehntausendstel(), max);
        // ausCent multiplies cents by 100 to get ten-thousandths. max/10 cents times 100
        // overflows, so the result is clamped to max.
        QCOMPARE(Betrag::ausCent(max / 10).zehntausendstel(), max);
        QCOMPARE(Betrag::ausCent(min / 10).zehntausendstel(), min);
        // min is -922337203685477.5808. The remaining 0.0008 is below half a cent, so it shows as
        // ,58.
        QCOMPARE(betragFormat(Betrag::ausZehntausendsteln(min), betragsmusterTabelle, ',', '.'),
                 QStringLiteral("-922.337.203.685.477,58"));
        QCOMPARE(betragFormat(Betrag::ausZehntausendsteln(max), betragsmusterTabelle, ',', '.'),
                 QStringLiteral("922.337.203.685.477,58"));
    }

    void storedDatesOutsideTheCalendarAreNoDate_data()
    {
        // wert is a stored day count with a time fraction. tag is the whole day number expected
        // back, 0 for values outside the calendar.
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint64>("tag");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64(0);
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << qint64(0);
        QTest::newRow("1e308") << 1e308 << qint64(0);
        QTest::newRow("-1e308") << -1e308 << qint64(0);
        QTest::newRow("after 9999") << 2958466.0 << qint64(0);
        // The half-day fraction is dropped, which leaves 31.12.9999 as day 2958465.
        QTest::newRow("31.12.9999") << 2958465.5 << qint64(2958465);
        QTest::newRow("1.1.100") << -657434.0 << qint64(-657434);
    }
    void storedDatesOutsideTheCalendarAreNoDate()
    {
        QFETCH(double, wert);
        QFETCH(qint64, tag);
        QCOMPARE(oledate::dayNumber(wert), tag);
        // A value outside the calendar becomes day 0, which toQDate shows as the epoch 30.12.1899.
        if (tag == 0) QCOMPARE(oledate::toQDate(wert), QDate(1899, 12, 30));
    }

    // The scans split day numbers without QDate; every day the program can store splits as QDate does.
    void calendarDaysOfEveryStorableDayMatchQDate()
    {
        // This walks every day from 1.1.100 to 31.12.9999, about 3.65 million days, and fails at
        // the first day where kalendertag disagrees with epoch().addDays.
        for (qint64 n = oledate::dayNumber(-657434); n <= oledate::dayNumber(2958465); ++n) {
            const QDate erwartet = oledate::epoch().addDays(n);
            const oledate::Kalendertag tag = oledate::kalendertag(n);
            if (tag.jahr != erwartet.year() || tag.monat != erwartet.month() || tag.tag != erwartet.day())
                QFAIL(qPrintable(QStringLiteral("Tag %1: %2.%3.%4 statt %5")
                                     .arg(n)
                                     .arg(tag.tag)
                                     .arg(tag.monat)
                                     .arg(tag.jahr)
                                     .arg(erwartet.toString(Qt::ISODate))));
        }
    }

    void dayCountsAndMonthArithmetic()
    {
        // 1.1.2008 is day 39448. toQDate drops the time fraction, so 39448.75 is still that day.
        QCOMPARE(oledate::fromQDate(QDate(2008, 1, 1)), 39448.0);
        QCOMPARE(oledate::toQDate(39448.75), QDate(2008, 1, 1));
        QCOMPARE(oledate::toQDate(0), QDate(1899, 12, 30));
        QCOMPARE(oledate::dayNumber(-1.25), qint64(-1)); // 29.12.1899, 6 a.m.
        // addMonths clamps to the last day of the target month: 31 January plus one month is 29.02
        // in a leap year and 28.02 otherwise.
        QCOMPARE(oledate::addMonths(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
        QCOMPARE(oledate::addMonths(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
        QCOMPARE(oledate::addMonths(QDate(2024, 3, 31), -1), QDate(2024, 2, 29));
        // shortText writes a two-digit year and longText a four-digit one.
        QCOMPARE(oledate::shortText(45366), QStringLiteral("15.03.24"));
        QCOMPARE(oledate::longText(45366), QStringLiteral("15.03.2024"));
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(AmountsAndDatesTest)
#include "test_amounts_and_dates.moc"
