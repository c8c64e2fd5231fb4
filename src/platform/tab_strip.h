#pragma once
// Tab strip with pages. Each page covers the whole strip (the tab row lies on
// top of it), so controls put on page(i) are placed relative to the strip as
// its callers expect. Click(previousTab) follows every change of Tab, by the
// user or by setTab.
//
// A change that hides the control with the focus gives it back when that page
// is shown again, unless the focus has gone elsewhere meanwhile: a command that
// passes through another tab and returns leaves the focus where it was.

#include "platform/vb_control.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QTabBar;

namespace platform {

class TabStrip : public QWidget, public VbControl {
public:
    explicit TabStrip(QWidget* parent = nullptr, int tabs = 1);
    ~TabStrip() override;

    int Tabs() const;
    void setTabs(int count);
    int Tab() const;
    void setTab(int index);
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool TabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    bool TabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    int TabHeight() const; // twips
    // The user is on the row of tabs: it has the keyboard of the active window.
    bool TabsHaveFocus() const;

    // Parent for the controls of tab `index`.
    QWidget* page(int index) const;

    std::function<void(int previousTab)> Click;
    // The user chose a tab otherwise than by a click: by its access key, by an arrow key on the
    // tabs, by Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn or Ctrl+PgUp anywhere on the strip, or by the
    // mouse wheel over the tabs. Raised after Click; a click on the tabs raises MouseUp.
    std::function<void()> ChosenByUser;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrentPage();
    void stepTab(int step);
    void layoutPages();

    QTabBar* m_bar;
    std::vector<QWidget*> m_pages;
    std::vector<QPointer<QWidget>> m_focusTaken; // per page: the control a change hid
    bool m_focusWhereAChangePutIt = false;       // nothing has moved the focus since
    QMetaObject::Connection m_focusWatch;
    int m_current = -1;
    bool m_quiet = false;
};

} // namespace platform
