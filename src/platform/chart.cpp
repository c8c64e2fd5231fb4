/*
 * Keeps a chart's data (values, labels, colours) in row-major vectors with 1-based accessors, and
 * hands it all to a drawing object loaded from the chart module. Each setter that alters something
 * calls changed, which marks the data dirty and schedules a single draw on the event loop. Showing
 * the chart, and any getter that reads from the drawing, draws pending changes first, so readers
 * always see the current data. Axis labels use the number form from zahlenform, which is
 * recomputed on every draw.
 */
#include "platform/chart.h"

#include "platform/chart_module.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QLocale>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

// Axis labels in the number form the program writes its amounts in: the decimal
// separator the locale service reports ("5.779,4" on a German system).
QLocale zahlenform()
{
    const QLocale standard;
    LocaleService* dienst = services().locale;
    // When the system locale already uses the service's decimal separator it is kept; otherwise a
    // comma chooses the German locale and any other separator the US one.
    if (!dienst || standard.decimalPoint() == QString(dienst->decimalSeparator())) return standard;
    return dienst->decimalSeparator() == QLatin1Char(',') ? QLocale(QLocale::German, QLocale::Germany)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), VbControl(this)
{
    // The module function is looked up once and shared by every chart.
    static auto* erstellen = modulfunktion<diagrammodul::Erstellen>(diagrammodul::modul, diagrammodul::erstellen);
    m_zeichnung.reset(erstellen(this));
    // Sets the drawing's backdrop from the starting colours, white to white.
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
    // Row-major storage lets whole rows be copied: going from 3x2 to 2 rows keeps elements 0 to 3,
    // and growing to 4 rows appends zeros.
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
    // At least one column is kept, since a pie reads column 1.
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
    // Indices count from 1; any cell outside the dimensions reads 0 and is never written.
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) return 0;
    return m_values[size_t(row - 1) * m_columns + (column - 1)];
}

void Chart::setValue(int row, int column, double value)
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) return;
    double& zelle = m_values[size_t(row - 1) * m_columns + (column - 1)];
    // An unchanged value schedules no draw.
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
    // The range is checked against the colours set so far, not against ColumnCount; columns never
    // coloured read -1.
    return column >= 1 && column <= int(m_columnColors.size()) ? m_columnColors[column - 1] : -1;
}

void Chart::setColumnColor(int column, int bgr)
{
    if (column < 1 || column > m_columns) return;
    // Growing fills the gap with -1, so columns before this one keep the theme's colour.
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
    // Draws pending changes first, so the chart returned shows the current data.
    if (m_dirty) draw();
    return m_zeichnung->qtChart();
}

void Chart::showEvent(QShowEvent* event)
{
    if (m_dirty) draw();
    QWidget::showEvent(event);
}

void Chart::resizeEvent(QResizeEvent* event)
{
    // Keeps the drawing's view filling the widget.
    m_zeichnung->ansicht()->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// Many cells are written one by one: draw once, after the writer is done.
void Chart::changed()
{
    m_dirty = true;
    // A hidden chart only stays dirty; showEvent draws it. m_drawPending keeps many writes down to
    // one queued draw.
    if (m_drawPending || !isVisible()) return;
    m_drawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_drawPending = false;
        // A getter may already have drawn in the meantime, leaving nothing to do.
        if (m_dirty) draw();
    });
}

void Chart::draw()
{
    // Cleared before drawing, so a change made during the draw marks the data dirty again.
    m_dirty = false;
    m_zeichnung->zeichnen({m_type, m_rows, m_columns, m_values, m_rowLabels, m_columnLabels, m_columnColors,
                           m_outerScale, zahlenform()});
}

void Chart::setOuterScaleWidth(int pixels)
{
    if (pixels == m_outerScale) return;
    m_outerScale = pixels;
    changed();
}

std::vector<Chart::ValueTick> Chart::valueTicks()
{
    if (m_dirty) draw();
    // Tick texts use the same number form as the chart's own axis labels.
    return m_zeichnung->werteachse(zahlenform());
}

QRectF Chart::valuePlotArea()
{
    if (m_dirty) draw();
    return m_zeichnung->zeichenfläche();
}

QFont Chart::valueLabelFont()
{
    if (m_dirty) draw();
    return m_zeichnung->achsenschrift();
}

void Chart::onScaleChanged(std::function<void()> handler) { m_zeichnung->beiSkalenänderung(std::move(handler)); }

void Chart::applyBackdrop() { m_zeichnung->hintergrund(bgrToQColor(m_backdropFrom), bgrToQColor(m_backdropTo)); }

} // namespace platform
