/*
 * Paints a chart's value axis as its own widget beside the chart: a vertical line at its right
 * edge, with tick marks and right-aligned texts at the heights the chart reports. Each paint asks
 * the chart for its plot area and ticks, and the chart's scale-change callback triggers a repaint.
 */
#include "platform/chart_scale.h"

#include "platform/chart.h"

#include <QPainter>

namespace platform {

ChartScale::ChartScale(QWidget* parent) : QWidget(parent), VbControl(this)
{
    // Mouse events pass through to whatever lies beneath the scale.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
}

void ChartScale::setChart(Chart* chart)
{
    m_chart = chart;
    chart->onScaleChanged([this] { update(); });
    update();
}

QStringList ChartScale::labels() const
{
    if (!m_chart) return {};
    QStringList texts;
    for (const auto& tick : m_chart->valueTicks()) texts << tick.text;
    return texts;
}

void ChartScale::paintEvent(QPaintEvent*)
{
    if (!m_chart || !m_chart->isVisible()) return;
    const QRectF plot = m_chart->valuePlotArea();
    if (plot.isEmpty()) return;
    // The chart only ever moves sideways under its frame: its heights map straight across.
    const int oben = m_chart->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
    QPainter p(this);
    p.setFont(m_chart->valueLabelFont());
    p.setPen(palette().color(QPalette::WindowText));
    const int rechts = width() - 1;
    p.drawLine(rechts, oben + int(plot.top()), rechts, oben + int(plot.bottom()));
    const int höhe = fontMetrics().height();
    for (const auto& tick : m_chart->valueTicks()) {
        // With a plot area from y 10 to 110, a tick at anteil 0.25 lands at oben + 110 - 25 = oben
        // + 85.
        const int y = oben + int(plot.bottom() - (plot.height() * tick.anteil));
        p.drawLine(rechts - 3, y, rechts, y);
        // The text box ends 5 pixels short of the axis line and is centred vertically on the tick.
        p.drawText(QRect(0, y - höhe / 2, rechts - 5, höhe), Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
}

} // namespace platform
