#pragma once
// Windows place their push and option buttons from one table: caption,
// position and size in twips, and what a click does. One loop for every window keeps the
// geometry readable as data.

#include "platform/command_button.h"
#include "platform/option_button.h"
#include "platform/soft_button.h"

#include <functional>
#include <initializer_list>

namespace platform {

struct ButtonPlace {
    // Any button of ours: SoftButton, CommandButton or OptionButton.
    template <class Button>
    ButtonPlace(Button& button, const char* caption, int left, int top, int width, int height,
                std::function<void()> onClick = {})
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

    QAbstractButton& widget;
    VbControl& control;
    std::function<void()>& click;
    const char* caption; // UTF-8; nullptr keeps the caption the button has
    int left, top, width, height;
    std::function<void()> onClick; // empty: the click handler is left as it is
};

void placeButton(const ButtonPlace& button);
void placeButtons(std::initializer_list<ButtonPlace> buttons);

} // namespace platform
