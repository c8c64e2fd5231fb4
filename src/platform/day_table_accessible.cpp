/*
 * Gives screen readers a version of a calendar's day table that names each day by its full date
 * instead of its bare number. `nameDaysByDate` installs a factory once per process. The factory
 * builds a `DayTableAccessible` only for the item view that is a `Calendar`'s focus proxy. That
 * table numbers its children the way the view does: a header row and a header column come first,
 * and they count even though they are hidden. It creates a `DayAccessible` for each place lazily
 * and caches its accessible id, so the same interface is returned every time. A cell keeps only
 * its row and column and reads its date, state and rectangle from the view whenever it is asked.
 */
#include "platform/day_table_accessible.h"

#include "platform/calendar.h"
#include "platform/services.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

// The day of a cell: the number it shows, in the month shown, or in the month before where the
// first two weeks show a day past the 20th, or in the month after where the last two weeks show
// one before the 15th. Invalid for the row of weekday names.
QDate tagDerZelle(const Calendar& kalender, const QModelIndex& zelle)
{
    // Row 0 holds the weekday names and column 0 the week numbers only while those headers are
    // shown, so the first week row and first day column move by one. For example, with both
    // headers shown and March 2026 displayed, a cell at row 1 showing 28 has woche 0 and tag 28 >
    // 20, so it becomes 28 February 2026.
    const int ersteWoche = kalender.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int ersterTag = kalender.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    bool zahl = false;
    const int tag = zelle.data().toInt(&zahl);
    // Weekday names, week numbers and empty cells fail here or on the row/column test, so they get
    // an invalid date and keep their shown text.
    if (!zahl || zelle.row() < ersteWoche || zelle.column() < ersterTag) return {};
    const int woche = zelle.row() - ersteWoche;
    QDate monat(kalender.yearShown(), kalender.monthShown(), 1);
    // Only the first two and last two week rows can hold days of a neighbouring month; the
    // thresholds 20 and 15 tell them apart from this month's days in the same rows.
    if (woche < 2 && tag > 20) monat = monat.addMonths(-1);
    else if (woche >= 4 && tag < 15) monat = monat.addMonths(1);
    return QDate(monat.year(), monat.month(), tag);
}

// A date as the program writes it in words.
QString datumInWorten(const QDate& tag)
{
    const QLocale sprache;
    LocaleService* dienst = services().locale;
    // Without a locale service, the default locale's own long date format is used instead of the
    // program's.
    return sprache.toString(tag, dienst ? dienst->longDateFormat() : sprache.dateFormat(QLocale::LongFormat));
}

// A cell of the table, or a place of one of its hidden headers (row or column -1), which the
// toolkit counts among the table's children.
class DayAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Holds no data of its own: text, state and geometry are looked up in the view by row and
    // column on every call.
    DayAccessible(QAbstractItemView* tage, int row, int column) : m_tage(tage), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        // Only upper bounds are tested, so header places with row or column -1 pass as valid while
        // the view and model exist.
        return m_tage && m_tage->model() && m_row < m_tage->model()->rowCount()
            && m_column < m_tage->model()->columnCount();
    }
    // There is no QObject behind a cell; it lives only as a registered accessible interface.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_tage); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override
    {
        if (!kopf()) return QAccessible::Cell;
        // A row of -1 with a real column is a column header, a column of -1 with a real row is a
        // row header, and -1 for both is the corner.
        return m_row >= 0 ? QAccessible::RowHeader : m_column >= 0 ? QAccessible::ColumnHeader : QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the Name is answered; header places and cells whose view is gone stay nameless.
        if (t != QAccessible::Name || !isValid() || kopf()) return {};
        // If the view is not inside a `Calendar`, no date can be worked out and the cell's own
        // text is read.
        const auto* kalender = dynamic_cast<const Calendar*>(m_tage->parentWidget());
        const QDate tag = kalender ? tagDerZelle(*kalender, zelle()) : QDate();
        return tag.isValid() ? datumInWorten(tag) : zelle().data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid() || kopf()) return {};
        const QRect r = m_tage->visualRect(zelle());
        // `visualRect` is in viewport coordinates, but accessibility rectangles are in screen
        // coordinates, so the viewport's global origin is added.
        return r.translated(m_tage->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        if (kopf()) {
            // Header places are reported invisible and nothing else, because the calendar hides
            // its real headers.
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        // A cell is focused only while the view itself has focus and its current index is this
        // cell.
        s.focused = m_tage->hasFocus() && m_tage->currentIndex() == zelle();
        // A cell scrolled out or in a hidden row has an empty visual rectangle and counts as
        // invisible.
        s.invisible = !m_tage->isVisible() || m_tage->visualRect(zelle()).isEmpty();
        s.disabled = !(zelle().flags() & Qt::ItemIsEnabled);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Header places expose no table-cell interface, so tools only ever see real cells as
        // cells.
        return t == QAccessible::TableCellInterface && !kopf() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                               : nullptr;
    }
    bool isSelected() const override
    {
        return isValid() && !kopf() && m_tage->selectionModel() && m_tage->selectionModel()->isSelected(zelle());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool kopf() const { return m_row < 0 || m_column < 0; }
    QModelIndex zelle() const { return m_tage->model()->index(m_row, m_column); }

    // A QPointer, so a cell that outlives its view turns invalid instead of reaching a deleted
    // widget.
    QPointer<QAbstractItemView> m_tage;
    const int m_row;
    const int m_column;
};

// Children are numbered as the table view numbers them in its notices: its headers, though
// hidden, take the first row and the first column of every row, the cells follow row by row.
class DayTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DayTableAccessible(QAbstractItemView* tage) : QAccessibleWidget(tage, QAccessible::Table) {}
    ~DayTableAccessible() override { dropCells(); }

    // One extra row and column for the header places: a 6×7 model gives 7 × 8 = 56 children.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // This inverts `indexOf`. With 7 columns, index 9 gives row 9 / 8 − 1 = 0 and column 9 % 8
        // − 1 = 0, and index 0 gives the corner (−1, −1).
        return place(index / (columnCount() + 1) - 1, index % (columnCount() + 1) - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* day = dynamic_cast<const DayAccessible*>(child);
        // Only cells created for this table and still in range get an index; any other interface
        // gets -1.
        return day && day->isValid() && day->parent() == this ? indexOf(day->rowIndex(), day->columnIndex()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The toolkit passes screen coordinates; they become viewport coordinates before the
        // view's hit test.
        const QModelIndex zelle = tage()->indexAt(tage()->viewport()->mapFromGlobal(QPoint(x, y)));
        return zelle.isValid() ? cellAt(zelle.row(), zelle.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = tage()->currentIndex();
        return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Header places are reachable only by child index, never as cells.
        return row < 0 || column < 0 ? nullptr : place(row, column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return tage()->model() ? tage()->model()->columnCount() : 0; }
    int rowCount() const override { return tage()->model() ? tage()->model()->rowCount() : 0; }

    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        if (!tage()->selectionModel()) return out;
        for (const QModelIndex& zelle : tage()->selectionModel()->selectedIndexes())
            if (QAccessibleInterface* cell = cellAt(zelle.row(), zelle.column())) out << cell;
        return out;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells read their day afresh; only rows or columns coming or going move them.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) dropCells();
    }

private:
    QAbstractItemView* tage() const { return static_cast<QAbstractItemView*>(widget()); }
    // For example, with 7 columns, cell (2, 3) is (2 + 1) × 8 + 3 + 1 = 28.
    int indexOf(int row, int column) const { return (row + 1) * (columnCount() + 1) + column + 1; }
    // A cell, or with row or column -1 a header's place.
    QAccessibleInterface* place(int row, int column) const
    {
        // Row or column -1 is allowed so that header places can be built.
        if (row < -1 || column < -1 || row >= rowCount() || column >= columnCount()) return nullptr;
        const int index = indexOf(row, column);
        // A cell is created and registered only on its first request. Registering gives
        // QAccessible ownership, and the table keeps only the id, so later requests return the
        // same interface.
        if (!m_cells.contains(index))
            m_cells.insert(index, QAccessible::registerAccessibleInterface(new DayAccessible(tage(), row, column)));
        return QAccessible::accessibleInterface(m_cells.value(index));
    }
    void dropCells()
    {
        // Registered cells are deleted through QAccessible because it owns them; this runs on
        // model changes and on destruction.
        for (const QAccessible::Id id : std::as_const(m_cells)) QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Maps the child index of `indexOf` to a registered id. It is mutable because const getters
    // fill it lazily.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface* dayTableAccessible(const QString&, QObject* object)
{
    auto* tage = qobject_cast<QAbstractItemView*>(object);
    const auto* kalender = tage ? dynamic_cast<const Calendar*>(tage->parentWidget()) : nullptr;
    // For any other object nullptr is returned, so the toolkit builds its usual interface.
    return kalender && kalender->focusProxy() == tage ? new DayTableAccessible(tage) : nullptr;
}

} // namespace

void nameDaysByDate(Calendar& kalender)
{
    // The comma expression lets a function-local static install the factory exactly once, however
    // many calendars are set up.
    static const bool factoryInstalled = (QAccessible::installFactory(dayTableAccessible), true);
    Q_UNUSED(factoryInstalled);
    if (!QAccessible::isActive()) return; // built when a reader first asks
    // A reader listening while the toolkit built the calendar got the plain table, which is not a
    // Calendar's yet; it goes, and the next question builds this one.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(kalender.focusProxy());
    // Dropping a cached plain interface makes the toolkit ask the factory again on the next query.
    if (iface && !dynamic_cast<DayTableAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace platform
