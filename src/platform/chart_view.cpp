// The chart's drawing over Qt Charts, a module of its own (chart_module.h).

#include "platform/chart_module.h"
#include "platform/twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>

namespace platform::diagrammodul {

namespace {

// The value axis spans every value and 0; with round ticks for a scale beside the chart.
void werteachseSetzen(QValueAxis* achse, const std::vector<double>& werte, bool runde)
{
    double low = 0, high = 0;
    for (double v : werte) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (runde) achse->setTickCount(5); // a new axis' count: the round ticks depend on it
    achse->setRange(low, high > low ? high : low + 1);
    if (runde) achse->applyNiceNumbers();
}

class Ansicht : public QChartView, public Zeichnung {
public:
    explicit Ansicht(QWidget* diagramm) : QChartView(new QChart(), diagramm)
    {
        setRenderHint(QPainter::Antialiasing);
        chart()->setBackgroundRoundness(0);
        chart()->legend()->setAlignment(Qt::AlignRight);
        chart()->setLocalizeNumbers(true); // axis values with the locale's separators ("5.779,4")
    }

    QWidget* ansicht() override { return this; }
    QChart* qtChart() override { return chart(); }

    void zeichnen(const Daten& daten) override
    {
        m_daten = daten;
        QChart* c = chart();
        c->setLocale(daten.zahlenform);
        if (aufDerStelle()) {
            // Qt Charts repaints only around the labels' new places; moved axis labels would leave
            // pieces of the old ones on the screen.
            viewport()->update();
            return;
        }
        m_gezeichnet = layout();
        c->removeAllSeries();
        for (QAbstractAxis* axis : c->axes()) {
            c->removeAxis(axis);
            delete axis;
        }
        if (daten.typ == Chart::Pie) kuchen();
        else reihen();
    }

    std::vector<Chart::ValueTick> werteachse(const QLocale& form) override
    {
        std::vector<Chart::ValueTick> ticks;
        const auto axes = chart()->axes(Qt::Vertical);
        auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
        if (!axis || axis->tickCount() < 2 || axis->max() <= axis->min()) return ticks;
        const double schritt = (axis->max() - axis->min()) / (axis->tickCount() - 1);
        const int stellen = schritt >= 1 ? 0 : 2;
        for (int i = 0; i < axis->tickCount(); ++i) {
            const double wert = axis->min() + i * schritt;
            ticks.push_back({double(i) / (axis->tickCount() - 1), form.toString(wert, 'f', stellen)});
        }
        return ticks;
    }

    QRectF zeichenfläche() override
    {
        // As laid out for the data now, also right after a change, before the event loop lays it out.
        QChart* c = chart();
        if (c->layout()) c->layout()->activate();
        return mapFromScene(c->plotArea()).boundingRect();
    }

    QFont achsenschrift() override
    {
        const auto axes = chart()->axes(Qt::Vertical);
        return axes.isEmpty() ? font() : axes.first()->labelsFont();
    }

    void beiSkalenänderung(std::function<void()> handler) override
    {
        m_skalaGeändert = std::move(handler);
        connect(chart(), &QChart::plotAreaChanged, this, [this] {
            if (m_skalaGeändert) m_skalaGeändert();
        });
    }

    void hintergrund(QColor oben, QColor unten) override
    {
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, oben);
        gradient.setColorAt(1, unten);
        chart()->setBackgroundBrush(gradient);
        setBackgroundBrush(unten);
    }

private:
    // What the items drawn last were built from, apart from the values.
    struct Layout {
        Chart::ChartType type = Chart::Pie;
        int rows = -1;
        int columns = 0;
        QStringList rowLabels, columnLabels;
        std::vector<int> columnColors;
        int outerScale = 0;
        bool operator==(const Layout&) const = default;
    };

    Layout layout() const
    {
        Layout pie;
        pie.rows = m_daten.zeilen; // a slice's label changes with its value
        if (m_daten.typ == Chart::Pie) return pie;
        return {m_daten.typ,         m_daten.zeilen,        m_daten.spalten,     m_daten.zeilentitel,
                m_daten.spaltentitel, m_daten.spaltenfarben, m_daten.äußereSkala};
    }

    double wert(int row, int column) const { return m_daten.werte[size_t(row - 1) * m_daten.spalten + (column - 1)]; }
    int spaltenfarbe(int column) const
    {
        return column <= int(m_daten.spaltenfarben.size()) ? m_daten.spaltenfarben[column - 1] : -1;
    }

    void kuchen()
    {
        // Distinct colours that all stand out from a white or cream backdrop (the
        // theme's shades of one colour fade to nearly white on the largest slices).
        static const QColor farben[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                        QColor(0x17, 0xbe, 0xcf)};
        auto* series = new QPieSeries();
        for (int r = 1; r <= m_daten.zeilen; ++r) {
            QPieSlice* slice = series->append(m_daten.zeilentitel[r - 1], std::max(wert(r, 1), 0.0));
            slice->setColor(farben[(r - 1) % std::size(farben)]);
            slice->setBorderColor(Qt::white);
        }
        chart()->addSeries(series);
        chart()->legend()->setVisible(true);
        legendeNachKuchenstücken();
    }

    // The legend names the slices drawn: a slice of no value has no piece to name.
    void legendeNachKuchenstücken()
    {
        // Set whether or not the chart is on screen (a hidden chart's markers all read as hidden).
        for (QLegendMarker* marker : chart()->legend()->markers())
            if (auto* slice = qobject_cast<QPieLegendMarker*>(marker)) marker->setVisible(slice->slice()->value() > 0);
        // A marker shown again is laid out anew, with its text.
        chart()->legend()->layout()->invalidate();
    }

    void reihen()
    {
        QChart* c = chart();
        auto* xAxis = new QBarCategoryAxis();
        xAxis->append(m_daten.zeilentitel);
        auto* yAxis = new QValueAxis();
        c->addAxis(xAxis, Qt::AlignBottom);
        c->addAxis(yAxis, Qt::AlignLeft);

        // Round ticks with a scale beside the chart, as it shows them as whole numbers.
        werteachseSetzen(yAxis, m_daten.werte, m_daten.äußereSkala > 0);
        if (m_daten.äußereSkala > 0) {
            yAxis->setLabelsVisible(false);
            c->setMargins(QMargins(m_daten.äußereSkala, 0, 0, 0));
        }

        if (m_daten.typ == Chart::Bar) {
            auto* series = new QBarSeries();
            for (int col = 1; col <= m_daten.spalten; ++col) {
                auto* set = new QBarSet(m_daten.spaltentitel.value(col - 1));
                for (int r = 1; r <= m_daten.zeilen; ++r) set->append(wert(r, col));
                if (spaltenfarbe(col) >= 0) set->setColor(bgrToQColor(spaltenfarbe(col)));
                series->append(set);
            }
            c->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        } else {
            for (int col = 1; col <= m_daten.spalten; ++col) {
                auto* series = new QLineSeries();
                series->setName(m_daten.spaltentitel.value(col - 1));
                for (int r = 1; r <= m_daten.zeilen; ++r) series->append(r - 1, wert(r, col));
                if (spaltenfarbe(col) >= 0) series->setColor(bgrToQColor(spaltenfarbe(col)));
                c->addSeries(series);
                series->attachAxis(xAxis);
                series->attachAxis(yAxis);
            }
        }
        c->legend()->setVisible(m_daten.spalten > 1);
        if (m_skalaGeändert) m_skalaGeändert();
    }

    // Writes the values into the items drawn last; false when their layout no longer fits.
    bool aufDerStelle()
    {
        if (layout() != m_gezeichnet) return false;
        QChart* c = chart();
        const auto series = c->series();
        const int zeilen = m_daten.zeilen, spalten = m_daten.spalten;
        if (m_daten.typ == Chart::Pie) {
            auto* pie = series.size() == 1 ? qobject_cast<QPieSeries*>(series.first()) : nullptr;
            if (!pie || pie->count() != zeilen) return false;
            // Slices that all become 0 keep their old angles in Qt Charts; a new pie shows none.
            double summe = 0;
            for (int r = 1; r <= zeilen; ++r) summe += std::max(wert(r, 1), 0.0);
            if (summe <= 0) return false;
            const auto slices = pie->slices();
            for (int r = 1; r <= zeilen; ++r) {
                slices[r - 1]->setLabel(m_daten.zeilentitel[r - 1]);
                slices[r - 1]->setValue(std::max(wert(r, 1), 0.0));
            }
            legendeNachKuchenstücken();
            return true;
        }
        const auto achsen = c->axes(Qt::Vertical);
        auto* yAxis = achsen.size() == 1 ? qobject_cast<QValueAxis*>(achsen.first()) : nullptr;
        if (!yAxis) return false;
        if (m_daten.typ == Chart::Bar) {
            auto* bars = series.size() == 1 ? qobject_cast<QBarSeries*>(series.first()) : nullptr;
            if (!bars || bars->count() != spalten) return false;
            const auto sets = bars->barSets();
            for (int col = 1; col <= spalten; ++col) {
                if (sets[col - 1]->count() != zeilen) return false;
                for (int r = 1; r <= zeilen; ++r)
                    if (sets[col - 1]->at(r - 1) != wert(r, col)) sets[col - 1]->replace(r - 1, wert(r, col));
            }
        } else {
            if (series.size() != spalten) return false;
            for (int col = 1; col <= spalten; ++col) {
                auto* linie = qobject_cast<QLineSeries*>(series[col - 1]);
                if (!linie) return false;
                QList<QPointF> punkte;
                punkte.reserve(zeilen);
                for (int r = 1; r <= zeilen; ++r) punkte.append(QPointF(r - 1, wert(r, col)));
                if (linie->points() != punkte) linie->replace(punkte);
            }
        }
        werteachseSetzen(yAxis, m_daten.werte, m_daten.äußereSkala > 0);
        if (m_skalaGeändert) m_skalaGeändert();
        return true;
    }

    Daten m_daten;
    Layout m_gezeichnet; // rows -1: nothing drawn yet
    std::function<void()> m_skalaGeändert;
};

} // namespace

} // namespace platform::diagrammodul

extern "C" [[gnu::visibility("default")]] platform::diagrammodul::Zeichnung* zlvDiagrammErstellen(QWidget* diagramm)
{
    return new platform::diagrammodul::Ansicht(diagramm);
}
