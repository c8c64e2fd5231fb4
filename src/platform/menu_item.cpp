#include "platform/menu_item.h"

#include "platform/handler_scope.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace platform {

void MenuItem::attach(QMenuBar* bar, const QString& caption)
{
    m_owner = bar;
    m_menu = bar->addMenu(caption);
    m_action = m_menu->menuAction();
}

void MenuItem::attach(MenuItem& parent, const QString& caption, const QString& shortcut)
{
    QMenu* into = parent.submenu();
    m_owner = into;
    if (caption == QLatin1String("-")) {
        m_action = into->addSeparator();
        return;
    }
    m_action = into->addAction(caption);
    if (!shortcut.isEmpty()) {
        m_action->setShortcut(QKeySequence(shortcut));
        m_action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(m_action, &QAction::triggered, m_action, [this] { fire(Click); });
}

void attachEntries(MenuItem& parent, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry& e : entries)
        e.item.attach(parent, QString::fromUtf8(e.caption), e.shortcut ? QString::fromUtf8(e.shortcut) : QString());
}

bool markMenuBar(QWidget& window)
{
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window || !bar->isVisible() || bar->actions().isEmpty()) continue;
        // Escape from one of its menus leaves the bar marked, with the keyboard: Alt would unmark it.
        if (bar->hasFocus() && bar->activeAction()) return true;
        // The bar enters its keyboard mode only through its own watch of the Alt key:
        // Alt pressed and released alone, told to the window, not to its controls.
        QKeyEvent altGedrückt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent altLosgelassen(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &altGedrückt);
        QCoreApplication::sendEvent(&window, &altLosgelassen);
        return bar->activeAction() != nullptr;
    }
    return false;
}

bool openMenuByAccessKey(QWidget& window, const QKeySequence& key)
{
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window || !bar->isVisible()) continue;
        for (QAction* menu : bar->actions()) {
            if (!menu->isVisible() || !menu->isEnabled() || QKeySequence::mnemonic(menu->text()) != key) continue;
            // The bar's own way: marked as by Alt alone, then the letter, so the menu opens with its
            // first entry chosen and Escape leads back to the bar, as after the bar's access key.
            if (!markMenuBar(window)) return false;
            const Qt::Key buchstabe = key[0].key();
            QKeyEvent taste(QEvent::KeyPress, buchstabe, Qt::NoModifier, QString(QChar(buchstabe)).toLower());
            QCoreApplication::sendEvent(bar, &taste);
            return true;
        }
    }
    return false;
}

QMenu* MenuItem::submenu()
{
    if (!m_menu) {
        m_menu = new QMenu(m_owner);
        if (m_action) {
            m_menu->setTitle(m_action->text());
            m_action->setMenu(m_menu);
        }
    }
    return m_menu;
}

QString MenuItem::Caption() const { return m_action ? m_action->text() : QString(); }
void MenuItem::setCaption(const QString& caption)
{
    if (m_action) m_action->setText(caption);
    if (m_menu) m_menu->setTitle(caption);
}
bool MenuItem::Visible() const { return m_action && m_action->isVisible(); }
void MenuItem::setVisible(bool visible)
{
    if (m_action) m_action->setVisible(visible);
}
bool MenuItem::Enabled() const { return m_action && m_action->isEnabled(); }
void MenuItem::setEnabled(bool enabled)
{
    if (m_action) m_action->setEnabled(enabled);
}
bool MenuItem::Checked() const { return m_action && m_action->isChecked(); }
void MenuItem::setChecked(bool checked)
{
    if (!m_action) return;
    m_action->setCheckable(true);
    m_action->setChecked(checked);
}

} // namespace platform
