/*
 * ListBox wraps QListWidget, turning its row, selection and scroll signals into Click and Scroll.
 * Code-driven edits run inside quietly, which sets m_quiet so the signal handlers stay silent and
 * restores the former value, so nested calls keep working. In single choice Click follows the
 * current row, in multiple choice the selection.
 */
#include "platform/list_box.h"

#include <QScrollBar>

#include "platform/accessible_names.h"
#include "platform/handler_scope.h"

namespace platform {

ListBox::ListBox(QWidget* parent, bool multiSelect) : QListWidget(parent), VbControl(this)
{
    watchMouseOn(viewport());
    setMultiSelect(multiSelect);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_quiet && !MultiSelect()) fire(Click);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_quiet) fire(Scroll);
    });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_quiet && MultiSelect()) fire(Click);
    });
}

void ListBox::setMultiSelect(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void ListBox::quietly(const std::function<void()>& change)
{
    const bool was = m_quiet;
    m_quiet = true;
    change();
    m_quiet = was;
}

void ListBox::AddItem(const QString& item, int index)
{
    // An index below zero or past the end appends; NewIndex then reports where the item went, e.g.
    // index 9 in a 3-item list gives 3.
    const int at = index < 0 || index > count() ? count() : index;
    quietly([&] { insertItem(at, item); });
    m_newIndex = at;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count()) return;
    const bool wasCurrent = index == currentRow();
    quietly([&] {
        delete takeItem(index);
        // Removing the chosen entry leaves the list with no choice rather than another row.
        if (wasCurrent) setCurrentRow(-1);
    });
}

void ListBox::Clear()
{
    quietly([&] { clear(); });
    m_newIndex = -1;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* it = item(index)) it->setText(text);
}

int ListBox::ItemData(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ListBox::setItemData(int index, int value)
{
    if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, value);
}

void ListBox::setListIndex(int index)
{
    // Out-of-range or unchanged requests do nothing, so no Click is raised.
    if (index < -1 || index >= count() || index == currentRow()) return;
    if (index < 0) {
        quietly([&] {
            setCurrentRow(-1);
            if (!MultiSelect()) clearSelection();
        });
        // The clearing ran quietly, so in single choice Click is raised here by hand, once.
        if (!MultiSelect()) fire(Click);
        return;
    }
    // Moving the focus row of a multiple-choice list toggles nothing.
    if (MultiSelect()) setCurrentRow(index, QItemSelectionModel::NoUpdate);
    else setCurrentRow(index);
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    QListWidgetItem* it = item(index);
    if (!it || it->isSelected() == selected) return;
    if (MultiSelect()) {
        it->setSelected(selected);
        return;
    }
    // In single choice, selecting means choosing that row and deselecting clears the choice, both
    // through setListIndex so Click follows.
    setListIndex(selected ? index : -1);
}

QString ListBox::Text() const { return List(currentRow()); }

int ListBox::TopIndex() const
{
    // The row under a point just inside the viewport's top-left is the first visible one; an empty
    // list reports 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    if (QListWidgetItem* it = item(index)) quietly([&] { scrollToItem(it, QAbstractItemView::PositionAtTop); });
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    const int before = currentRow();
    quietly([&] { QListWidget::focusInEvent(event); });
    // A single-choice list's focus row is its choice; a multiple-choice list shows its focus on
    // the first entry at once, ticking nothing.
    if (before < 0 && currentRow() >= 0 && !MultiSelect())
        quietly([&] { setCurrentRow(-1, QItemSelectionModel::NoUpdate); });
    announceCurrentEntry(*this);
}

} // namespace platform
