/*
 * Applies ButtonPlace rows in list order: the caption if one is given, the geometry through Move,
 * and the click handler if one is given.
 */
#include "platform/button_table.h"

namespace platform {

void placeButton(const ButtonPlace& b)
{
    if (b.caption) b.widget.setText(QString::fromUtf8(b.caption));
    b.control.Move(b.left, b.top, b.width, b.height);
    // Assigns through the stored reference into the button's own Click.
    if (b.onClick) b.click = b.onClick;
}

void placeButtons(std::initializer_list<ButtonPlace> buttons)
{
    for (const ButtonPlace& b : buttons) placeButton(b);
}

} // namespace platform
