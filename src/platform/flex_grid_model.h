#pragma once
// Cell store of the grid control: one flat vector of plain cells (no object per
// cell), a marked flag per row, alignments per column. Row and column indexes
// are grid indexes: with one fixed row, model row 0 is the header row.
//
// While frozen (the grid hidden or its painting suspended) writes change only
// the store: rowCount()/columnCount() keep the figures last published and no
// signal is sent per cell. unfreeze() publishes everything with a few signals.
//
// Rows can come from a row source instead of cell writes: each of their cells is
// made when it is first read (painted, read by the program, sorted, printed), so
// a grid of thousands of rows is filled without making cells nobody looks at.

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

class FlexGridRowSource;

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Alignment codes callers use; generalAlignment leaves numbers right and texts left.
    static constexpr int generalAlignment = 9;
    // Extra role: bar of a cell as QPointF(percent, BGR colour); invalid without a bar.
    static constexpr int BarRole = Qt::UserRole + 1;

    struct Cell {
        QString text;
        int foreColor = 0;    // BGR
        int barColor = 0;     // BGR
        float barPercent = 0; // 0: no bar
        qint8 alignment = -1; // -1: the column's alignment
        bool bold = false;
    };

    explicit FlexGridModel(QObject* parent = nullptr);

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dimensions of the store (not the published ones while frozen).
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);
    // 0 or 1; with 1, row 0 also serves as the horizontal header.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixedRows);

    bool contains(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    // Valid only for contains(row, col). A cell of a source's row is made here when first read.
    const Cell& cell(int row, int col) const
    {
        if (!m_pendingCols.empty() && (m_pendingCols[size_t(row)] >> col & 1)) makeCell(row, col);
        return m_cells[size_t(row) * size_t(m_cols) + size_t(col)];
    }

    // Rows first..first+count-1 (those that exist) take their cells from source rows
    // 0..count-1 when they are read, as if written then: the source writes text and
    // whatever colour or bold it gives; every other property is the cell's own.
    // An earlier source's rows are made at once.
    void setRowSource(int first, int count, std::shared_ptr<const FlexGridRowSource> source);

    // Writes; out of range they do nothing.
    void setText(int row, int col, const QString& text);
    void setForeColor(int row, int col, int bgr);
    void setBold(int row, int col, bool bold);
    void setAlignment(int row, int col, int alignment);
    void setBar(int row, int col, float percent, int bgr);
    // Empties every cell and clears every mark; dimensions stay.
    void clearCells();

    bool isMarked(int row) const { return row >= 0 && row < m_rows && m_marked[size_t(row)]; }
    void setMarked(int row, bool marked);
    // Sets the flags of rows first..last to marked, the others to cleared.
    void markOnly(int first, int last);

    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Effective alignment code of a cell (its own, else the column's).
    int alignmentAt(int row, int col) const;

    // Stable sort of rows first..rows()-1 by key columns keyFirst..keyLast with a
    // sort code; cells and marks move with their rows.
    void sortRows(int first, int keyFirst, int keyLast, int code);

    // Display colours of marked rows (BGR; -1: the palette's highlight colours).
    void setMarkColors(int backBgr, int foreBgr);
    int markBackColor() const { return m_markBack; }
    int markForeColor() const { return m_markFore; }

    bool isFrozen() const { return m_frozen; }
    void freeze();
    // Publishes the store: row/column inserts or removes, then one dataChanged.
    void unfreeze();

    static Qt::Alignment qtAlignment(int code, bool numericText);

signals:
    // Rows were marked or unmarked, or marks moved with their rows (also while frozen).
    void marksChanged();

private:
    void makeCell(int row, int col) const;
    void makeAllCells();
    void cellChanged(int row, int col, int role);
    void rowsChanged(int first, int last);
    Cell* mutableCell(int row, int col);

    mutable std::vector<Cell> m_cells; // cells of a source's rows are made on first read
    std::vector<unsigned char> m_marked;
    // With a source: per row its source row (-1: none) and the columns not made yet (bit per column).
    std::shared_ptr<const FlexGridRowSource> m_source;
    std::vector<int> m_sourceRow;
    mutable std::vector<quint64> m_pendingCols;
    std::vector<qint8> m_colAlignment;
    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_publishedRows = 0;
    int m_publishedCols = 0;
    int m_markBack = -1;
    int m_markFore = -1;
    bool m_frozen = false;
    bool m_dirty = false;
};

// Rows of a grid whose cells are made when they are first read.
class FlexGridRowSource {
public:
    virtual ~FlexGridRowSource() = default;
    // Writes cell `col` of source row `index`: its text and any colour or bold it has.
    virtual void makeCell(int index, int col, FlexGridModel::Cell& cell) const = 0;
};

} // namespace platform
