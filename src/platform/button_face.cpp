/*
 * Paints a push-button face in the current style, optionally drawing the caption itself, broken
 * between words.
 */
#include "platform/button_face.h"

#include <QStylePainter>
#include <QWidget>

namespace platform {

void paintButtonFace(QWidget& button, QStyleOptionButton option, bool wrapCaption)
{
    QStylePainter painter(&button);
    const QString caption = option.text;
    // The caption is cleared so the style draws the face without text. It is then drawn inside the
    // contents rectangle, 2 pixels narrower each side, in the button-text colour of the active or
    // disabled palette group.
    if (wrapCaption) option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!wrapCaption) return;
    const QRect fläche =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).adjusted(2, 0, -2, 0);
    painter.setPen(
        button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(fläche, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace platform
