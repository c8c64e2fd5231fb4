#pragma once
// The grid control: rows and columns of strings with per-cell colour, bold,
// alignment and bar, a current cell, a marked flag per row, column widths in
// twips, sorting by sort codes and the events window code reacts to.
//
// Indexes are grid indexes throughout: with FixedRows 1, row 0 is the header
// row and the first data row is 1. The model keeps exactly these indexes; the
// view hides model row 0 and shows its cells as the horizontal header, so the
// header stays in place while the rows scroll.
//
// Hidden (setVisible(false)) or with painting suspended (setRedraw(false)) the
// grid only writes its store: no repaint and no model signal per cell. Showing
// it again or resuming painting publishes all changes at once.
//
// Mouse marking: a left press on a data row marks that row alone, Ctrl+press
// toggles the row's mark, Shift+press marks the range from the last plainly
// pressed row (Ctrl+Shift adds that range); dragging with the left button
// extends the range. Arrow, page and Home/End keys move the current row and
// mark it alone (with Shift: extend the range). The right button marks nothing.
// A press always makes the pressed cell current before MouseDown runs; a press
// on the header makes row 0 and the pressed column current. SelChange follows
// every such marking, once the marks are set.
//
// The context-menu key and Shift+F10 press the right button on the current
// cell (brought into view): MouseDown and MouseUp with button 2 at its middle,
// so a window that opens its menu on a right click opens it there.
//
// Screen readers are told the marks as the selection of the rows' cells, and the
// cell the keyboard stands on when the grid gets the focus.

#include "platform/flex_grid_model.h"

#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

namespace platform {

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Default width of a column in twips; a width of -1 also shows this width.
    static constexpr int defaultColWidth = 960;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Dimensions. Rows include the fixed header row; rows added are empty,
    // rows dropped take their marks with them. Rows never go below FixedRows.
    int Rows() const { return m_model->rows(); }
    void setRows(int rows);
    int Cols() const { return m_model->cols(); }
    void setCols(int cols);
    int FixedRows() const { return m_model->fixedRows(); }
    void setFixedRows(int fixedRows); // 0 or 1
    int FixedCols() const { return 0; }
    void setFixedCols(int) {} // no fixed columns are supported
    // Empties every cell (texts, colours, bold, alignment, bars) and clears all
    // marks; dimensions, widths and column alignments stay.
    void Clear();

    // Current cell. Setting Row/Col also resets RowSel/ColSel to it; RowColChange
    // runs when the current cell changed. Indexes are not clamped: cell
    // operations on a cell outside the grid read "" / 0 and write nothing.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row) { m_rowSel = row; }
    int ColSel() const { return m_colSel; }
    void setColSel(int col) { m_colSel = col; }

    // First visible row below the fixed row. Set values are clamped into
    // FixedRows..Rows-1, and while the grid is shown also to the last top row
    // its height allows; user scrolling changes it.
    int TopRow() const;
    void setTopRow(int row);
    // The grid's last row, Rows-1 (-1 for an empty grid): the reference row the
    // summary takes when no row is marked; it is never beyond the row count.
    int BottomRow() const { return Rows() - 1; }

    // Current cell.
    QString Text() const;
    void setText(const QString& text);
    int CellForeColor() const; // BGR, 0 by default
    void setCellForeColor(int bgr);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // Alignment codes: 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top,
    // 4 centre-centre, 5 centre-bottom, 6 right-top, 7 right-centre,
    // 8 right-bottom, 9 general (numbers right, texts left). A cell without its
    // own alignment reads its column's.
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    // Horizontal bar drawn behind the text: percent of the cell's width, BGR colour.
    double CellBarPercent() const;
    int CellBarColor() const;
    void setCellBar(double percent, int bgr);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    int ColAlignment(int col) const { return m_model->colAlignment(col); }
    void setColAlignment(int col, int alignment) { m_model->setColAlignment(col, alignment); }
    // Widths in twips, read back exactly as set (or as dragged by the user, in
    // whole pixels). 0 or below hides the column; -1 shows the default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);

    // Header texts separated by "|", written into row 0 from column 0 on. A
    // leading "<", "^" or ">" sets the column's alignment (left, centre, right)
    // and is dropped. Adds columns when there are more texts than columns.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString& format);

    bool RowIsMarked(int row) const { return m_model->isMarked(row); }
    void setRowMarked(int row, bool marked) { m_model->setMarked(row, marked); }

    // Sorts rows FixedRows..Rows-1 by the key columns Col..ColSel (either order)
    // with a FlexSortCode (3/4 numeric, 7/8 text on Windows-1252 bytes); stable.
    // Cells, colours and marks move with their rows; Row and Col stay.
    void setSort(int code);

    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    bool Visible() const { return !m_hidden; }
    void setVisible(bool visible) override;

    // Font of the whole grid. A size above 9 points is the large table font:
    // rows 285 twips high under a 270-twip header; else 240 under 225.
    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const;
    void setFontSize(double points);
    int RowHeight() const { return m_rowHeightTwips; }
    // Every row, the header row included, this many twips high (until the font changes).
    void setRowHeight(int twips);
    int HeaderHeight() const { return m_headerHeightTwips; }

    // Colours of marked rows (BGR; -1: the palette's highlight colours). A
    // marked cell keeps a fore colour other than black.
    int BackColorSel() const { return m_model->markBackColor(); }
    void setBackColorSel(int bgr) { m_model->setMarkColors(bgr, m_model->markForeColor()); }
    int ForeColorSel() const { return m_model->markForeColor(); }
    void setForeColorSel(int bgr) { m_model->setMarkColors(m_model->markBackColor(), bgr); }

    // Outer size and position in twips.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;
    void setWidth(int twips);
    void setHeight(int twips);
    void setLeft(int twips);
    void setTop(int twips);
    void Move(int left, int top, int width, int height);

    FlexGridModel* gridModel() const { return m_model; }

    // Events. Buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt;
    // x and y in twips from the grid's top-left corner. A KeyDown handler that
    // sets the key code to 0 stops the grid's own handling of the key.
    // UserResized gets row -1 and the column whose border the user dragged.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // The keyboard left the grid, however (another control, a menu, another window): a key let go
    // after this raises no KeyUp here.
    std::function<void()> KeyboardLost;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void()> RowColChange;
    // The user's keys or mouse marked rows (after the marks changed).
    std::function<void()> SelChange;
    std::function<void(int row, int col)> UserResized;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool frozen() const { return m_model->isFrozen(); }
    void moveCurrent(int row, int col);
    void scheduleCurrentSync();
    void syncCurrentIndex();
    void scheduleSelectionSync();
    void syncSelection();
    void publish();
    void restoreViewState();
    void applyColWidth(int col);
    void applyTopRow();
    int clampTop(int row) const;
    void markGesture(int row, Qt::KeyboardModifiers modifiers);
    void navigate(int keyCode, int shift);
    void rightPressOnCurrentCell();
    void ensureRowVisible(int row);
    int visibleRowCount() const;
    bool onHeaderHandle(int x) const;
    void firePress(int button, int shift, const QPoint& gridPos);
    void fireRelease(int button, int shift, const QPoint& gridPos);
    void applyFont();

    FlexGridModel* m_model;
    std::vector<int> m_colWidth; // twips, as set
    static int twipsAsSet(int twips, int pixels);
    int m_leftTwips = 0, m_topTwips = 0, m_widthTwips = 0, m_heightTwips = 0; // as set by Move and its kin
    QString m_formatString;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_topRow = 0;
    int m_anchorRow = -1;
    int m_rowHeightTwips = 240;
    int m_headerHeightTwips = 225;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8;
    int m_pressButton = 0; // button of the press that awaits its release
    bool m_pressWasDouble = false;
    bool m_dragMarking = false;
    bool m_headerPress = false; // the pending press hit the header (not a border)
    bool m_headerResizing = false;
    int m_userResizedCol = -1;
    bool m_applyingWidths = false;
    bool m_hidden = false;
    bool m_redraw = true;
    bool m_currentSyncPending = false;
    bool m_selectionSyncPending = false;
};

} // namespace platform
