/*
 * Keeps Min and Max in its own fields and maps them onto QScrollBar's ascending range, turning
 * appearance and keys round when Min exceeds Max. valueChanged raises Change and sliderMoved
 * raises Scroll, both through fire. Keys and Home/End are handled here so that each key moves the
 * same way towards Min or Max whichever way the bar runs.
 */
#include "platform/scroll_bar.h"

#include "platform/handler_scope.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent), VbControl(this)
{
    // Without tracking, a drag gives valueChanged (Change) only when the thumb is let go;
    // sliderMoved meanwhile gives Scroll.
    setTracking(false);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // Applies the default range 0 to 32767.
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
    // For example, Min 100 and Max 0 give the range 0..100, shown inverted, so Max still lies at
    // the right or bottom end.
    const bool reversed = m_min > m_max;
    setInvertedAppearance(reversed);
    setInvertedControls(reversed);
    setRange(qMin(m_min, m_max), qMax(m_min, m_max)); // a Value outside moves in, raising Change
}

void ScrollBar::stepTowardsMax(int steps)
{
    // With Min 100, Max 0 and value 50, Right with SmallChange 1 gives towardsMax -1 and the value
    // 49, one step nearer Max.
    const int towardsMax = m_min > m_max ? -steps : steps;
    setValue(qBound(minimum(), value() + towardsMax, maximum()));
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl, Alt or Meta pass on to the window unhandled.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: stepTowardsMax(-SmallChange()); break;
    case Qt::Key_Right:
    case Qt::Key_Down: stepTowardsMax(SmallChange()); break;
    case Qt::Key_PageUp: stepTowardsMax(-LargeChange()); break;
    case Qt::Key_PageDown: stepTowardsMax(LargeChange()); break;
    case Qt::Key_Home: setValue(m_min); break;
    case Qt::Key_End: setValue(m_max); break;
    default: event->ignore(); return; // Enter, Escape and the rest belong to the window
    }
    event->accept();
}

// The focused bar shows a dotted frame, so a keyboard user sees which bar the keys move.
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace platform
