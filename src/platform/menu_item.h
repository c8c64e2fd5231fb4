#pragma once
// A menu entry as callers use it: caption with "&" access keys ("&&" a literal
// ampersand), shortcut, visible, enabled, checked and Click. A caption "-" makes
// a separator. An entry that gets children becomes a submenu.

#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class MenuItem {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // A top-level menu of the bar.
    void attach(QMenuBar* bar, const QString& caption);
    // An entry of `parent`'s submenu; shortcut as Qt's key sequence text ("Ctrl+N", "F1").
    void attach(MenuItem& parent, const QString& caption, const QString& shortcut = QString());

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Checked() const;
    void setChecked(bool checked);

    // The submenu of this entry (created on first use), e.g. to pop it up.
    QMenu* submenu();
    QAction* action() const { return m_action; }

    std::function<void()> Click;

private:
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
    QWidget* m_owner = nullptr;
};

// One row of a menu table: the entry, its caption (UTF-8, "-" a separator) and shortcut.
struct MenuEntry {
    MenuItem& item;
    const char* caption;
    const char* shortcut = nullptr;
};

// Attaches the rows to `parent`'s submenu in their order, so a menu reads as one table.
void attachEntries(MenuItem& parent, std::initializer_list<MenuEntry> entries);

// Marks the first menu of the window's menu bar without opening it, as the menu key F10
// and Alt alone do, so a letter opens the menu it names; false without a menu bar.
bool markMenuBar(QWidget& window);

// Opens the menu of the window's menu bar whose access key `key` is (Alt and its letter), as the
// bar's own access key does; false when no shown, enabled menu of the bar holds it.
bool openMenuByAccessKey(QWidget& window, const QKeySequence& key);

} // namespace platform
