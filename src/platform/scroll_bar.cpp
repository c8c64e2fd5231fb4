#include "platform/scroll_bar.h"

#include "platform/handler_scope.h"

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent), VbControl(this)
{
    setTracking(false);
    setPageStep(1);
    applyRange();
    connect(this, &QScrollBar::valueChanged, this, [this] { fire(Change); });
    connect(this, &QScrollBar::sliderMoved, this, [this] { fire(Scroll); });
}

void ScrollBar::setMin(int value)
{
    min_ = value;
    applyRange();
}

void ScrollBar::setMax(int value)
{
    max_ = value;
    applyRange();
}

void ScrollBar::applyRange()
{
    const bool reversed = min_ > max_;
    setInvertedAppearance(reversed);
    setInvertedControls(reversed);
    setRange(qMin(min_, max_), qMax(min_, max_)); // a Value outside moves in, raising Change
}

} // namespace platform
