#include "platform/tab_order.h"

#include "platform/vb_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// An option button: the buttons of one container exclude each other and form its group.
bool isOption(const QObject* o)
{
    const auto* button = qobject_cast<const QAbstractButton*>(o);
    return button && button->autoExclusive() && button->isCheckable();
}

// Of a group of option buttons only the chosen one is a stop; the arrow keys choose among them.
bool isUnchosenOption(const QWidget* w)
{
    if (!isOption(w) || static_cast<const QAbstractButton*>(w)->isChecked()) return false;
    for (const QObject* sibling : w->parent()->children()) {
        const auto* other = qobject_cast<const QAbstractButton*>(sibling);
        if (isOption(other) && other->isChecked() && other->isEnabled() && other->isVisible()) return true;
    }
    return false;
}

bool isTabStop(const QWidget* w)
{
    // Qt moves the Tab bit of an option button's policy among all option buttons of a container
    // and of the containers inside it, as if they were one group; the group rule decides here.
    const bool takesTab = isOption(w) ? w->focusPolicy() != Qt::NoFocus : bool(w->focusPolicy() & Qt::TabFocus);
    return w->isEnabled() && takesTab && !w->isWindow() && !isUnchosenOption(w);
}

const char* const tabOrderProperty = "zlvTabOrder";

// A sibling that paints its whole area (a control, or a filled box); a label or an unfilled
// box lets what lies beneath show through.
bool paintsItsArea(const QWidget* w) { return w->autoFillBackground() || w->focusPolicy() != Qt::NoFocus; }

// What of `w` can be seen: its area within each container's, less what siblings in front of
// it or of its containers cover (in the window's coordinates).
QRegion visiblePart(const QWidget* w)
{
    const QWidget* window = w->window();
    QRegion part(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    for (const QWidget* at = w; at != window && at->parentWidget(); at = at->parentWidget()) {
        const QWidget* container = at->parentWidget();
        const QPoint origin = container->mapTo(window, QPoint(0, 0));
        part &= QRect(origin, container->size());
        const QObjectList& siblings = container->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(at)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType()) continue;
            const auto* front = static_cast<const QWidget*>(siblings[i]);
            if (front->isWindow() || !front->isVisibleTo(window) || !paintsItsArea(front)) continue;
            part -= front->geometry().translated(origin);
        }
    }
    return part;
}

// A control whose visible part is nowhere as thick as a few pixels cannot be seen: one that
// lies behind another but for its edge, or outside what its container shows.
bool outOfSight(const QWidget* w)
{
    constexpr int thick = 4;
    const QRegion part = visiblePart(w);
    return (part & part.translated(-thick, 0) & part.translated(0, -thick) & part.translated(-thick, -thick)).isEmpty();
}

// Rows first: a control joins the row of the topmost control not yet placed when it
// starts within the upper half of the lower of the two; each row runs from left to right.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        const QWidget* first = widgets[start];
        const auto sameRow = [first](const QWidget* w) {
            return w->y() < first->y() + std::max(1, std::min(first->height(), w->height()) / 2);
        };
        qsizetype end = start + 1;
        while (end < widgets.size() && sameRow(widgets[end])) ++end;
        QList<QWidget*> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

// A stop's own inner parts (a list's edit field, a grid's viewport) are no stops, but controls laid
// on it are, right after it: `onlyOurControls` looks inside a stop for those alone. `alsoUnseen`
// keeps the controls that lie behind others in their places.
void collect(QWidget* container, QList<QWidget*>& stops, bool onlyOurControls = false, bool alsoUnseen = false)
{
    QList<QWidget*> children;
    for (QObject* child : container->children()) {
        if (!child->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(child);
        if (onlyOurControls && !dynamic_cast<const VbControl*>(w)) continue;
        if (!w->isWindow() && w->isVisible() && (alsoUnseen || !outOfSight(w))) children << w;
    }
    QList<QWidget*> ordered;
    for (QWidget* w : container->property(tabOrderProperty).value<QList<QPointer<QWidget>>>())
        if (w && children.removeOne(w)) ordered << w;
    ordered += inReadingOrder(children);
    for (QWidget* w : ordered) {
        if (isTabStop(w)) {
            stops << w;
            collect(w, stops, true, alsoUnseen);
        } else if (w->isEnabled()) {
            collect(w, stops, false, alsoUnseen);
        }
    }
}

// The stop that holds `focus` (the control itself or an inner part of it, such as a list's edit field);
// of a stop and a control laid on it, the control, which comes later.
qsizetype stopHolding(const QList<QWidget*>& stops, const QWidget* focus)
{
    if (!focus) return -1;
    for (qsizetype i = stops.size() - 1; i >= 0; --i)
        if (stops[i] == focus || stops[i]->isAncestorOf(focus)) return i;
    return -1;
}

bool isOurWindow(const QWidget* window)
{
    // Our windows are made of our controls; Qt's own dialogs keep Qt's Tab handling.
    return dynamic_cast<const VbControl*>(window) != nullptr;
}

// An arrow key, held modifiers aside (Qt's buttons move the focus with them too): Left and Up
// lead backwards, Right and Down forwards.
bool isArrow(const QKeyEvent* key, bool& forward)
{
    forward = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
    return forward || key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
}

// Left and Up choose the previous option of the group the user sees, Right and Down the next,
// round from the last to the first; they never leave the group.
void chooseInGroup(QAbstractButton* option, bool forward)
{
    QList<QWidget*> group;
    for (QObject* sibling : option->parent()->children())
        if (isOption(sibling)) {
            auto* w = static_cast<QWidget*>(sibling);
            if (w->isEnabled() && w->isVisible() && (w == option || !outOfSight(w))) group << w;
        }
    group = inReadingOrder(group);
    const qsizetype at = group.indexOf(option);
    if (at < 0) return;
    auto* next = static_cast<QAbstractButton*>(group[(at + (forward ? 1 : group.size() - 1)) % group.size()]);
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

class TabNavigation : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (!watched->isWidgetType() || typingReplacement()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool forward = false;
        if (event->type() == QEvent::KeyPress && isOption(watched) && isArrow(key, forward)
            && isOurWindow(static_cast<QWidget*>(watched)->window())) {
            chooseInGroup(static_cast<QAbstractButton*>(watched), forward);
            return true;
        }
        if (!isFocusMoveKey(key)) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!isOurWindow(window)) return false;
        if (event->type() == QEvent::KeyPress) {
            const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            moveFocusByTab(window, !backwards);
        }
        return true;
    }
};

} // namespace

bool isFocusMoveKey(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

void installTabNavigation()
{
    static TabNavigation* filter = nullptr;
    if (filter || !qApp) return;
    filter = new TabNavigation;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

void setTabOrderOf(QWidget* container, const QList<QWidget*>& controls)
{
    QList<QPointer<QWidget>> listed(controls.begin(), controls.end());
    container->setProperty(tabOrderProperty, QVariant::fromValue(listed));
}

QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    collect(window, stops);
    return stops;
}

void moveFocusByTab(QWidget* window, bool forward)
{
    QList<QPointer<QWidget>> stops;
    for (QWidget* w : tabStops(window)) stops << w;
    const qsizetype n = stops.size();
    if (n == 0) return;
    const QPointer<QWidget> origin = QApplication::focusWidget();
    QList<QWidget*> plain;
    for (const auto& w : stops) plain << w.data();
    const qsizetype at = stopHolding(plain, origin);
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = at < 0 ? (forward ? step - 1 : n - step) : ((at + (forward ? step : -step)) % n + n) % n;
        QWidget* target = stops[i];
        if (!target || !isTabStop(target) || !target->isVisible()) continue;
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        QWidget* now = QApplication::focusWidget();
        // Handed straight on (back to where the Tab started, or to a control the stop stands for):
        // pass the Tab on, so Tab neither sticks nor jumps back. A control laid on the origin
        // that keeps the focus has taken it.
        const QWidget* still = stops[i];
        const bool kept = still && (now == still || still->isAncestorOf(now));
        if (now && !kept && now->window() == window && target != origin.data()) continue;
        return;
    }
}

bool moveFocusByArrow(QWidget* control, const QKeyEvent* key)
{
    // Qt would pass the focus along its own chain, to controls hidden behind others as well.
    bool forward = false;
    if (key->type() != QEvent::KeyPress || !isArrow(key, forward) || isOption(control)
        || !qobject_cast<const QAbstractButton*>(control) || !isOurWindow(control->window()))
        return false;
    moveFocusByTab(control->window(), forward);
    return true;
}

bool inSight(const QWidget* w)
{
    const QWidget* window = w->window();
    if (w == window) return true;
    // A window not shown yet gives the focus to its control when it shows.
    if (!w->isVisibleTo(window) || (window->isVisible() && !w->isVisible())) return false;
    return !outOfSight(w);
}

QWidget* stopInSightFrom(QWidget* w)
{
    QWidget* window = w->window();
    const QList<QWidget*> stops = tabStops(window);
    QList<QWidget*> places;
    collect(window, places, false, true);
    const qsizetype at = stopHolding(places, w);
    if (at < 0) return stops.value(0, nullptr);
    for (qsizetype step = 0; step < places.size(); ++step) {
        QWidget* next = places[(at + step) % places.size()];
        if (stops.contains(next)) return next;
    }
    return nullptr;
}

} // namespace platform
