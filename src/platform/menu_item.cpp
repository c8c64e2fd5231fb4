#include "platform/menu_item.h"

#include "platform/handler_scope.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

void MenuItem::attach(QMenuBar* bar, const QString& caption)
{
    owner_ = bar;
    menu_ = bar->addMenu(caption);
    action_ = menu_->menuAction();
}

void MenuItem::attach(MenuItem& parent, const QString& caption, const QString& shortcut)
{
    QMenu* into = parent.submenu();
    owner_ = into;
    if (caption == QLatin1String("-")) {
        action_ = into->addSeparator();
        return;
    }
    action_ = into->addAction(caption);
    if (!shortcut.isEmpty()) {
        action_->setShortcut(QKeySequence(shortcut));
        action_->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action_, &QAction::triggered, action_, [this] { fire(Click); });
}

void attachEntries(MenuItem& parent, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry& e : entries)
        e.item.attach(parent, QString::fromUtf8(e.caption), e.shortcut ? QString::fromUtf8(e.shortcut) : QString());
}

QMenu* MenuItem::submenu()
{
    if (!menu_) {
        menu_ = new QMenu(owner_);
        if (action_) {
            menu_->setTitle(action_->text());
            action_->setMenu(menu_);
        }
    }
    return menu_;
}

QString MenuItem::Caption() const { return action_ ? action_->text() : QString(); }
void MenuItem::setCaption(const QString& caption)
{
    if (action_) action_->setText(caption);
    if (menu_) menu_->setTitle(caption);
}
bool MenuItem::Visible() const { return action_ && action_->isVisible(); }
void MenuItem::setVisible(bool visible)
{
    if (action_) action_->setVisible(visible);
}
bool MenuItem::Enabled() const { return action_ && action_->isEnabled(); }
void MenuItem::setEnabled(bool enabled)
{
    if (action_) action_->setEnabled(enabled);
}
bool MenuItem::Checked() const { return action_ && action_->isChecked(); }
void MenuItem::setChecked(bool checked)
{
    if (!action_) return;
    action_->setCheckable(true);
    action_->setChecked(checked);
}

} // namespace platform
