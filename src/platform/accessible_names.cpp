/*
 * Gives screen-reader names to controls. nameControlsByLabels walks a window's widgets and skips
 * windows, non-operable widgets, parts of composite controls, controls that already have a name,
 * and captioned buttons. It names the rest from a nearby Label, from the title of a frame they are
 * alone in, or from their tool tip, then passes the names on to the parts that take the keys. The
 * other functions keep names in step with the shown text and send notices only while an assistive
 * client is active.
 */
#include "platform/accessible_names.h"

#include "platform/frame.h"
#include "platform/label.h"
#include "platform/vb_keys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <limits>

namespace platform {

namespace {

bool operable(const QWidget& w)
{
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w)
        || qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSlider*>(&w)
        || qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QCalendarWidget*>(&w);
}

// Part of a composite control (a combo's line edit, a list's scroll bar, the calendar's navigation).
bool inner(const QWidget& w, const QWidget& window)
{
    // The walk stops at the window itself, so a window that is a scroll area does not make all its
    // controls inner.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)
            || qobject_cast<const QCalendarWidget*>(p))
            return true;
    return false;
}

// The label a reader takes for the control's caption: left of it on the same
// line, or just above it and overlapping it sideways; the nearest wins.
Label* labelBeside(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    if (!parent) return nullptr;
    const QRect g = w.geometry();
    Label* best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (QObject* o : parent->children()) {
        auto* label = dynamic_cast<Label*>(o);
        if (!label || label->Caption().trimmed().isEmpty()) continue;
        const QRect l = label->geometry();
        const int vertical = std::min(l.bottom(), g.bottom()) - std::max(l.top(), g.top());
        const int sideways = std::min(l.right(), g.right()) - std::max(l.left(), g.left());
        int gap = -1;
        // A label on the left must overlap the control vertically and end less than 300 pixels
        // before it. A negative gap, from an overlap of up to 4 pixels, is not taken by the check
        // below.
        if (l.right() <= g.left() + 4 && vertical > 0 && g.left() - l.right() < 300) gap = g.left() - l.right();
        else if (l.bottom() <= g.top() + 4 && g.top() - l.bottom() < 24 && sideways > 0) gap = g.top() - l.bottom();
        // The smallest gap wins; on a tie the child found first stays.
        if (gap >= 0 && gap < bestGap) {
            best = label;
            bestGap = gap;
        }
    }
    return best;
}

// A titled frame holding `w` as its only operable control (a password box in its frame).
const Frame* soleControlOf(const QWidget& w)
{
    const auto* frame = dynamic_cast<const Frame*>(w.parentWidget());
    if (!frame || frame->Caption().trimmed().isEmpty()) return nullptr;
    for (const QObject* o : frame->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        // Any other operable child rules the frame out; children that are not widgets are ignored.
        if (sibling && sibling != &w && operable(*sibling)) return nullptr;
    }
    return frame;
}

} // namespace

QString spokenName(const QString& caption)
{
    QString name = withoutAccessKeys(caption).simplified();
    // Only one closing colon is removed, after blanks are simplified.
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

void nameShownWithoutPadding(QWidget& control, const QString& before, const QString& shown)
{
    const auto unpadded = [](const QString& text) {
        const QString name = text.simplified();
        // Text without padding yields an empty name, so the control is left to the toolkit's name
        // from the shown text.
        return name == text ? QString() : name;
    };
    // Only a name this function set for `before` is replaced, e.g. "  Sum" had set "Sum", and
    // showing "Total" then clears it.
    if (control.accessibleName() != unpadded(before)) return; // named by a label or by code
    control.setAccessibleName(unpadded(shown));
}

void nameShownChanged(QWidget& control)
{
    if (!QAccessible::isActive()) return; // no reader listens; asking would build interfaces for nothing
    QAccessibleEvent notice(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&notice);
}

void nameKeyboardPart(QWidget& control)
{
    QWidget* part = nullptr;
    // For a combo box the part is its line edit, which Qt gives as null when the box is not
    // editable. For a calendar the part is its focus proxy.
    if (auto* box = qobject_cast<QComboBox*>(&control)) part = box->lineEdit();
    else if (qobject_cast<QCalendarWidget*>(&control)) part = control.focusProxy();
    if (part && part->accessibleName() != control.accessibleName()) part->setAccessibleName(control.accessibleName());
}

void announceCurrentEntry(QAbstractItemView& list)
{
    if (!QAccessible::isActive()) return; // no reader listens
    // Queued so it runs after the current event handling, behind the toolkit's own focus notice.
    // The lambda checks again because focus or the current entry may have changed by then.
    QMetaObject::invokeMethod(
        &list,
        [view = &list] {
            const QModelIndex current = view->currentIndex();
            // The entry must be valid, focused and visible in the view.
            if (!view->hasFocus() || !current.isValid() || view->visualRect(current).isEmpty()) return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
            QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
            QAccessibleInterface* entry = table ? table->cellAt(current.row(), current.column()) : nullptr;
            if (!entry) return;
            QAccessibleEvent notice(view, QAccessible::Focus);
            // The notice names the cell by its child index in the view's interface.
            notice.setChild(iface->indexOfChild(entry));
            QAccessible::updateAccessibility(&notice);
        },
        Qt::QueuedConnection);
}

bool namedByItsCaption(const QWidget& control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    // A one-character caption does not count as a name.
    return button && spokenName(button->text()).size() > 1;
}

void nameControlsByLabels(QWidget& window)
{
    // A caption set since the last run (by an activation) outranks the label's name.
    for (Label* label : window.findChildren<Label*>()) label->nameDescribed();
    const auto widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Windows, non-operable widgets, parts of composite controls and already named controls
        // are skipped.
        if (w->isWindow() || !operable(*w) || inner(*w, window) || !w->accessibleName().isEmpty()) continue;
        if (namedByItsCaption(*w)) continue;
        // Label::describes is called on the nearest label, else the frame's title or the tool tip
        // becomes the name.
        if (Label* label = labelBeside(*w)) label->describes(w);
        else if (const Frame* frame = soleControlOf(*w)) w->setAccessibleName(spokenName(frame->Caption()));
        else if (!w->toolTip().isEmpty()) w->setAccessibleName(w->toolTip());
    }
    // A second pass after all names are set, so keyboard parts copy the final names.
    for (QWidget* w : widgets) nameKeyboardPart(*w);
}

} // namespace platform
