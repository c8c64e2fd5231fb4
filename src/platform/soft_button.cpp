/*
 * A push button whose caption colour follows the focus and whose Enter and Space presses act like
 * a left click. Focus changes re-run applyColours, key events lead to pressByKey, and every click
 * ends in the clicked signal, which fires Click.
 */
#include "platform/soft_button.h"

#include "platform/command_button.h"
#include "platform/handler_scope.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

SoftButton::SoftButton(QWidget* parent)
    : QPushButton(parent), VbControl(this), m_normalColour(qcolorToBgr(palette().color(QPalette::ButtonText)))
{
    // Keeps a focused button in a dialog from becoming its default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

int SoftButton::shownForeColor() const { return qcolorToBgr(palette().color(QPalette::ButtonText)); }

void SoftButton::applyColours()
{
    VbControl::applyColours();
    // Focus takes priority over a stored ForeColor; with none stored, the colour read at
    // construction is used.
    const int colour = hasFocus() ? focusColour : storedForeColor().value_or(m_normalColour);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, bgrToQColor(colour));
    setPalette(p);
}

void SoftButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    applyColours();
}

void SoftButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    applyColours();
}

void SoftButton::keyPressEvent(QKeyEvent* event)
{
    if (clicksFocusedButton(event)) {
        pressByKey();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Space presses the button down and lets it go with the key, as the platform's buttons do.
void SoftButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown()) {
        setDown(false);
        pressByKey();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void SoftButton::pressByKey()
{
    // The press lands at the button's middle, in twips; a width of 75 pixels gives 37 pixels
    // before conversion.
    const float x = float(pixelsToTwips(width() / 2));
    const float y = float(pixelsToTwips(height() / 2));
    // A MouseDown or MouseUp handler may delete the button, so each later step checks it still
    // exists.
    QPointer<SoftButton> self(this);
    fire(MouseDown, int(vbLeftButton), 0, x, y);
    if (self) fire(MouseUp, int(vbLeftButton), 0, x, y);
    // Skipped when a handler disabled the button; click() emits clicked, which fires Click.
    if (self && isEnabled()) click();
}

int buttonTextColour() { return qcolorToBgr(QApplication::palette().color(QPalette::ButtonText)); }

} // namespace platform
