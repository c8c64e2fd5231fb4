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
    m_min = value;
    applyRange();
}

void ScrollBar::setMax(int value)
{
    m_max = value;
    applyRange();
}

void ScrollBar::applyRange()
{
    const bool reversed = m_min > m_max;
    setInvertedAppearance(reversed);
    setInvertedControls(reversed);
    setRange(qMin(m_min, m_max), qMax(m_min, m_max)); // a Value outside moves in, raising Change
}

} // namespace platform
