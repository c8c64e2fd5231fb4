/*
 * Maps QCheckBox's three check states to the values 0, 1 and 2, and fires Click on every state
 * change.
 */
#include "platform/check_box.h"

#include "platform/handler_scope.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), VbControl(this)
{
    // stateChanged is emitted for changes made in code as well as by the user.
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(Click); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    // Tristate is switched on only for 2, since a partial state needs it; any value other than 1
    // or 2 unchecks.
    if (value == 2) setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace platform
