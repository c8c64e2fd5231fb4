#include "platform/tab_strip.h"

#include "platform/accessible_names.h"
#include "platform/handler_scope.h"
#include "platform/menu_item.h"
#include "platform/tab_order.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>

namespace platform {

namespace {

// The first control of `page` that takes the focus by Tab.
QWidget* firstStopOn(QWidget* page)
{
    for (QWidget* stop : tabStops(page->window()))
        if (page->isAncestorOf(stop)) return stop;
    return nullptr;
}

// Keys and the wheel on the tabs. A tab chosen by them (its access key, an arrow key, the wheel)
// is told as chosen by the user. A tab chosen by its access key puts the focus on its first
// field, as a click on it does.
// Looked at once the key is done: the same key may have opened and closed a menu, which hands
// the focus back to where it was. A field of the page the tab's Click gave the focus keeps it.
// The window's menus take their access keys first: a letter that a menu and a tab both hold opens
// the menu at every press, as on the platform (Qt would let the two take turns).
class TabKeys : public QObject {
public:
    TabKeys(TabStrip* strip, QTabBar* bar) : QObject(strip), m_strip(strip), m_bar(bar)
    {
        bar->installEventFilter(this);
        connect(bar, &QTabBar::currentChanged, this, [this] { m_chosenFocus = QApplication::focusWidget(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            if (openMenuByAccessKey(*m_strip->window(), static_cast<QShortcutEvent*>(event)->key())) return true;
            m_chosenFocus = nullptr;
            QTimer::singleShot(0, this, [this] { focusPage(); });
            return chosenByUser(event, true);
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) return chosenByUser(event, false);
        return false;
    }

private:
    // The bar handles the key or the wheel; a tab it chose is then told as chosen by the user (by
    // its access key also when it names the tab already shown, as a click on that tab is a choice too).
    bool chosenByUser(QEvent* event, bool evenTheSameTab)
    {
        const int before = m_strip->Tab();
        static_cast<QObject*>(m_bar)->event(event);
        if (evenTheSameTab || m_strip->Tab() != before) fire(m_strip->ChosenByUser);
        return true;
    }

    void focusPage()
    {
        QWidget* page = m_strip->page(m_strip->Tab());
        if (!page || !page->isVisible()) return;
        const auto onPage = [page](const QWidget* w) { return w && page->isAncestorOf(w) && w->isVisible() && w->isEnabled(); };
        if (onPage(QApplication::focusWidget())) return;
        if (onPage(m_chosenFocus)) {
            m_chosenFocus->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        if (QWidget* stop = firstStopOn(page)) stop->setFocus(Qt::ShortcutFocusReason);
    }

    TabStrip* m_strip;
    QTabBar* m_bar;
    QPointer<QWidget> m_chosenFocus;
};

} // namespace

TabStrip::TabStrip(QWidget* parent, int tabs) : QWidget(parent), VbControl(this), m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = m_current;
        m_current = index;
        nameShownChanged(*m_bar); // the row of tabs is named by the tab chosen
        showCurrentPage();
        if (!m_quiet && previous != index) fire(Click, previous);
    });
    new TabKeys(this, m_bar);
    // As on the platform's tab controls, wherever the keyboard is on the strip; they go round. X names
    // Shift+Tab by the unshifted key, others as Backtab.
    const std::pair<QList<QKeySequence>, int> steps[] = {
        {{Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, 1},
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp}, -1}};
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepTab(step); });
    }
    watchMouseOn(m_bar); // a click on the tabs is one on the strip
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { m_focusWhereAChangePutIt = false; });
    setTabs(tabs);
    // The tabs stand above the page, though both begin at the strip's top edge.
    setTabOrderOf(this, {m_bar});
}

// The focus leaves the controls of the strip while QWidget's destructor deletes them, after this one.
TabStrip::~TabStrip() { disconnect(m_focusWatch); }

int TabStrip::Tabs() const { return int(m_pages.size()); }

void TabStrip::setTabs(int count)
{
    m_quiet = true;
    while (Tabs() < count) {
        const int index = Tabs();
        auto* page = new QWidget(this);
        m_pages.push_back(page);
        m_focusTaken.emplace_back();
        m_bar->addTab(QStringLiteral("Tab %1").arg(index));
    }
    while (Tabs() > qMax(count, 1)) {
        m_bar->removeTab(Tabs() - 1);
        delete m_pages.back();
        m_pages.pop_back();
        m_focusTaken.pop_back();
    }
    m_quiet = false;
    m_current = m_bar->currentIndex();
    layoutPages();
    showCurrentPage();
}

int TabStrip::Tab() const { return m_bar->currentIndex(); }

void TabStrip::setTab(int index)
{
    if (index < 0 || index >= Tabs() || index == Tab()) return;
    m_bar->setCurrentIndex(index); // Click through currentChanged
}

// The next tab the user can choose, past the last to the first and back.
void TabStrip::stepTab(int step)
{
    for (int index = Tab() + step, n = 1; n < Tabs(); index += step, ++n) {
        const int wrapped = (index + Tabs()) % Tabs();
        if (!TabVisible(wrapped) || !TabEnabled(wrapped)) continue;
        setTab(wrapped);
        fire(ChosenByUser);
        return;
    }
}

QString TabStrip::TabCaption(int index) const { return m_bar->tabText(index); }
void TabStrip::setTabCaption(int index, const QString& caption)
{
    const bool changed = caption != m_bar->tabText(index);
    m_bar->setTabText(index, caption);
    // The row of tabs and each tab are named by the caption, heard without its indent.
    m_bar->setAccessibleTabName(index, spokenName(caption));
    if (changed && index == Tab()) nameShownChanged(*m_bar);
}
bool TabStrip::TabVisible(int index) const { return m_bar->isTabVisible(index); }
void TabStrip::setTabVisible(int index, bool visible) { m_bar->setTabVisible(index, visible); }
bool TabStrip::TabEnabled(int index) const { return m_bar->isTabEnabled(index); }
void TabStrip::setTabEnabled(int index, bool enabled) { m_bar->setTabEnabled(index, enabled); }
int TabStrip::TabHeight() const { return pixelsToTwips(m_bar->sizeHint().height()); }
bool TabStrip::TabsHaveFocus() const { return m_bar->hasFocus(); }

QWidget* TabStrip::page(int index) const
{
    return index >= 0 && index < Tabs() ? m_pages[std::size_t(index)] : nullptr;
}

void TabStrip::showCurrentPage()
{
    QWidget* const before = QApplication::focusWidget();
    int from = -1;
    for (int i = 0; i < Tabs(); ++i)
        if (i != m_current && m_pages[std::size_t(i)]->isVisible() && m_pages[std::size_t(i)]->isAncestorOf(before))
            from = i;
    const bool stillWhereAChangePutIt = m_focusWhereAChangePutIt;
    for (int i = 0; i < Tabs(); ++i) m_pages[std::size_t(i)]->setVisible(i == m_current);
    m_bar->raise();
    if (m_current < 0 || m_current >= Tabs()) return;
    if (from >= 0) {
        m_focusTaken[std::size_t(from)] = before;
        m_focusWhereAChangePutIt = true;
    }
    QWidget* back = m_focusTaken[std::size_t(m_current)];
    if ((from >= 0 || stillWhereAChangePutIt) && back && back->isVisible() && back->isEnabled()
        && m_pages[std::size_t(m_current)]->isAncestorOf(back)) {
        m_focusTaken[std::size_t(m_current)] = nullptr;
        back->setFocus(Qt::OtherFocusReason);
    } else if (from >= 0 && !m_pages[std::size_t(m_current)]->isAncestorOf(QApplication::focusWidget())) {
        // The keyboard the change took away goes to the first field of the page shown, not to
        // whatever control the window's chain passes it on to.
        if (QWidget* stop = firstStopOn(m_pages[std::size_t(m_current)])) stop->setFocus(Qt::OtherFocusReason);
    }
}

void TabStrip::layoutPages()
{
    for (QWidget* page : m_pages) page->setGeometry(rect());
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    m_bar->raise();
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, m_bar->height() - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace platform
