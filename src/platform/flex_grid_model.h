#pragma once
// Cell store of the grid control: one flat vector of plain cells (no object per
// cell), a marked flag per row, alignments per column. Row and column indexes
// are grid indexes: with one fixed row, model row 0 is the header row.
//
// While frozen (the grid hidden or its painting suspended) writes change only
// the store: rowCount()/columnCount() keep the figures last published and no
// signal is sent per cell. unfreeze() publishes everything with a few signals.

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace platform {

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
    // Valid only for contains(row, col).
    const Cell& cell(int row, int col) const { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }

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

private:
    void cellChanged(int row, int col, int role);
    void rowsChanged(int first, int last);
    Cell* mutableCell(int row, int col);

    std::vector<Cell> m_cells;
    std::vector<unsigned char> m_marked;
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

} // namespace platform
