/*
 * Keeps the grid's cells in one row-major vector (row r, column c at r*cols+c), with one mark byte
 * per row, an alignment per column and an optional row source whose cells are made only when first
 * needed, tracked by a 64-bit mask of pending columns per row. The counts the view sees
 * (m_publishedRows/m_publishedCols) are kept apart from the real ones, so that while frozen every
 * edit changes only the store and sets m_dirty. unfreeze() then brings the view up to date with
 * one reset, or with a row insert or remove and a single dataChanged. Sorting, marking and
 * clearing go through rowsChanged/cellChanged, which hold back signals in the same way.
 */
#include "platform/flex_grid_model.h"

#include "platform/flex_grid_sort.h"
#include "platform/twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QPointF>

#include <algorithm>

namespace platform {

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Reports the published count, so while frozen the view keeps the size it had when it was last
// told.
int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_publishedRows; }

int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_publishedCols; }

// Maps an alignment code to Qt flags: code / 3 picks the horizontal part and code % 3 the vertical
// part. For example, 7 gives AlignRight|AlignVCenter, and 9 (general) gives right only when
// numericText is set.
Qt::Alignment FlexGridModel::qtAlignment(int code, bool numericText)
{
    Qt::Alignment h;
    switch (code) {
    case 0:
    case 1:
    case 2: h = Qt::AlignLeft; break;
    case 3:
    case 4:
    case 5: h = Qt::AlignHCenter; break;
    case 6:
    case 7:
    case 8: h = Qt::AlignRight; break;
    default: h = numericText ? Qt::AlignRight : Qt::AlignLeft; break;
    }
    Qt::Alignment v = Qt::AlignVCenter;
    if (code == 0 || code == 3 || code == 6) v = Qt::AlignTop;
    else if (code == 2 || code == 5 || code == 8) v = Qt::AlignBottom;
    return h | v;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    // Indexes outside the store read as empty, which covers a view still holding published counts
    // larger than the store.
    if (!index.isValid() || !contains(index.row(), index.column())) return QVariant();
    const Cell& c = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return c.text;
    case Qt::ForegroundRole: return bgrToQColor(c.foreColor);
    case Qt::FontRole:
        if (c.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    case Qt::TextAlignmentRole: {
        const int code = alignmentAt(index.row(), index.column());
        double ignored;
        // General alignment is decided per cell: text that flexParseNumber accepts goes right, any
        // other text goes left.
        const bool numeric = code == generalAlignment && flexParseNumber(c.text, &ignored);
        return QVariant::fromValue(qtAlignment(code, numeric));
    }
    case Qt::BackgroundRole:
        // Only the background of a marked row changes here; a mark back colour of -1 or below
        // falls back to the application palette's highlight.
        if (m_marked[size_t(index.row())])
            return m_markBack >= 0 ? bgrToQColor(m_markBack) : QGuiApplication::palette().color(QPalette::Highlight);
        return QVariant();
    case BarRole:
        // The bar travels as a QPointF: x is the percent and y is the BGR colour. A bar of 0
        // percent is not drawn at all.
        if (c.barPercent > 0) return QPointF(c.barPercent, c.barColor);
        return QVariant();
    default: return QVariant();
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header exists only with a fixed row and simply re-reads row 0's cells, so the view's
    // hidden model row 0 and the header show the same data.
    if (orientation != Qt::Horizontal || m_fixedRows < 1 || !contains(0, section)) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole: return data(createIndex(0, section), role);
    default: return QVariant();
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void FlexGridModel::setRows(int rows)
{
    // Row count is never below the fixed rows. The row-major layout lets rows be appended or cut
    // at the end of m_cells without moving any cell.
    rows = std::max(rows, m_fixedRows);
    if (rows == m_rows) return;
    const bool publish = !m_frozen;
    if (publish) {
        if (rows > m_rows) beginInsertRows(QModelIndex(), m_rows, rows - 1);
        else beginRemoveRows(QModelIndex(), rows, m_rows - 1);
    }
    const bool growing = rows > m_rows;
    m_cells.resize(size_t(rows) * size_t(m_cols));
    m_marked.resize(size_t(rows), 0);
    // The pending arrays are grown only while a row source is active; the new rows get no pending
    // columns and source row -1.
    if (!m_pendingCols.empty()) {
        m_pendingCols.resize(size_t(rows), 0);
        m_sourceRow.resize(size_t(rows), -1);
    }
    m_rows = rows;
    if (publish) {
        m_publishedRows = rows;
        if (growing) endInsertRows();
        else endRemoveRows();
    }
}

void FlexGridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == m_cols) return;
    // Pending cells are made first because changing the row stride moves every cell and the
    // pending masks are indexed by the old columns.
    makeAllCells();
    const bool publish = !m_frozen;
    const bool growing = cols > m_cols;
    if (publish) {
        if (growing) beginInsertColumns(QModelIndex(), m_cols, cols - 1);
        else beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
    }
    std::vector<Cell> cells(size_t(m_rows) * size_t(cols));
    const int keep = std::min(cols, m_cols);
    // Each row is copied to its new stride. Going from 3 columns to 2, cell (1,1) moves from index
    // 4 to index 3, and column 2 is dropped.
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < keep; ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] = std::move(m_cells[size_t(r) * size_t(m_cols) + size_t(c)]);
    m_cells.swap(cells);
    // New columns start with general alignment.
    m_colAlignment.resize(size_t(cols), qint8(generalAlignment));
    m_cols = cols;
    if (publish) {
        m_publishedCols = cols;
        if (growing) endInsertColumns();
        else endRemoveColumns();
    }
}

void FlexGridModel::setFixedRows(int fixedRows)
{
    fixedRows = std::clamp(fixedRows, 0, 1);
    if (fixedRows == m_fixedRows) return;
    m_fixedRows = fixedRows;
    // Turning the header row on in an empty grid adds that row.
    if (m_rows < fixedRows) setRows(fixedRows);
    if (!m_frozen && m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

FlexGridModel::Cell* FlexGridModel::mutableCell(int row, int col)
{
    // A write to a cell not made yet changes the made cell, as it would have changed the written one.
    return contains(row, col) ? const_cast<Cell*>(&cell(row, col)) : nullptr;
}

void FlexGridModel::setRowSource(int first, int count, std::shared_ptr<const FlexGridRowSource> source)
{
    // Any earlier source is completed before it is replaced, because m_source holds only one
    // source at a time.
    makeAllCells();
    const int from = std::max(first, 0);
    // The range is clipped to the grid; grid row r reads the source's row r - first, even when
    // first is negative.
    const int to = std::min(first + count, m_rows); // exclusive
    if (!source || from >= to) return;
    if (m_cols > 64) { // more columns than bits: made at once
        for (int r = from; r < to; ++r)
            for (int c = 0; c < m_cols; ++c)
                source->makeCell(r - first, c, m_cells[size_t(r) * size_t(m_cols) + size_t(c)]);
    } else {
        m_source = std::move(source);
        m_pendingCols.assign(size_t(m_rows), 0);
        m_sourceRow.assign(size_t(m_rows), -1);
        // One bit per column, e.g. 3 columns give mask 7. The case of exactly 64 columns is
        // handled apart, since shifting 1 by 64 is not defined.
        const quint64 allCols = m_cols == 64 ? ~quint64(0) : (quint64(1) << m_cols) - 1;
        for (int r = from; r < to; ++r) {
            m_pendingCols[size_t(r)] = allCols;
            m_sourceRow[size_t(r)] = r - first;
        }
    }
    // Only rows in the range are reported; they will be made as they are read.
    rowsChanged(from, to - 1);
}

void FlexGridModel::makeCell(int row, int col) const
{
    // The bit is cleared before the cell is made, so a cell is not built twice from the source.
    m_pendingCols[size_t(row)] &= ~(quint64(1) << col);
    m_source->makeCell(m_sourceRow[size_t(row)], col, m_cells[size_t(row) * size_t(m_cols) + size_t(col)]);
}

void FlexGridModel::makeAllCells()
{
    for (size_t r = 0; r < m_pendingCols.size(); ++r)
        for (int c = 0; m_pendingCols[r] != 0; ++c)
            if (m_pendingCols[r] >> c & 1) makeCell(int(r), c);
    m_pendingCols.clear();
    m_sourceRow.clear();
    m_source.reset();
}

void FlexGridModel::cellChanged(int row, int col, int role)
{
    // While frozen, only m_dirty is set; unfreeze reports the whole grid in one signal.
    if (m_frozen) {
        m_dirty = true;
        return;
    }
    const QModelIndex i = createIndex(row, col);
    emit dataChanged(i, i, {role});
    // A cell in the fixed row is also a header section, so the header is told as well.
    if (row == 0 && m_fixedRows > 0) emit headerDataChanged(Qt::Horizontal, col, col);
}

void FlexGridModel::rowsChanged(int first, int last)
{
    // An empty range, including the (m_rows, -1) one from markOnly, or a grid with no columns
    // sends nothing.
    if (first > last || m_cols == 0) return;
    if (m_frozen) {
        m_dirty = true;
        return;
    }
    emit dataChanged(createIndex(first, 0), createIndex(last, m_cols - 1));
}

void FlexGridModel::setText(int row, int col, const QString& text)
{
    if (Cell* c = mutableCell(row, col)) {
        c->text = text;
        cellChanged(row, col, Qt::DisplayRole);
    }
}

void FlexGridModel::setForeColor(int row, int col, int bgr)
{
    if (Cell* c = mutableCell(row, col)) {
        c->foreColor = bgr;
        cellChanged(row, col, Qt::ForegroundRole);
    }
}

void FlexGridModel::setBold(int row, int col, bool bold)
{
    if (Cell* c = mutableCell(row, col)) {
        c->bold = bold;
        cellChanged(row, col, Qt::FontRole);
    }
}

void FlexGridModel::setAlignment(int row, int col, int alignment)
{
    if (Cell* c = mutableCell(row, col)) {
        // Codes are clamped into 0..generalAlignment; a negative own alignment only comes from a
        // cell not yet set, which then reads its column's.
        c->alignment = qint8(std::clamp(alignment, 0, int(generalAlignment)));
        cellChanged(row, col, Qt::TextAlignmentRole);
    }
}

void FlexGridModel::setBar(int row, int col, float percent, int bgr)
{
    if (Cell* c = mutableCell(row, col)) {
        c->barPercent = std::clamp(percent, 0.0f, 100.0f);
        c->barColor = bgr;
        cellChanged(row, col, BarRole);
    }
}

// Pending source cells are dropped without being made, since every cell becomes empty anyway.
void FlexGridModel::clearCells()
{
    m_pendingCols.clear();
    m_sourceRow.clear();
    m_source.reset();
    std::fill(m_cells.begin(), m_cells.end(), Cell());
    const bool hadMarks = std::find(m_marked.begin(), m_marked.end(), 1) != m_marked.end();
    std::fill(m_marked.begin(), m_marked.end(), 0);
    rowsChanged(0, m_rows - 1);
    if (!m_frozen && m_fixedRows > 0 && m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    // marksChanged is emitted only when some row was marked before.
    if (hadMarks) emit marksChanged();
}

void FlexGridModel::setMarked(int row, bool marked)
{
    // Rows outside the grid and rows already in the wanted state change nothing and emit nothing.
    if (row < 0 || row >= m_rows || bool(m_marked[size_t(row)]) == marked) return;
    m_marked[size_t(row)] = marked ? 1 : 0;
    rowsChanged(row, row);
    emit marksChanged();
}

// Marks exactly first..last and unmarks every other row, then reports one span covering the
// changed rows. With row 2 marked, markOnly(4,5) changes rows 2, 4 and 5 and reports 2..5.
void FlexGridModel::markOnly(int first, int last)
{
    if (first > last) std::swap(first, last);
    int changedFirst = m_rows, changedLast = -1;
    for (int r = 0; r < m_rows; ++r) {
        const unsigned char want = (r >= first && r <= last) ? 1 : 0;
        if (m_marked[size_t(r)] != want) {
            m_marked[size_t(r)] = want;
            changedFirst = std::min(changedFirst, r);
            changedLast = r;
        }
    }
    rowsChanged(changedFirst, changedLast);
    if (changedLast >= 0) emit marksChanged();
}

int FlexGridModel::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlignment[size_t(col)] : generalAlignment;
}

void FlexGridModel::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols) return;
    m_colAlignment[size_t(col)] = qint8(std::clamp(alignment, 0, int(generalAlignment)));
    rowsChanged(0, m_rows - 1);
}

int FlexGridModel::alignmentAt(int row, int col) const
{
    if (!contains(row, col)) return generalAlignment;
    const int own = cell(row, col).alignment;
    // A negative own alignment means the cell has none, so the column's alignment is used.
    return own >= 0 ? own : colAlignment(col);
}

void FlexGridModel::sortRows(int first, int keyFirst, int keyLast, int code)
{
    first = std::max(first, 0);
    if (keyFirst > keyLast) std::swap(keyFirst, keyLast);
    keyFirst = std::max(keyFirst, 0);
    keyLast = std::min(keyLast, m_cols - 1);
    const int count = m_rows - first;
    if (count < 2 || keyFirst > keyLast) return;
    // order[i] is the old offset, from first, of the row that goes to offset i. If the order is
    // the identity, nothing moves and no layout signal is sent.
    const std::vector<int> order = flexSortOrder(
        count, keyLast - keyFirst + 1, [&](int r, int k) { return QStringView(cell(first + r, keyFirst + k).text); },
        code);
    bool moved = false;
    for (int i = 0; i < count && !moved; ++i) moved = order[size_t(i)] != i;
    if (!moved) return;

    const bool publish = !m_frozen;
    if (publish) emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    std::vector<Cell> cells(size_t(count) * size_t(m_cols));
    std::vector<unsigned char> marks(static_cast<size_t>(count));
    std::vector<int> newRowOf(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int from = order[size_t(i)];
        // newRowOf inverts order. For example, order {2,0,1} gives newRowOf {1,2,0}, which is used
        // below to move persistent indexes.
        newRowOf[size_t(from)] = i;
        marks[size_t(i)] = m_marked[size_t(first + from)];
        Cell* src = &m_cells[size_t(first + from) * size_t(m_cols)];
        std::move(src, src + m_cols, cells.begin() + ptrdiff_t(size_t(i) * size_t(m_cols)));
    }
    std::move(cells.begin(), cells.end(), m_cells.begin() + ptrdiff_t(size_t(first) * size_t(m_cols)));
    std::copy(marks.begin(), marks.end(), m_marked.begin() + first);
    // Pending masks and source rows move with their rows, so cells made later still come from the
    // row they belonged to.
    if (!m_pendingCols.empty()) {
        std::vector<quint64> pending(static_cast<size_t>(count));
        std::vector<int> sourceRows(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            pending[size_t(i)] = m_pendingCols[size_t(first + order[size_t(i)])];
            sourceRows[size_t(i)] = m_sourceRow[size_t(first + order[size_t(i)])];
        }
        std::copy(pending.begin(), pending.end(), m_pendingCols.begin() + first);
        std::copy(sourceRows.begin(), sourceRows.end(), m_sourceRow.begin() + first);
    }

    if (publish) {
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from) {
            // Rows above first, such as the header, keep their index.
            const int r = i.row() >= first ? first + newRowOf[size_t(i.row() - first)] : i.row();
            to.append(createIndex(r, i.column()));
        }
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else {
        m_dirty = true;
    }
    // Marks that moved with their rows count as a change of marks, even though the set of marked
    // rows keeps its size.
    if (std::find(marks.begin(), marks.end(), 1) != marks.end()) emit marksChanged();
}

void FlexGridModel::setMarkColors(int backBgr, int foreBgr)
{
    m_markBack = backBgr;
    m_markFore = foreBgr;
    // Every row is reported, since marked rows may lie anywhere.
    rowsChanged(0, m_rows - 1);
}

void FlexGridModel::freeze() { m_frozen = true; }

void FlexGridModel::unfreeze()
{
    if (!m_frozen) return;
    m_frozen = false;
    // A change in column count cannot be told as row moves, so it takes a full reset, which also
    // covers rows and dirty cells.
    if (m_publishedCols != m_cols) {
        beginResetModel();
        m_publishedRows = m_rows;
        m_publishedCols = m_cols;
        m_dirty = false;
        endResetModel();
        return;
    }
    // Rows are added or removed only for the difference from the published count. For example,
    // published 10 rows with 12 now gives an insert of rows 10..11.
    if (m_rows > m_publishedRows) {
        beginInsertRows(QModelIndex(), m_publishedRows, m_rows - 1);
        m_publishedRows = m_rows;
        endInsertRows();
    } else if (m_rows < m_publishedRows) {
        beginRemoveRows(QModelIndex(), m_rows, m_publishedRows - 1);
        m_publishedRows = m_rows;
        endRemoveRows();
    }
    if (m_dirty) {
        m_dirty = false;
        if (m_rows > 0 && m_cols > 0) {
            emit dataChanged(createIndex(0, 0), createIndex(m_rows - 1, m_cols - 1));
            if (m_fixedRows > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        }
    }
}

} // namespace platform
