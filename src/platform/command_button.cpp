#include "platform/command_button.h"

#include "platform/handler_scope.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), VbControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

} // namespace platform
