#include "platform/option_button.h"

#include "platform/button_face.h"
#include "platform/handler_scope.h"

#include <QPainter>
#include <utility>

namespace platform {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), VbControl(this)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fire(Click);
    });
}

void OptionButton::setValue(bool value)
{
    if (value == isChecked()) return;
    if (value) {
        setChecked(true);
        return;
    }
    // Qt refuses to clear the chosen button of a group; code may.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is where a mouse click chooses the button.
    const bool was = std::exchange(m_byMouse, true);
    QRadioButton::mouseReleaseEvent(event);
    m_byMouse = was;
}

void OptionButton::setGraphical(bool graphical)
{
    m_graphical = graphical;
    update();
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    if (!m_graphical) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= isChecked() ? QStyle::State_On | QStyle::State_Sunken : QStyle::State_Raised;
    paintButtonFace(*this, option, false);
    if (!hasFocus()) return;
    // A dotted frame inside the face, as on a push button, so a keyboard user sees where Tab went.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

// The whole face takes the click, not just the indicator and its text.
bool OptionButton::hitButton(const QPoint& pos) const
{
    return m_graphical ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

} // namespace platform
