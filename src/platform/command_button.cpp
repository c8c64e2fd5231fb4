/*
 * Wraps a push button as a VbControl: each clicked signal raises Click, a non-repeated Enter
 * clicks the focused button, and with word wrap on, paintButtonFace paints the face instead of
 * Qt's own painting.
 */
#include "platform/command_button.h"

#include "platform/button_face.h"
#include "platform/handler_scope.h"

#include <QKeyEvent>

namespace platform {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), VbControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (clicksFocusedButton(event)) {
        // click() emits clicked, so Enter raises Click through the same connection as a mouse
        // click.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool clicksFocusedButton(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat();
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    if (!m_wordWrap) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    paintButtonFace(*this, option, true);
}

} // namespace platform
