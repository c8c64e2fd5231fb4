// The chart control: its data, what it draws of them per type, and the backdrop.

#include "platform/chart.h"
#include "platform/twips.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QScreen>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <cmath>
#include <QPieSlice>
#include <QtTest>

using platform::Chart;

namespace {

// Two rows of two columns: "Jan" 10/20, "Feb" 30/40.
void füllen(Chart& c)
{
    c.setRowCount(2);
    c.setColumnCount(2);
    // The array is indexed from 0, while the chart's rows and columns count from 1, hence the − 1.
    const double werte[2][2] = {{10, 20}, {30, 40}};
    for (int r = 1; r <= 2; ++r) {
        // setRow and setColumn select the current cell, and setData writes into that cell.
        c.setRow(r);
        c.setRowLabel(r == 1 ? QStringLiteral("Jan") : QStringLiteral("Feb"));
        for (int col = 1; col <= 2; ++col) {
            c.setColumn(col);
            c.setData(werte[r - 1][col - 1]);
        }
    }
    c.setColumnLabel(1, QStringLiteral("Einnahmen"));
    c.setColumnLabel(2, QStringLiteral("Ausgaben"));
}

// The texts the chart draws: axis labels, legend and title.
QStringList gezeichneteTexte(Chart& c)
{
    QStringList texte;
    // Gathers the plain text of every text item in the chart's scene, which takes in the axis
    // labels, the legend entries and the title.
    for (QGraphicsItem* item : c.qtChart()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texte << text->toPlainText();
    return texte;
}

// The window's picture as the screen has it, painted step by step.
QImage bildschirm(Chart& c) { return c.screen()->grabWindow(c.winId()).toImage(); }

} // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    // A German default locale makes the axis expect a decimal comma and a thousands dot, such as
    // "5.779,4"; the tests that follow compare against that format.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A pie uses column 1 only, one slice per row labelled with the row label; a negative value is
    // drawn as a 0 slice.
    void pieDrawsColumnOneWithRowLabels()
    {
        Chart c;
        c.setChartType(Chart::Pie);
        füllen(c);
        c.setValue(2, 1, -5); // a pie has no negative slices
        const auto series = c.qtChart()->series();
        QCOMPARE(series.size(), 1);
        auto* pie = qobject_cast<QPieSeries*>(series.first());
        QVERIFY(pie);
        QCOMPARE(pie->count(), 2);
        QCOMPARE(pie->slices().at(0)->label(), QStringLiteral("Jan"));
        QCOMPARE(pie->slices().at(0)->value(), 10.0);
        QCOMPARE(pie->slices().at(1)->label(), QStringLiteral("Feb"));
        QCOMPARE(pie->slices().at(1)->value(), 0.0);
        QCOMPARE(c.value(2, 1), -5.0); // the data keep what was written
    }

    // The legend names the slices the pie draws: the empty filler slices of a short
    // statistic (a label of " (0,0%)" alone, value 0) are left out, also when new
    // values are written into the pie drawn before.
    void pieLegendListsTheSlicesDrawn()
    {
        // Lists the labels of the visible legend markers only, since hidden markers are not part
        // of the drawn legend.
        const auto legende = [](Chart& c) {
            QStringList namen;
            for (QLegendMarker* m : c.qtChart()->legend()->markers())
                if (m->isVisible()) namen << m->label();
            return namen;
        };
        Chart c;
        c.setChartType(Chart::Pie);
        c.setRowCount(10);
        c.resize(600, 400);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        // Writes all ten rows: the given slices first, then filler rows labelled " (0,0%)" with
        // value 0; row 10 always gets the label "Andere Kategorien (0,0%)" and value 0.
        const auto schreiben = [&](const QList<std::pair<QString, double>>& slices) {
            for (int r = 1; r <= 10; ++r) {
                const auto [label, wert] = slices.value(r - 1, {QStringLiteral(" (0,0%)"), 0.0});
                c.setRowLabel(r, r == 10 ? QStringLiteral("Andere Kategorien (0,0%)") : label);
                c.setValue(r, 1, wert);
            }
        };
        schreiben({{QStringLiteral("Gehalt (80,0%)"), 800}, {QStringLiteral("Zinsen (20,0%)"), 200}});
        QCOMPARE(legende(c), (QStringList{QStringLiteral("Gehalt (80,0%)"), QStringLiteral("Zinsen (20,0%)")}));
        // Zinsen now has value 0 and drops out of the legend, and the next write brings it back
        // with 800.
        schreiben({{QStringLiteral("Gehalt (100,0%)"), 800}, {QStringLiteral("Zinsen (0,0%)"), 0}});
        QCOMPARE(legende(c), QStringList{QStringLiteral("Gehalt (100,0%)")});
        schreiben({{QStringLiteral("Gehalt (50,0%)"), 800}, {QStringLiteral("Zinsen (50,0%)"), 800}});
        QCOMPARE(legende(c), (QStringList{QStringLiteral("Gehalt (50,0%)"), QStringLiteral("Zinsen (50,0%)")}));

        // Filled before it is first shown, as the statistics fill the pie behind their table.
        Chart später;
        später.setChartType(Chart::Pie);
        später.setRowCount(10);
        später.resize(600, 400);
        for (int r = 1; r <= 10; ++r) {
            später.setRowLabel(r, r == 1 ? QStringLiteral("Gehalt (100,0%)") : QStringLiteral(" (0,0%)"));
            später.setValue(r, 1, r == 1 ? 900 : 0);
        }
        später.show();
        QVERIFY(QTest::qWaitForWindowExposed(&später));
        QCOMPARE(legende(später), QStringList{QStringLiteral("Gehalt (100,0%)")});
    }

    // Every slice of a ten-slice pie stands out from the statistics' white-to-cream
    // backdrop (contrast of relative luminance at least 1.5 against both ends).
    void pieSlicesStandOutFromTheBackdrop()
    {
        // Linearises each colour channel and weights red, green and blue, which gives 1 for white
        // and 0 for black.
        const auto leuchtdichte = [](const QColor& c) {
            const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
        };
        const auto kontrast = [&](const QColor& a, const QColor& b) {
            const double la = leuchtdichte(a), lb = leuchtdichte(b);
            // The contrast ratio divides the lighter luminance plus 0.05 by the darker plus 0.05;
            // against white (1.0), a ratio of at least 1.5 needs a slice luminance of at most
            // 0.65.
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        Chart c;
        c.setBackdropGradient(platform::rgbToBgr(255, 255, 255), platform::rgbToBgr(255, 255, 238));
        c.setChartType(Chart::Pie);
        c.setRowCount(10);
        // Writes 100, 90, … 10 into rows 1 to 10.
        for (int r = 1; r <= 10; ++r) c.setValue(r, 1, 110 - 10 * r); // largest first, as the statistics sort
        auto* pie = qobject_cast<QPieSeries*>(c.qtChart()->series().value(0));
        QVERIFY(pie);
        for (QPieSlice* slice : pie->slices())
            for (const QColor& hintergrund : {QColor(255, 255, 255), QColor(255, 255, 238)})
                QVERIFY2(kontrast(slice->color(), hintergrund) >= 1.5,
                         qPrintable(QStringLiteral("slice %1 in %2").arg(slice->value()).arg(slice->color().name())));
    }

    void typeSwitchRedrawsTheSameData_data()
    {
        QTest::addColumn<int>("typ");
        QTest::newRow("bar") << int(Chart::Bar);
        QTest::newRow("line") << int(Chart::Line);
    }
    // A new chart draws as a pie, one series. Bar draws a single series with one set per column,
    // and Line draws one series per column with the row index from 0 as x. Switching back to Pie
    // shows column 1 again, where slice 1 is Feb's 30.
    void typeSwitchRedrawsTheSameData()
    {
        QFETCH(int, typ);
        Chart c;
        füllen(c);
        QCOMPARE(c.qtChart()->series().size(), 1); // drawn as a pie first
        c.setChartType(Chart::ChartType(typ));
        const auto series = c.qtChart()->series();
        if (typ == Chart::Bar) {
            QCOMPARE(series.size(), 1);
            auto* bars = qobject_cast<QBarSeries*>(series.first());
            QVERIFY(bars);
            QCOMPARE(bars->count(), 2);
            QCOMPARE(bars->barSets().at(1)->label(), QStringLiteral("Ausgaben"));
            QCOMPARE(bars->barSets().at(1)->at(0), 20.0);
            QCOMPARE(bars->barSets().at(1)->at(1), 40.0);
        } else {
            QCOMPARE(series.size(), 2);
            auto* linie = qobject_cast<QLineSeries*>(series.at(0));
            QVERIFY(linie);
            QCOMPARE(linie->name(), QStringLiteral("Einnahmen"));
            QCOMPARE(linie->points(), (QList<QPointF>{{0, 10}, {1, 30}}));
        }
        c.setChartType(Chart::Pie);
        auto* pie = qobject_cast<QPieSeries*>(c.qtChart()->series().value(0));
        QVERIFY(pie);
        QCOMPARE(pie->slices().at(1)->value(), 30.0);
    }

    // Growing the row count keeps the existing cells and gives new rows value 0 and an empty
    // label. Shrinking the columns drops column 2. Reads outside the dimensions return 0, writes
    // outside them are ignored, and row 0 takes no label.
    void dimensionsKeepWhatFits()
    {
        Chart c;
        füllen(c);
        c.setRowCount(3);
        QCOMPARE(c.value(2, 2), 40.0);
        QCOMPARE(c.value(3, 1), 0.0);
        QCOMPARE(c.rowLabel(3), QString());
        c.setColumnCount(1);
        QCOMPARE(c.value(2, 1), 30.0);
        QCOMPARE(c.value(2, 2), 0.0); // outside reads 0
        c.setValue(4, 1, 99);         // outside is not written
        c.setRowLabel(0, QStringLiteral("x"));
        QCOMPARE(c.RowCount(), 3);
        QCOMPARE(c.rowLabel(0), QString());
    }

    void backdropGradientKeepsItsColours()
    {
        Chart c;
        c.setBackdropGradient(platform::rgbToBgr(255, 255, 255), platform::rgbToBgr(255, 255, 238));
        // The colours are kept as given, in BGR order: rgbToBgr(255, 255, 238) puts blue 238 in
        // the high byte, giving 0xEEFFFF.
        QCOMPARE(c.BackdropColorFrom(), 0xFFFFFF);
        QCOMPARE(c.BackdropColorTo(), 0xEEFFFF);
        const QGradient* verlauf = c.qtChart()->backgroundBrush().gradient();
        QVERIFY(verlauf);
        QCOMPARE(verlauf->stops().first().second, QColor(255, 255, 255));
        QCOMPARE(verlauf->stops().last().second, QColor(255, 255, 238));
    }

    void changesWhileShownAreDrawnOnce()
    {
        Chart c;
        c.resize(300, 200);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.setRowCount(3);
        for (int r = 1; r <= 3; ++r) c.setValue(r, 1, r);
        // QTRY_COMPARE waits, because a shown chart may draw its changes after the calls return
        // rather than at once.
        QTRY_COMPARE(qobject_cast<QPieSeries*>(c.findChild<QChartView*>()->chart()->series().value(0))->count(), 3);
        QCOMPARE(qobject_cast<QPieSeries*>(c.findChild<QChartView*>()->chart()->series().value(0))->slices().at(2)->value(), 3.0);
    }

    // New values for the same layout are written into the items already drawn; the
    // picture on the screen, the series and the value ticks are those of a chart drawn
    // afresh, also from or to a period without bookings (every value 0).
    void newValuesDrawAsAFreshChart_data()
    {
        QTest::addColumn<int>("typ");
        // Columns: the chart type, the width of the scale, and whether the values before and after
        // the change are all 0.
        QTest::addColumn<int>("skala"); // pixels left for a scale beside the chart
        QTest::addColumn<bool>("leerVorher");
        QTest::addColumn<bool>("leerNachher");
        QTest::newRow("bars") << int(Chart::Bar) << 0 << false << false;
        QTest::newRow("bars after an empty year") << int(Chart::Bar) << 0 << true << false;
        QTest::newRow("bars of an empty year") << int(Chart::Bar) << 0 << false << true;
        QTest::newRow("lines") << int(Chart::Line) << 0 << false << false;
        QTest::newRow("lines after an empty year") << int(Chart::Line) << 0 << true << false;
        QTest::newRow("bars beside a scale") << int(Chart::Bar) << 60 << true << false;
        QTest::newRow("lines beside a scale") << int(Chart::Line) << 60 << false << true;
        QTest::newRow("pie") << int(Chart::Pie) << 0 << false << false;
        QTest::newRow("pie after an empty year") << int(Chart::Pie) << 0 << true << false;
        QTest::newRow("pie of an empty year") << int(Chart::Pie) << 0 << false << true;
    }
    void newValuesDrawAsAFreshChart()
    {
        QFETCH(int, typ);
        QFETCH(int, skala);
        QFETCH(bool, leerVorher);
        QFETCH(bool, leerNachher);
        // Both charts get the same type, scale width, backdrop and size, so any difference comes
        // from how the values arrived.
        const auto einrichten = [&](Chart& c) {
            c.setChartType(Chart::ChartType(typ));
            c.setOuterScaleWidth(skala);
            c.setBackdropGradient(platform::rgbToBgr(255, 255, 255), platform::rgbToBgr(255, 255, 238));
            c.resize(420, 300);
        };
        const auto werteSetzen = [&](Chart& c, bool leer) {
            füllen(c);
            // A wider range with a negative value, another slice label.
            c.setValue(1, 1, 5779.4);
            c.setValue(2, 2, -1250.5);
            c.setRowLabel(1, typ == Chart::Pie ? QStringLiteral("Jan (80,1%)") : QStringLiteral("Jan"));
            if (leer)
                for (int r = 1; r <= 2; ++r)
                    for (int col = 1; col <= 2; ++col) c.setValue(r, col, 0);
        };
        // vorher is drawn and painted with the first values, then gets the new ones; frisch is
        // drawn only once, with the final values. The two must then match.
        Chart vorher;
        einrichten(vorher);
        füllen(vorher);
        if (leerVorher) werteSetzen(vorher, true);
        vorher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorher));
        // The short wait lets pending drawing and painting finish before the series are recorded.
        QTest::qWait(50);
        // The series objects are kept so the test can check that the new values were written into
        // them rather than into new series.
        const auto alteReihen = vorher.qtChart()->series();
        werteSetzen(vorher, leerNachher);
        QTest::qWait(50); // drawn and painted as a shown chart draws its changes
        Chart frisch;
        einrichten(frisch);
        werteSetzen(frisch, leerNachher);
        frisch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frisch));
        QTest::qWait(50);
        // The in-place check is skipped for a pie whose new values are all 0.
        if (typ != Chart::Pie || !leerNachher) QCOMPARE(vorher.qtChart()->series(), alteReihen); // written in place
        QStringList tickVorher, tickFrisch;
        // Ticks are compared as text of their share and label, so position and wording must both
        // agree.
        for (const auto& t : vorher.valueTicks()) tickVorher << QStringLiteral("%1 %2").arg(t.anteil).arg(t.text);
        for (const auto& t : frisch.valueTicks()) tickFrisch << QStringLiteral("%1 %2").arg(t.anteil).arg(t.text);
        QCOMPARE(tickVorher, tickFrisch);
        QCOMPARE(gezeichneteTexte(vorher), gezeichneteTexte(frisch));
        // The pixel comparison catches leftovers of the earlier drawing that the series and texts
        // would not show.
        QCOMPARE(bildschirm(vorher), bildschirm(frisch));
    }

    void valueAxisWritesGermanNumbers_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("höchster");
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("nichtSo");
        QTest::newRow("bars, thousands") << int(Chart::Bar) << 5779.4 << "5.779,4"
                                         << "5779.4";
        QTest::newRow("lines, fraction") << int(Chart::Line) << 0.5 << "0,50"
                                         << "0.50";
    }
    // Writes only row 2, column 1, so that value sets the top of the value axis; the drawn labels
    // must use the German format and never the plain C format.
    void valueAxisWritesGermanNumbers()
    {
        QFETCH(int, typ);
        QFETCH(double, höchster);
        QFETCH(QString, oben);
        QFETCH(QString, nichtSo);
        Chart c;
        c.setChartType(Chart::ChartType(typ));
        c.setRowCount(2);
        c.setValue(2, 1, höchster);
        c.resize(400, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTRY_VERIFY2(gezeichneteTexte(c).contains(oben), qPrintable(gezeichneteTexte(c).join(u' ')));
        QVERIFY(!gezeichneteTexte(c).contains(nichtSo));
    }
};

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
