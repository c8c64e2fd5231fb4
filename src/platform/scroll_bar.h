#pragma once
// Scroll bar. Change follows every change of Value (by code, by a click, by a
// key, or when the thumb is let go); Scroll follows the thumb while it is dragged.
// Min may exceed Max: the bar then runs the other way.
// A scroll bar is a tab stop, and the keys move it as the platform's bars
// do: Left and Up one SmallChange towards Min, Right and Down towards Max,
// Page Up and Page Down one LargeChange, Home and End to Min and Max.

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyRange();
    // Moves the value `steps` towards Max (negative: towards Min), within the range.
    void stepTowardsMax(int steps);
    int m_min = 0;
    int m_max = 32767;
};

} // namespace platform
