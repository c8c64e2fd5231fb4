#include "platform/button_table.h"

namespace platform {

ButtonPlace::ButtonPlace(SoftButton& button, const char* caption, int left, int top, int width, int height,
                         std::function<void()> onClick)
    : widget(button),
      control(button),
      click(button.Click),
      caption(caption),
      left(left),
      top(top),
      width(width),
      height(height),
      onClick(std::move(onClick))
{}

ButtonPlace::ButtonPlace(CommandButton& button, const char* caption, int left, int top, int width, int height,
                         std::function<void()> onClick)
    : widget(button),
      control(button),
      click(button.Click),
      caption(caption),
      left(left),
      top(top),
      width(width),
      height(height),
      onClick(std::move(onClick))
{}

void placeButtons(std::initializer_list<ButtonPlace> buttons)
{
    for (const ButtonPlace& b : buttons) {
        if (b.caption) b.widget.setText(QString::fromUtf8(b.caption));
        b.control.Move(b.left, b.top, b.width, b.height);
        if (b.onClick) b.click = b.onClick;
    }
}

} // namespace platform
