#include "platform/chart.h"

#include "platform/services.h"
#include "platform/twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>

namespace platform {

namespace {

// Axis labels in the number form the program writes its amounts in: the decimal
// separator the locale service reports ("5.779,4" on a German system).
QLocale zahlenform()
{
    const QLocale standard;
    LocaleService* dienst = services().locale;
    if (!dienst || standard.decimalPoint() == QString(dienst->decimalSeparator())) return standard;
    return dienst->decimalSeparator() == QLatin1Char(',') ? QLocale(QLocale::German, QLocale::Germany)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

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

} // namespace

Chart::Chart(QWidget* parent) : QChartView(new QChart(), parent), VbControl(this)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->setLocalizeNumbers(true); // axis values with the locale's separators ("5.779,4")
    applyBackdrop();
}

Chart::~Chart() = default;

void Chart::setChartType(ChartType type)
{
    if (type == m_type) return;
    m_type = type;
    changed();
}

void Chart::setRowCount(int rows)
{
    rows = std::max(rows, 0);
    if (rows == m_rows) return;
    std::vector<double> values(size_t(rows) * size_t(m_columns), 0.0);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        std::copy_n(m_values.begin() + r * m_columns, m_columns, values.begin() + r * m_columns);
    m_values = std::move(values);
    m_rows = rows;
    m_rowLabels.resize(rows);
    changed();
}

void Chart::setColumnCount(int columns)
{
    columns = std::max(columns, 1);
    if (columns == m_columns) return;
    std::vector<double> values(size_t(m_rows) * size_t(columns), 0.0);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(columns, m_columns); ++c) values[r * columns + c] = m_values[r * m_columns + c];
    m_values = std::move(values);
    m_columns = columns;
    m_columnLabels.resize(columns);
    changed();
}

double Chart::value(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) return 0;
    return m_values[size_t(row - 1) * m_columns + (column - 1)];
}

void Chart::setValue(int row, int column, double value)
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) return;
    double& zelle = m_values[size_t(row - 1) * m_columns + (column - 1)];
    if (zelle == value) return;
    zelle = value;
    changed();
}

QString Chart::rowLabel(int row) const { return row >= 1 && row <= m_rows ? m_rowLabels[row - 1] : QString(); }

void Chart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > m_rows || m_rowLabels[row - 1] == label) return;
    m_rowLabels[row - 1] = label;
    changed();
}

QString Chart::columnLabel(int column) const
{
    return column >= 1 && column <= m_columns ? m_columnLabels.value(column - 1) : QString();
}

void Chart::setColumnLabel(int column, const QString& label)
{
    if (column < 1 || column > m_columns) return;
    m_columnLabels.resize(m_columns);
    m_columnLabels[column - 1] = label;
    changed();
}

int Chart::columnColor(int column) const
{
    return column >= 1 && column <= int(m_columnColors.size()) ? m_columnColors[column - 1] : -1;
}

void Chart::setColumnColor(int column, int bgr)
{
    if (column < 1 || column > m_columns) return;
    if (int(m_columnColors.size()) < column) m_columnColors.resize(column, -1);
    m_columnColors[column - 1] = bgr;
    changed();
}

void Chart::setBackdropGradient(int fromBgr, int toBgr)
{
    m_backdropFrom = fromBgr;
    m_backdropTo = toBgr;
    applyBackdrop();
}

QChart* Chart::qtChart()
{
    if (m_dirty) draw();
    return chart();
}

void Chart::showEvent(QShowEvent* event)
{
    if (m_dirty) draw();
    QChartView::showEvent(event);
}

// Many cells are written one by one: draw once, after the writer is done.
void Chart::changed()
{
    m_dirty = true;
    if (m_drawPending || !isVisible()) return;
    m_drawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_drawPending = false;
        if (m_dirty) draw();
    });
}

Chart::Layout Chart::layout() const
{
    Layout pie;
    pie.rows = m_rows; // a slice's label changes with its value
    if (m_type == Pie) return pie;
    return {m_type, m_rows, m_columns, m_rowLabels, m_columnLabels, m_columnColors, m_outerScale};
}

void Chart::draw()
{
    m_dirty = false;
    QChart* c = chart();
    c->setLocale(zahlenform());
    if (updateInPlace()) {
        // Qt Charts repaints only around the labels' new places; moved axis labels would leave
        // pieces of the old ones on the screen.
        viewport()->update();
        return;
    }
    m_drawn = layout();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    if (m_type == Pie) drawPie();
    else drawSeries();
}

void Chart::drawPie()
{
    // Distinct colours that all stand out from a white or cream backdrop (the
    // theme's shades of one colour fade to nearly white on the largest slices).
    static const QColor farben[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                    QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                    QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                    QColor(0x17, 0xbe, 0xcf)};
    auto* series = new QPieSeries();
    for (int r = 1; r <= m_rows; ++r) {
        QPieSlice* slice = series->append(rowLabel(r), std::max(value(r, 1), 0.0));
        slice->setColor(farben[(r - 1) % std::size(farben)]);
        slice->setBorderColor(Qt::white);
    }
    chart()->addSeries(series);
    chart()->legend()->setVisible(true);
    pieLegendFollowSlices();
}

// The legend names the slices drawn: a slice of no value has no piece to name.
void Chart::pieLegendFollowSlices()
{
    // Set whether or not the chart is on screen (a hidden chart's markers all read as hidden).
    for (QLegendMarker* marker : chart()->legend()->markers())
        if (auto* slice = qobject_cast<QPieLegendMarker*>(marker)) marker->setVisible(slice->slice()->value() > 0);
    // A marker shown again is laid out anew, with its text.
    chart()->legend()->layout()->invalidate();
}

void Chart::drawSeries()
{
    QChart* c = chart();
    auto* xAxis = new QBarCategoryAxis();
    xAxis->append(m_rowLabels);
    auto* yAxis = new QValueAxis();
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);

    // Round ticks with a scale beside the chart, as it shows them as whole numbers.
    werteachseSetzen(yAxis, m_values, m_outerScale > 0);
    if (m_outerScale > 0) {
        yAxis->setLabelsVisible(false);
        c->setMargins(QMargins(m_outerScale, 0, 0, 0));
    }

    if (m_type == Bar) {
        auto* series = new QBarSeries();
        for (int col = 1; col <= m_columns; ++col) {
            auto* set = new QBarSet(columnLabel(col));
            for (int r = 1; r <= m_rows; ++r) set->append(value(r, col));
            if (columnColor(col) >= 0) set->setColor(bgrToQColor(columnColor(col)));
            series->append(set);
        }
        c->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    } else {
        for (int col = 1; col <= m_columns; ++col) {
            auto* series = new QLineSeries();
            series->setName(columnLabel(col));
            for (int r = 1; r <= m_rows; ++r) series->append(r - 1, value(r, col));
            if (columnColor(col) >= 0) series->setColor(bgrToQColor(columnColor(col)));
            c->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
    }
    c->legend()->setVisible(m_columns > 1);
    if (m_scaleChanged) m_scaleChanged();
}

bool Chart::updateInPlace()
{
    if (layout() != m_drawn) return false;
    QChart* c = chart();
    const auto series = c->series();
    if (m_type == Pie) {
        auto* pie = series.size() == 1 ? qobject_cast<QPieSeries*>(series.first()) : nullptr;
        if (!pie || pie->count() != m_rows) return false;
        // Slices that all become 0 keep their old angles in Qt Charts; a new pie shows none.
        double summe = 0;
        for (int r = 1; r <= m_rows; ++r) summe += std::max(value(r, 1), 0.0);
        if (summe <= 0) return false;
        const auto slices = pie->slices();
        for (int r = 1; r <= m_rows; ++r) {
            slices[r - 1]->setLabel(rowLabel(r));
            slices[r - 1]->setValue(std::max(value(r, 1), 0.0));
        }
        pieLegendFollowSlices();
        return true;
    }
    const auto achsen = c->axes(Qt::Vertical);
    auto* yAxis = achsen.size() == 1 ? qobject_cast<QValueAxis*>(achsen.first()) : nullptr;
    if (!yAxis) return false;
    if (m_type == Bar) {
        auto* bars = series.size() == 1 ? qobject_cast<QBarSeries*>(series.first()) : nullptr;
        if (!bars || bars->count() != m_columns) return false;
        const auto sets = bars->barSets();
        for (int col = 1; col <= m_columns; ++col) {
            if (sets[col - 1]->count() != m_rows) return false;
            for (int r = 1; r <= m_rows; ++r)
                if (sets[col - 1]->at(r - 1) != value(r, col)) sets[col - 1]->replace(r - 1, value(r, col));
        }
    } else {
        if (series.size() != m_columns) return false;
        for (int col = 1; col <= m_columns; ++col) {
            auto* linie = qobject_cast<QLineSeries*>(series[col - 1]);
            if (!linie) return false;
            QList<QPointF> punkte;
            punkte.reserve(m_rows);
            for (int r = 1; r <= m_rows; ++r) punkte.append(QPointF(r - 1, value(r, col)));
            if (linie->points() != punkte) linie->replace(punkte);
        }
    }
    werteachseSetzen(yAxis, m_values, m_outerScale > 0);
    if (m_scaleChanged) m_scaleChanged();
    return true;
}

void Chart::setOuterScaleWidth(int pixels)
{
    if (pixels == m_outerScale) return;
    m_outerScale = pixels;
    changed();
}

std::vector<Chart::ValueTick> Chart::valueTicks()
{
    std::vector<ValueTick> ticks;
    const auto axes = qtChart()->axes(Qt::Vertical);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    if (!axis || axis->tickCount() < 2 || axis->max() <= axis->min()) return ticks;
    const double schritt = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    const int stellen = schritt >= 1 ? 0 : 2;
    const QLocale form = zahlenform();
    for (int i = 0; i < axis->tickCount(); ++i) {
        const double wert = axis->min() + i * schritt;
        ticks.push_back({double(i) / (axis->tickCount() - 1), form.toString(wert, 'f', stellen)});
    }
    return ticks;
}

QRectF Chart::valuePlotArea()
{
    // As laid out for the data now, also right after a change, before the event loop lays it out.
    QChart* c = qtChart();
    if (c->layout()) c->layout()->activate();
    return mapFromScene(c->plotArea()).boundingRect();
}

QFont Chart::valueLabelFont()
{
    const auto axes = qtChart()->axes(Qt::Vertical);
    return axes.isEmpty() ? font() : axes.first()->labelsFont();
}

void Chart::onScaleChanged(std::function<void()> handler)
{
    m_scaleChanged = std::move(handler);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        if (m_scaleChanged) m_scaleChanged();
    });
}

void Chart::applyBackdrop()
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, bgrToQColor(m_backdropFrom));
    gradient.setColorAt(1, bgrToQColor(m_backdropTo));
    chart()->setBackgroundBrush(gradient);
    setBackgroundBrush(bgrToQColor(m_backdropTo));
}

} // namespace platform
