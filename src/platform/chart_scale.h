#pragma once
// The value axis of a chart that pans under its frame, drawn apart from it so
// that it stays in place while the chart moves. The chart leaves room for it at
// its left (Chart::setOuterScaleWidth) and draws no value labels of its own; the
// scale draws the chart's ticks at the heights the chart plots them.

#include "platform/vb_control.h"

#include <QStringList>
#include <QWidget>

namespace platform {

class Chart;

class ChartScale : public QWidget, public VbControl {
public:
    explicit ChartScale(QWidget* parent = nullptr);

    // The chart whose value axis this shows; it must lie in the same window.
    void setChart(Chart* chart);
    // The tick texts shown, lowest first.
    QStringList labels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart* m_chart = nullptr;
};

} // namespace platform
