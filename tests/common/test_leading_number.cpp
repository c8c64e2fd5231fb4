// The one leading-number reader: every field, cell and box that is read as a
// number goes through it, so the due-recurring scan and the origin button agree.

#include "common/leading_number.h"
#include "common/series_end.h"

#include <QtTest>

#include <climits>

class TestLeadingNumber : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a text and the number its leading part reads as. Blanks (the space only) are
    // passed over before and after the sign and between digits. One optional sign and one decimal
    // point are taken, and the first other character stops the reading. When no digit came, the
    // result is 0.
    void zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
        QTest::newRow("digits") << QStringLiteral("12") << 12.0;
        QTest::newRow("leading blanks") << QStringLiteral("   7") << 7.0;
        // The blank between 1 and 2 is passed over, so the digits join into 12.
        QTest::newRow("inner blanks skipped") << QStringLiteral("1 2") << 12.0;
        QTest::newRow("minus") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus") << QStringLiteral("+4") << 4.0;
        QTest::newRow("blank after the sign") << QStringLiteral(" - 5") << -5.0;
        // The second sign is no digit, so reading stops before any digit came and gives 0.
        QTest::newRow("two signs") << QStringLiteral("--1") << 0.0;
        QTest::newRow("sign after digits ends") << QStringLiteral("5-2") << 5.0;
        QTest::newRow("decimal point") << QStringLiteral("3.25") << 3.25;
        QTest::newRow("second point ends") << QStringLiteral("3.5.1") << 3.5;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("comma is no point") << QStringLiteral("1,5") << 1.0;
        QTest::newRow("trailing text") << QStringLiteral("12abc") << 12.0;
        // The e ends the number, so 1e3 reads as 1, not 1000.
        QTest::newRow("no exponent") << QStringLiteral("1e3") << 1.0;
        // Only the first two characters, 21, are read, as when the day of a date is taken.
        QTest::newRow("date's day") << QStringLiteral("21.12.2026").left(2) << 21.0;
        QTest::newRow("day with blank") << QStringLiteral(" 1.") << 1.0;
        // Only the space counts as a blank; a tab stops the reading at once.
        QTest::newRow("tab is no blank") << QStringLiteral("\t5") << 0.0;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << 0.0;
        QTest::newRow("fullwidth digits") << QString(QChar(0xFF11)) + QChar(0xFF12) << 0.0;
        // A digit outside ASCII is not read and ends the number, so the ASCII 1 after it is never
        // reached.
        QTest::newRow("digit after non-ascii digit") << QString(QChar(0x0663)) + QLatin1Char('1') << 0.0;
    }
    void zahl()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(führendeZahl(text), wert);
    }

    // The whole-number reader rounds the leading number half to even and clamps it to the int
    // range. For example, 2.5 goes to 2, 3.5 to 4 and 1.6 to 2, while eleven nines go to INT_MAX
    // and their negative to INT_MIN.
    void ganzzahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::newRow("whole") << QStringLiteral("-1234") << -1234;
        QTest::newRow("half to even, down") << QStringLiteral("2.5") << 2;
        QTest::newRow("half to even, up") << QStringLiteral("3.5") << 4;
        QTest::newRow("fraction") << QStringLiteral("1.6") << 2;
        QTest::newRow("too large") << QStringLiteral("99999999999") << INT_MAX;
        QTest::newRow("too small") << QStringLiteral("-99999999999") << INT_MIN;
        // No leading number reads as 0, as in the reader above.
        QTest::newRow("nothing") << QStringLiteral("x") << 0;
    }
    void ganzzahl()
    {
        QFETCH(QString, text);
        QFETCH(int, wert);
        QCOMPARE(führendeGanzzahl(text), wert);
    }

    // The end of a recurring series, as both the overview's generator and the
    // entry tab's origin read it.
    void serienende_data()
    {
        // serienende looks at the first ten characters only and gives a date for a valid
        // dd.mm.yyyy or dd.mm.yy text. Blanks, day 0, words and impossible dates give no end.
        QTest::addColumn<QString>("letztebuchung");
        QTest::addColumn<QDate>("ende"); // invalid: no end
        QTest::newRow("date") << QStringLiteral("21.12.2026") << QDate(2026, 12, 21);
        // With 2026 passed as the year, the two-digit year 27 reads as 2027.
        QTest::newRow("two-digit year") << QStringLiteral("05.03.27") << QDate(2027, 3, 5);
        QTest::newRow("empty") << QString() << QDate();
        QTest::newRow("blanks") << QStringLiteral("          ") << QDate();
        QTest::newRow("day 0") << QStringLiteral("00.03.2026") << QDate();
        QTest::newRow("no date") << QStringLiteral("12 Monate") << QDate();
        QTest::newRow("impossible date") << QStringLiteral("31.02.2026") << QDate();
        QTest::newRow("only ten characters count") << QStringLiteral("21.12.2026xyz") << QDate(2026, 12, 21);
    }
    void serienende()
    {
        QFETCH(QString, letztebuchung);
        QFETCH(QDate, ende);
        // value_or(QDate()) turns no end into the invalid date the column uses for it.
        QCOMPARE(::serienende(letztebuchung, 2026).value_or(QDate()), ende);
    }
};

QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "test_leading_number.moc"
