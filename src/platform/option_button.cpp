#include "platform/option_button.h"

#include "platform/handler_scope.h"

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

} // namespace platform
