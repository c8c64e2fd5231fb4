#include "platform/command_button.h"

#include "platform/handler_scope.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), VbControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setWordWrap(bool on)
{
    wordWrap_ = on;
    update();
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    if (!wordWrap_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect fläche = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(fläche, Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace platform
