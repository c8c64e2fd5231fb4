// The layout file of the main window: default widths, the bytes written, values
// read back with their failures, the tolerance of the reset button and the
// conversion of the earlier layout file.

#include "overview/window_layout.h"

#include <QtTest>

using namespace fensterlayout;

using Breiten = std::array<int, 12>;
// QTest data columns can hold only registered metatypes, so the twelve-width array is declared
// here.
Q_DECLARE_METATYPE(Breiten)

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void defaults_data()
    {
        // The grid width in twips, from which the flexible column widths are shared out.
        QTest::addColumn<double>("breite");
        QTest::addColumn<bool>("groß");
        QTest::addColumn<int>("schalter");
        QTest::addColumn<Breiten>("erwartet");
        // With all five switches on, columns 3 to 8 take what the fixed columns leave; a column
        // that is not shown gets width 0.
        QTest::newRow("all switches on") << 11040.0 << false << 1
                                         << Breiten{735, 0, 795, 1037, 1780, 1037, 1037, 1037, 1037, 1125, 1125, 0};
        // 8385 / 2 = 4192.5 goes to the even 4192.
        QTest::newRow("all switches off, half to even")
            << 11040.0 << false << 0 << Breiten{735, 0, 795, 4192, 3898, 0, 0, 0, 0, 0, 1125, 0};
        QTest::newRow("large font") << 11040.0 << true << 1
                                    << Breiten{810, 0, 1005, 921, 1550, 921, 921, 921, 921, 1395, 1380, 0};
        // With a grid of 2000 twips the fixed columns already use up the width, so the flexible
        // ones are held at 0 and never go negative.
        QTest::newRow("too narrow a grid gives no negative width")
            << 2000.0 << false << 1 << Breiten{735, 0, 795, 0, 0, 0, 0, 0, 0, 1125, 1125, 0};
    }
    void defaults()
    {
        QFETCH(double, breite);
        QFETCH(bool, groß);
        QFETCH(int, schalter);
        QFETCH(Breiten, erwartet);
        // Slots 1 to 5 carry the switch, and slots 0 and 6 are always 0.
        const std::array<int, 7> aktiv{0, schalter, schalter, schalter, schalter, schalter, 0};
        QCOMPARE(standardbreiten(breite, groß, aktiv), erwartet);
    }

    void tolerance_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<double>("gelesen");
        QTest::addColumn<bool>("groß");
        QTest::addColumn<bool>("außerhalb");
        // The date column allows no difference at all: 736 against 735 is already outside.
        QTest::newRow("date column, one twip") << 0 << 736.0 << false << true;
        QTest::newRow("date column, equal") << 0 << 735.0 << false << false;
        // Account columns allow up to 20 twips either way; 21 is outside.
        QTest::newRow("account, 20 above") << 3 << 1020.0 << false << false;
        QTest::newRow("account, 21 above") << 3 << 1021.0 << false << true;
        QTest::newRow("account, 21 below") << 3 << 979.0 << false << true;
        // With the normal font the person column allows 200 twips either way.
        QTest::newRow("person, 200 above") << 8 << 1200.0 << false << false;
        QTest::newRow("person, 201 below") << 8 << 799.0 << false << true;
        // With the large font the person column allows up to 430 twips below, but only 20 above.
        QTest::newRow("person large, 430 below") << 8 << 570.0 << true << false;
        QTest::newRow("person large, 431 below") << 8 << 569.0 << true << true;
        QTest::newRow("person large, 21 above") << 8 << 1021.0 << true << true;
    }
    void tolerance()
    {
        QFETCH(int, spalte);
        QFETCH(double, gelesen);
        QFETCH(bool, groß);
        QFETCH(bool, außerhalb);
        // 735 is the expected date column width; any other column is measured against 1000.
        const int standard = spalte == 0 ? 735 : 1000;
        QCOMPARE(außerhalbToleranz(spalte, gelesen, standard, groß), außerhalb);
    }

    void writesSeventeenLines()
    {
        const Breiten breiten{735, 0, 795, 1037, 1780, 1037, 1037, 1037, 1037, 1125, 1125, 0};
        // The file holds 17 lines: the 12 widths and then 5 window values. Each line is written as
        // " n \r\n".
        QCOMPARE(schreiben(breiten, {0, 1200, 900, 10305, 14800}),
                 QByteArray(" 735 \r\n 0 \r\n 795 \r\n 1037 \r\n 1780 \r\n 1037 \r\n 1037 \r\n 1037 \r\n 1037 \r\n"
                            " 1125 \r\n 1125 \r\n 0 \r\n 0 \r\n 1200 \r\n 900 \r\n 10305 \r\n 14800 \r\n"));
        const QByteArray maximiert = schreiben(breiten, {2, 1200, 900, 10305, 14800});
        // For a maximised window (state 2) the four position and size values are written as -1.
        // The minus sign takes the place of the leading blank.
        QVERIFY(maximiert.endsWith(" 2 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n"));
    }

    void readsValuesWithFailures()
    {
        // lesen always returns layoutwerte entries, however many lines the bytes hold.
        const auto werte = lesen(QByteArray(" 735 \r\nabc\r\n 795 \r\n"));
        QCOMPARE(int(werte.size()), layoutwerte);
        QCOMPARE(werte[0], std::optional<double>(735));
        QCOMPARE(werte[1], std::optional<double>()); // no number: changes nothing
        QCOMPARE(werte[2], std::optional<double>(795));
        QCOMPARE(werte[3], std::optional<double>(-1)); // past the end
        QCOMPARE(werte[16], std::optional<double>(-1));

        const Breiten breiten{735, 0, 795, 1, 1780, 1037, 1037, 1037, 1037, 1125, 1125, 0};
        // Widths written by schreiben read back unchanged, the small width 1 included, as does the
        // last window value.
        const auto zurück = lesen(schreiben(breiten, {0, 15, 30, 9000, 12000}));
        for (int c = 0; c < 12; ++c) QCOMPARE(zurück[size_t(c)], std::optional<double>(breiten[size_t(c)]));
        QCOMPARE(zurück[16], std::optional<double>(12000));
    }

    void convertsTheEarlierFile()
    {
        QByteArray alt;
        // The earlier file has 14 lines: 100, 200, and so on up to 1400.
        for (int i = 1; i <= 14; ++i) alt += " " + QByteArray::number(i * 100) + " \r\n";
        // The first six values are kept, two zero widths follow, and then the next seven values;
        // 1400 does not appear in the result.
        QCOMPARE(altesLayoutUmwandeln(alt),
                 QByteArray(" 100 \r\n 200 \r\n 300 \r\n 400 \r\n 500 \r\n 600 \r\n 0 \r\n 0 \r\n 700 \r\n 800 \r\n"
                            " 900 \r\n 1000 \r\n 1100 \r\n 1200 \r\n 1300 \r\n"));
        // Values the earlier file lacks are written as -1.
        QCOMPARE(altesLayoutUmwandeln(" 100 \r\n 200 \r\n").count("-1 \r\n"), 11);
        // A damaged earlier file's whole number beyond 64 bits is written as it reads.
        const QByteArray umgewandelt = altesLayoutUmwandeln(" 735 \r\n 0 \r\n 79577777773300 \r\n 7.7e19\r\n");
        const auto werte = lesen(umgewandelt);
        // A whole number too large for 32 bits, and a value in exponent form, both read back
        // exactly after the conversion.
        QCOMPARE(werte[2], std::optional<double>(79577777773300));
        QCOMPARE(werte[3], std::optional<double>(7.7e19));
    }
};

// The layout functions work on bytes and numbers only, so no widgets are needed.
QTEST_GUILESS_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
