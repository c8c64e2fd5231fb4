#pragma once
// Scroll bar. Change follows every change of Value (by code, by a click, or
// when the thumb is let go); Scroll follows the thumb while it is dragged.
// Min may exceed Max: the bar then runs the other way.

#include "platform/vb_control.h"

#include <QScrollBar>

namespace platform {

class ScrollBar : public QScrollBar, public VbControl {
public:
    explicit ScrollBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    int Min() const { return m_min; }
    void setMin(int value);
    int Max() const { return m_max; }
    void setMax(int value);
    int Value() const { return value(); }
    // setValue is QScrollBar's.
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int step) { setSingleStep(step); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int step) { setPageStep(step); }

    std::function<void()> Change;
    std::function<void()> Scroll;

private:
    void applyRange();
    int m_min = 0;
    int m_max = 32767;
};

} // namespace platform
