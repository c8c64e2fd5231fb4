#include "platform/button_table.h"

namespace platform {

void placeButtons(std::initializer_list<ButtonPlace> buttons)
{
    for (const ButtonPlace& b : buttons) {
        if (b.caption) b.widget.setText(QString::fromUtf8(b.caption));
        b.control.Move(b.left, b.top, b.width, b.height);
        if (b.onClick) b.click = b.onClick;
    }
}

} // namespace platform
