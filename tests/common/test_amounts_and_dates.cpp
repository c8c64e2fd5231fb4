// Amount formatting and date arithmetic.

#include "common/betrag.h"
#include "common/ole_date.h"

#include <QtTest>

class AmountsAndDatesTest : public QObject {
    Q_OBJECT

private slots:
    void amountFormats_data()
    {
        QTest::addColumn<qint64>("zehntausendstel");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QString(betragsmusterTabelle) << QStringLiteral("0,00");
        QTest::newRow("grouped") << qint64(12345678900) << QString(betragsmusterTabelle) << QStringLiteral("1.234.567,89");
        QTest::newRow("entry pattern groups too") << qint64(12345600) << QString(betragsmusterEingabe) << QStringLiteral("1.234,56");
        QTest::newRow("plain") << qint64(12345600) << QString(betragsmusterSchlicht) << QStringLiteral("1234,56");
        QTest::newRow("negative") << qint64(-12345600) << QString(betragsmusterTabelle) << QStringLiteral("-1.234,56");
        QTest::newRow("half cent rounds away from zero") << qint64(150) << QString(betragsmusterSchlicht) << QStringLiteral("0,02");
        QTest::newRow("negative half cent") << qint64(-150) << QString(betragsmusterSchlicht) << QStringLiteral("-0,02");
        QTest::newRow("below half a cent is zero") << qint64(-49) << QString(betragsmusterSchlicht) << QStringLiteral("0,00");
        QTest::newRow("large") << qint64(9'000'000'000'000'000) << QString(betragsmusterTabelle)
                               << QStringLiteral("900.000.000.000,00");
    }
    void amountFormats()
    {
        QFETCH(qint64, zehntausendstel);
        QFETCH(QString, muster);
        QFETCH(QString, text);
        const QByteArray m = muster.toLatin1();
        QCOMPARE(betragFormat(Betrag::ausZehntausendsteln(zehntausendstel), m.constData(), QLatin1Char(','), QLatin1Char('.')), text);
    }

    void twoDigitYearsFollowTheWindow_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("vierstellig");
        QTest::newRow("near future") << 45 << 2026 << 2045;
        QTest::newRow("just beyond 19 years") << 46 << 2026 << 1946;
        QTest::newRow("this year") << 26 << 2026 << 2026;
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
        QCOMPARE(oledate::parse(QStringLiteral("15.03.24"), 2026), QDate(2024, 3, 15));
        QCOMPARE(oledate::parse(QStringLiteral("1.2.1999"), 2026), QDate(1999, 2, 1));
        QCOMPARE(oledate::parse(QStringLiteral("31.02.2008"), 2026), std::nullopt);
        QCOMPARE(oledate::parse(QStringLiteral("15.03."), 2026), std::nullopt);
        QCOMPARE(oledate::parse(QStringLiteral("heute"), 2026), std::nullopt);
    }

    void dayCountsAndMonthArithmetic()
    {
        QCOMPARE(oledate::fromQDate(QDate(2008, 1, 1)), 39448.0);
        QCOMPARE(oledate::toQDate(39448.75), QDate(2008, 1, 1));
        QCOMPARE(oledate::toQDate(0), QDate(1899, 12, 30));
        QCOMPARE(oledate::dayNumber(-1.25), qint64(-1)); // 29.12.1899, 6 a.m.
        QCOMPARE(oledate::addMonths(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
        QCOMPARE(oledate::addMonths(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
        QCOMPARE(oledate::addMonths(QDate(2024, 3, 31), -1), QDate(2024, 2, 29));
        QCOMPARE(oledate::shortText(45366), QStringLiteral("15.03.24"));
        QCOMPARE(oledate::longText(45366), QStringLiteral("15.03.2024"));
    }
};

QTEST_GUILESS_MAIN(AmountsAndDatesTest)
#include "test_amounts_and_dates.moc"
