/*
 * Shows a grid of cells in the manner of a VB flex grid, built on a table view whose data lives in
 * `FlexGridModel`, with sizes given in twips and events raised through `fire`. A private delegate
 * paints each cell straight from the model's cell store: row marks, percentage bars, bold or
 * coloured text, and a focus frame. Row marking belongs to the model, not to the view's selection.
 * The view's selection and current index are only written to mirror the marks and the current
 * cell, and both updates are queued to the event loop so that bulk changes cost one update. While
 * the grid is hidden or redraw is off, the model stays frozen and the view state is left alone.
 * `publish` unfreezes the model and reapplies hidden row 0, column widths, the current index and
 * the selection. Mouse and key input on the table and on its header is turned into VB button, key
 * and shift codes.
 */
#include "platform/flex_grid.h"

#include "platform/accessible_names.h"
#include "platform/flex_grid_sort.h"
#include "platform/fonts.h"
#include "platform/handler_scope.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Black on light colours, white on dark ones (by perceived brightness).
QColor lesbarAuf(const QColor& grund)
{
    // Weighted brightness on a 0–255 scale. Yellow (255,255,0) gives (76245 + 149685) / 1000 =
    // 225, so black text; navy (0,0,128) gives 14592 / 1000 = 14, so white text.
    const int helligkeit = (299 * grund.red() + 587 * grund.green() + 114 * grund.blue()) / 1000;
    return helligkeit >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// Paints straight from the cell store: marked background, bar, text, focus frame.
class FlexGridDelegate : public QAbstractItemDelegate {
public:
    FlexGridDelegate(FlexGridModel* model, QObject* parent) : QAbstractItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row(), col = index.column();
        // Indexes outside the cell store paint nothing, not even a focus frame.
        if (!m_model->contains(row, col)) return;
        const FlexGridModel::Cell& cell = m_model->cell(row, col);
        const bool marked = m_model->isMarked(row);
        const QRect rect = option.rect;
        QColor markBack;
        if (marked) {
            const int back = m_model->markBackColor();
            // A negative mark colour means none is set, and the palette highlight is used.
            markBack = back >= 0 ? bgrToQColor(back) : option.palette.color(QPalette::Highlight);
            painter->fillRect(rect, markBack);
        }
        if (cell.barPercent > 0) {
            QRect bar = barArea(option, row, col);
            // The bar fills that share of its area's width, rounded: 37.5 % of a 100-pixel area is
            // 38 pixels.
            bar.setWidth(int(std::lround(bar.width() * double(cell.barPercent) / 100.0)));
            painter->fillRect(bar, bgrToQColor(cell.barColor));
        }
        if (!cell.text.isEmpty()) {
            QColor pen = bgrToQColor(cell.foreColor);
            // A fore colour of 0 counts as "no colour of its own" here, so marked text in that
            // colour is recoloured for contrast.
            if (marked && cell.foreColor == 0) {
                const int fore = m_model->markForeColor();
                // Without a colour of its own, marked text is black or white, whichever reads on the mark.
                pen = fore >= 0 ? bgrToQColor(fore) : lesbarAuf(markBack);
            }
            painter->save();
            QFont font = option.font;
            if (cell.bold) font.setBold(true);
            painter->setFont(font);
            painter->setPen(pen);
            // A grid told to wrap (setWordWrap) breaks long texts between words; on one line
            // a text too long for its cell shows where it is cut. Blanks that pad a stored
            // field and a text that fills the cell to its margins are no cut.
            const QRect textRect = rect.adjusted(textMargin, 0, -textMargin, 0);
            const bool wrap = option.features & QStyleOptionViewItem::WrapText;
            const QFontMetrics metrics(font);
            QString text = cell.text;
            if (!wrap) {
                qsizetype ende = text.size();
                while (ende > 0 && text[ende - 1] == QLatin1Char(' ')) --ende;
                const QString gezeigt = text.left(ende);
                // Trailing blanks are dropped before measuring, and the text is checked against
                // the full cell width but elided to the width inside the margins.
                if (metrics.horizontalAdvance(gezeigt) > rect.width())
                    text = metrics.elidedText(gezeigt, Qt::ElideRight, textRect.width());
            }
            painter->drawText(textRect, int(textAlignment(row, col)) | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                              text);
            painter->restore();
        }
        // The grid draws its own dotted focus frame because the delegate does no style-based
        // painting.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1, Qt::DotLine));
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        // The extra 4 pixels leave the two-pixel text margin on each side.
        return QSize(option.fontMetrics.horizontalAdvance(text) + 4, option.fontMetrics.height());
    }

private:
    // The bars of a column share the room their texts leave, beside the texts'
    // side, so an amount is never drawn over its bar and the bars keep scale.
    QRect barArea(const QStyleOptionViewItem& option, int row, int col) const
    {
        // The bar keeps one pixel from the sides and two from the top and bottom of its cell.
        const QRect inner = option.rect.adjusted(1, 2, -1, -2);
        const Qt::Alignment side = textAlignment(row, col) & Qt::AlignHorizontal_Mask;
        if (!(side & (Qt::AlignLeft | Qt::AlignRight))) return inner;
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics plain(option.font), strong(bold);
        int room = 0;
        // Room is measured over every non-fixed row's bar cell in the column, so all bars in it
        // have the same area. For example, the widest such text of 40 pixels gives 40 + 2 + 4 = 46
        // pixels taken from the text's side.
        for (int r = m_model->fixedRows(); r < m_model->rows(); ++r) {
            const FlexGridModel::Cell& c = m_model->cell(r, col);
            if (c.barPercent > 0) room = std::max(room, (c.bold ? strong : plain).horizontalAdvance(c.text));
        }
        room += textMargin + barGap;
        // Right-aligned text gets its room at the right with the bar to its left; left-aligned
        // text gets the opposite. Centred text gets the whole inner rectangle.
        return side & Qt::AlignRight ? inner.adjusted(0, 0, -room, 0) : inner.adjusted(room, 0, 0, 0);
    }

    Qt::Alignment textAlignment(int row, int col) const
    {
        const int code = m_model->alignmentAt(row, col);
        double ignored;
        const bool numeric =
            code == FlexGridModel::generalAlignment && flexParseNumber(m_model->cell(row, col).text, &ignored);
        return FlexGridModel::qtAlignment(code, numeric);
    }

    static constexpr int textMargin = 2; // pixels between a cell's edge and its text
    static constexpr int barGap = 4;     // pixels between a bar and its cell's text

    FlexGridModel* m_model;
};

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    // VB's button values are bits: left 1, right 2, middle 4; any other button gives 0.
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

float toTwips(int pixels) { return float(pixelsToTwips(pixels)); }

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(this))
{
    // The model is created first and owned by the grid, because the delegate and every property go
    // through it.
    setModel(m_model);
    setItemDelegate(new FlexGridDelegate(m_model, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt never selects by itself; row marks live in the model and only `syncSelection` writes the
    // selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A one-pixel frame puts the first row where window code's row formula
    // (fixed 240/285-twip rows below a 225/270-twip header) expects it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    QHeaderView* vertical = verticalHeader();
    vertical->hide();
    vertical->setMinimumSectionSize(0);
    vertical->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* horizontal = horizontalHeader();
    horizontal->setMinimumSectionSize(0);
    horizontal->setDefaultSectionSize(twipsToPixels(defaultColWidth));
    horizontal->setSectionsClickable(false);
    horizontal->setHighlightSections(false);
    horizontal->setSectionsMovable(false);
    horizontal->setStretchLastSection(false);
    horizontal->setSectionResizeMode(QHeaderView::Interactive);
    horizontal->viewport()->installEventFilter(this);
    horizontal->hide();
    connect(horizontal, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // Widths applied by `applyColWidth` set `m_applyingWidths` and are not taken as user
        // resizes. A user drag stores its width in twips and remembers the column for the
        // `UserResized` event.
        if (m_applyingWidths || col < 0 || col >= int(m_colWidth.size())) return;
        m_colWidth[size_t(col)] = pixelsToTwips(size);
        m_userResizedCol = col;
    });

    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int) { m_topRow = clampTop(bar->sliderPosition() + FixedRows()); });
    connect(bar, &QAbstractSlider::rangeChanged, this, [this](int, int maximum) {
        // While frozen or hidden the range can shrink, and the stored top row is kept until
        // `applyTopRow` restores it.
        if (!frozen() && isVisible()) m_topRow = clampTop(std::min(m_topRow, maximum + FixedRows()));
    });

    // Marks changed by code reach a listening screen reader through the queued selection sync.
    connect(m_model, &FlexGridModel::marksChanged, this, [this] { scheduleSelectionSync(); });

    applyFont();
}

FlexGrid::~FlexGrid() = default;

// ---- dimensions -------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    // Row 0 is hidden only when the first rows appear under fixed rows, because the visible header
    // stands in for it.
    const bool hadNoRows = Rows() == 0;
    m_model->setRows(rows);
    const int last = Rows() - 1;
    // An anchor past the new last row is dropped, so shift-marking starts afresh.
    if (m_anchorRow > last) m_anchorRow = -1;
    if (m_rowSel > last) m_rowSel = std::max(last, 0);
    m_topRow = clampTop(m_topRow);
    if (hadNoRows && !frozen() && FixedRows() > 0 && Rows() > 0) setRowHidden(0, true);
    // When the current row falls off the end it moves to the new last row, which raises
    // `RowColChange`.
    if (m_row > last && last >= 0) setRow(last);
}

void FlexGrid::setCols(int cols)
{
    m_model->setCols(cols);
    const size_t old = m_colWidth.size();
    // New columns get the default width; they are applied now only if the view is live, otherwise
    // `publish` applies all widths.
    m_colWidth.resize(size_t(Cols()), defaultColWidth);
    if (!frozen())
        for (size_t c = old; c < m_colWidth.size(); ++c) applyColWidth(int(c));
    if (m_colSel >= Cols()) m_colSel = std::max(Cols() - 1, 0);
    if (m_col >= Cols() && Cols() > 0) setCol(Cols() - 1);
}

void FlexGrid::setFixedRows(int fixedRows)
{
    m_model->setFixedRows(fixedRows);
    horizontalHeader()->setVisible(FixedRows() > 0);
    // The header is shown only when there are fixed rows, and row 0 is hidden under it for the
    // same reason.
    if (!frozen() && Rows() > 0) setRowHidden(0, FixedRows() > 0);
    m_topRow = clampTop(m_topRow);
}

void FlexGrid::Clear() { m_model->clearCells(); }

// ---- current cell -------------------------------------------------------------

void FlexGrid::moveCurrent(int row, int col)
{
    const bool changed = row != m_row || col != m_col;
    // Moving the current cell also collapses the selection range, so `m_rowSel`/`m_colSel` equal
    // the current cell afterwards.
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    // Setting the same cell raises no `RowColChange` and schedules nothing.
    if (!changed) return;
    scheduleCurrentSync();
    fire(RowColChange);
}

void FlexGrid::setRow(int row) { moveCurrent(row, m_col); }

void FlexGrid::setCol(int col) { moveCurrent(m_row, col); }

void FlexGrid::scheduleCurrentSync()
{
    // Handlers walk thousands of rows through the current cell; the view's
    // focus frame follows once, when control returns to the event loop.
    if (frozen() || m_currentSyncPending) return;
    m_currentSyncPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_currentSyncPending = false;
            syncCurrentIndex();
        },
        Qt::QueuedConnection);
}

void FlexGrid::syncCurrentIndex()
{
    // `NoUpdate` moves the focus frame without touching the selection that mirrors the marks.
    if (frozen() || !selectionModel()) return;
    const QModelIndex index = m_model->index(m_row, m_col);
    if (index != currentIndex()) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// ---- marks as the selection screen readers read ---------------------------------------

void FlexGrid::scheduleSelectionSync()
{
    // Only a listening reader needs the selection; it follows the marks once, when control
    // returns to the event loop, however many rows a handler marked.
    if (m_selectionSyncPending || !QAccessible::isActive()) return;
    m_selectionSyncPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_selectionSyncPending = false;
            syncSelection();
        },
        Qt::QueuedConnection);
}

void FlexGrid::syncSelection()
{
    if (frozen() || !selectionModel() || !QAccessible::isActive()) return;
    QItemSelection marked;
    for (int r = 0; r < Rows(); ++r) {
        if (!m_model->isMarked(r)) continue;
        int last = r;
        while (last + 1 < Rows() && m_model->isMarked(last + 1)) ++last;
        marked.select(m_model->index(r, 0), m_model->index(last, Cols() - 1));
        r = last;
    }
    // `ClearAndSelect` replaces the whole selection, so rows no longer marked lose their
    // selection.
    selectionModel()->select(marked, QItemSelectionModel::ClearAndSelect);
}

// ---- cells ----------------------------------------------------------------------

QString FlexGrid::Text() const { return TextMatrix(m_row, m_col); }

void FlexGrid::setText(const QString& text) { m_model->setText(m_row, m_col, text); }

QString FlexGrid::TextMatrix(int row, int col) const
{
    // A cell outside the store reads as an empty string; the cell-property getters below likewise
    // return 0 or false there.
    return m_model->contains(row, col) ? m_model->cell(row, col).text : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) { m_model->setText(row, col, text); }

int FlexGrid::CellForeColor() const
{
    return m_model->contains(m_row, m_col) ? m_model->cell(m_row, m_col).foreColor : 0;
}

void FlexGrid::setCellForeColor(int bgr) { m_model->setForeColor(m_row, m_col, bgr); }

bool FlexGrid::CellFontBold() const { return m_model->contains(m_row, m_col) && m_model->cell(m_row, m_col).bold; }

void FlexGrid::setCellFontBold(bool bold) { m_model->setBold(m_row, m_col, bold); }

int FlexGrid::CellAlignment() const { return m_model->alignmentAt(m_row, m_col); }

void FlexGrid::setCellAlignment(int alignment) { m_model->setAlignment(m_row, m_col, alignment); }

double FlexGrid::CellBarPercent() const
{
    return m_model->contains(m_row, m_col) ? double(m_model->cell(m_row, m_col).barPercent) : 0.0;
}

int FlexGrid::CellBarColor() const
{
    return m_model->contains(m_row, m_col) ? m_model->cell(m_row, m_col).barColor : 0;
}

void FlexGrid::setCellBar(double percent, int bgr) { m_model->setBar(m_row, m_col, float(percent), bgr); }

void FlexGrid::setFormatString(const QString& format)
{
    m_formatString = format;
    // Each `|`-separated part is a header text for the fixed row 0; columns and row 0 are added
    // when missing.
    const QStringList texts = format.split(u'|');
    if (texts.size() > Cols()) setCols(int(texts.size()));
    if (Rows() < 1) setRows(1);
    for (int c = 0; c < int(texts.size()); ++c) {
        QString text = texts.at(c);
        if (!text.isEmpty()) {
            const QChar marker = text.front();
            if (marker == u'<' || marker == u'^' || marker == u'>') {
                // A leading <, ^ or > sets the column alignment to 1, 4 or 7 and is removed from
                // the text: "<Name|>Amount" gives "Name" with alignment 1 and "Amount" with
                // alignment 7.
                setColAlignment(c, marker == u'<' ? 1 : marker == u'^' ? 4 : 7);
                text.remove(0, 1);
            }
        }
        m_model->setText(0, c, text);
    }
}

// Sorts every row below the fixed rows by the columns from the current column to the selection's
// end column, using the given sort code.
void FlexGrid::setSort(int code) { m_model->sortRows(FixedRows(), m_col, m_colSel, code); }

// ---- column widths ----------------------------------------------------------------

int FlexGrid::ColWidth(int col) const { return col >= 0 && col < int(m_colWidth.size()) ? m_colWidth[size_t(col)] : 0; }

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= int(m_colWidth.size())) return;
    m_colWidth[size_t(col)] = twips;
    if (!frozen()) applyColWidth(col);
}

void FlexGrid::applyColWidth(int col)
{
    QHeaderView* header = horizontalHeader();
    // Columns the header does not yet show are skipped; `restoreViewState` applies their widths
    // later.
    if (col >= header->count()) return;
    const int twips = m_colWidth[size_t(col)];
    m_applyingWidths = true;
    // -1 means the default width; 0 or any other negative value hides the column. A positive width
    // is rounded from twips to pixels, so 1500 twips at 15 twips per pixel gives 100 pixels.
    if (twips == -1 || twips > 0) {
        header->setSectionHidden(col, false);
        header->resizeSection(
            col, twips == -1 ? twipsToPixels(defaultColWidth) : int(std::lround(twips / double(twipsPerPixel))));
    } else {
        header->setSectionHidden(col, true);
    }
    m_applyingWidths = false;
}

// ---- top row and scrolling ------------------------------------------------------------

int FlexGrid::clampTop(int row) const { return std::clamp(row, FixedRows(), std::max(FixedRows(), Rows() - 1)); }

int FlexGrid::TopRow() const { return clampTop(m_topRow); }

void FlexGrid::setTopRow(int row)
{
    m_topRow = clampTop(row);
    applyTopRow();
}

void FlexGrid::applyTopRow()
{
    if (frozen()) return;
    // Lays out pending items first so that the scroll bar's range is current before the value is
    // set.
    executeDelayedItemsLayout();
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(m_topRow - FixedRows());
    // Reads back the value the scroll bar accepted, which may be clamped to its maximum. Hidden
    // grids keep the requested row instead.
    if (isVisible()) m_topRow = clampTop(bar->value() + FixedRows());
}

int FlexGrid::visibleRowCount() const
{
    const int px = std::max(twipsToPixels(m_rowHeightTwips), 1);
    // Both divisor and result are at least 1, so a zero row height or a tiny viewport still counts
    // one row.
    return std::max(viewport()->height() / px, 1);
}

void FlexGrid::ensureRowVisible(int row)
{
    if (row < FixedRows()) return;
    // Scrolls only when needed: up to make the row the top row, or down to make it the bottom
    // visible row.
    if (row < TopRow()) setTopRow(row);
    else if (row >= TopRow() + visibleRowCount()) setTopRow(row - visibleRowCount() + 1);
}

// ---- hiding and painting ---------------------------------------------------------------

void FlexGrid::publish()
{
    // The model unfreezes before the view state is reapplied, so the header and index calls see
    // current rows and columns.
    m_model->unfreeze();
    restoreViewState();
}

void FlexGrid::restoreViewState()
{
    if (Rows() > 0) setRowHidden(0, FixedRows() > 0);
    for (int c = 0; c < Cols(); ++c) applyColWidth(c);
    syncCurrentIndex();
    syncSelection();
}

void FlexGrid::setVisible(bool visible)
{
    if (!visible) {
        QTableView::setVisible(false);
        m_hidden = true;
        // Hiding freezes the model so that changes made while hidden do not update the view one by
        // one.
        m_model->freeze();
        return;
    }
    m_hidden = false;
    // With redraw off the model stays frozen even when shown; `setRedraw(true)` will publish.
    if (m_redraw) publish();
    QTableView::setVisible(true);
    applyTopRow();
}

void FlexGrid::setRedraw(bool redraw)
{
    if (redraw == m_redraw) return;
    m_redraw = redraw;
    if (!redraw) {
        // Updates and the model stay off until redraw is turned back on; a grid still hidden then
        // waits for `setVisible(true)`.
        setUpdatesEnabled(false);
        m_model->freeze();
        return;
    }
    if (!m_hidden) publish();
    setUpdatesEnabled(true);
    applyTopRow();
}

// ---- font and size ------------------------------------------------------------------------

void FlexGrid::applyFont()
{
    const QFont f = vbFont(m_fontName, m_fontSize);
    setFont(f);
    horizontalHeader()->setFont(f);
    // Fonts above 9 points get taller rows and header, in twips: 285/270 instead of 240/225.
    const bool large = m_fontSize > 9.0;
    m_rowHeightTwips = large ? 285 : 240;
    m_headerHeightTwips = large ? 270 : 225;
    const int rowPx = twipsToPixels(m_rowHeightTwips);
    QHeaderView* vertical = verticalHeader();
    vertical->setDefaultSectionSize(rowPx);
    horizontalHeader()->setFixedHeight(twipsToPixels(m_headerHeightTwips));
}

void FlexGrid::setRowHeight(int twips)
{
    m_rowHeightTwips = twips;
    // Here the header is given the same height as the rows.
    m_headerHeightTwips = twips;
    verticalHeader()->setDefaultSectionSize(twipsToPixels(twips));
    horizontalHeader()->setFixedHeight(twipsToPixels(twips));
}

QString FlexGrid::FontName() const { return m_fontName; }

void FlexGrid::setFontName(const QString& name)
{
    m_fontName = name;
    applyFont();
}

double FlexGrid::FontSize() const { return m_fontSize; }

void FlexGrid::setFontSize(double points)
{
    m_fontSize = points;
    applyFont();
}

int FlexGrid::Width() const { return twipsAsSet(m_widthTwips, width()); }

int FlexGrid::Height() const { return twipsAsSet(m_heightTwips, height()); }

// ---- mouse ----------------------------------------------------------------------------------

void FlexGrid::markGesture(int row, Qt::KeyboardModifiers modifiers)
{
    if (row < FixedRows() || row >= Rows()) return;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Shift extends from a valid anchor without moving the anchor. With Ctrl as well, the range is
    // added to existing marks; without it, only that range stays marked.
    if (shift && m_anchorRow >= FixedRows() && m_anchorRow < Rows()) {
        if (ctrl) {
            for (int r = std::min(row, m_anchorRow); r <= std::max(row, m_anchorRow); ++r) m_model->setMarked(r, true);
        } else {
            m_model->markOnly(m_anchorRow, row);
        }
        return;
    }
    // Ctrl alone toggles the row; a plain gesture marks only this row. Both make it the new
    // anchor.
    if (ctrl) m_model->setMarked(row, !m_model->isMarked(row));
    else m_model->markOnly(row, row);
    m_anchorRow = row;
}

void FlexGrid::firePress(int button, int shift, const QPoint& gridPos)
{
    fire(MouseDown, button, shift, toTwips(gridPos.x()), toTwips(gridPos.y()));
}

void FlexGrid::fireRelease(int button, int shift, const QPoint& gridPos)
{
    // A `MouseUp` handler may destroy the grid, so `Click` is raised only if the grid still
    // exists.
    QPointer<FlexGrid> self(this);
    // Only a left-button release whose press was not part of a double-click counts as a click.
    const bool click = button == 1 && !m_pressWasDouble;
    m_pressButton = 0;
    m_pressWasDouble = false;
    m_headerPress = false;
    m_dragMarking = false;
    fire(MouseUp, button, shift, toTwips(gridPos.x()), toTwips(gridPos.y()));
    if (self && click) fire(Click);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const int button = vbButton(event->button());
    m_pressButton = button;
    m_pressWasDouble = false;
    m_headerPress = false;
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    if (row >= 0) moveCurrent(row, col >= 0 ? col : m_col);
    // Dragging marks a range only for a plain or shift left press on a body row; Ctrl presses
    // toggle once and do not drag.
    m_dragMarking = button == 1 && row >= FixedRows() && !(event->modifiers() & Qt::ControlModifier);
    const bool marking = button == 1 && row >= FixedRows();
    if (marking) markGesture(row, event->modifiers());
    // The `MouseDown` handler may destroy the grid, and then `SelChange` is not raised.
    QPointer<FlexGrid> self(this);
    firePress(button, vbShiftState(event->modifiers()), viewport()->mapTo(this, pos));
    if (self && marking) fire(SelChange);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragMarking || !(event->buttons() & Qt::LeftButton) || m_anchorRow < FixedRows()) return;
    const QPoint pos = event->position().toPoint();
    int row = rowAt(pos.y());
    // Dragging above the viewport goes to the top visible row, and dragging below or past the last
    // row goes to the last row.
    if (row < 0) row = pos.y() < 0 ? TopRow() : Rows() - 1;
    // Nothing happens while the pointer stays on the current row, so the range and `SelChange`
    // update only when the row changes.
    if (row < FixedRows() || row == m_row) return;
    moveCurrent(row, m_col);
    m_model->markOnly(m_anchorRow, row);
    ensureRowVisible(row);
    fire(SelChange);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release is reported only for the button whose press started it; other buttons and releases
    // without a press are ignored.
    if (m_pressButton == 0 || vbButton(event->button()) != m_pressButton) return;
    fireRelease(m_pressButton, vbShiftState(event->modifiers()), viewport()->mapTo(this, event->position().toPoint()));
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_pressButton = vbButton(event->button());
    // The double-click press is remembered so that its release raises `MouseUp` but no `Click`.
    m_pressWasDouble = true;
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    if (row >= 0) moveCurrent(row, col >= 0 ? col : m_col);
    if (m_pressButton == 1) fire(DblClick);
}

bool FlexGrid::onHeaderHandle(int x) const
{
    const QHeaderView* header = horizontalHeader();
    const int visual = header->visualIndexAt(x);
    if (visual < 0) return false;
    const int logical = header->logicalIndex(visual);
    const int start = header->sectionViewportPosition(logical);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    // A press within the grip margin of a section's right edge is a resize handle.
    if (x > start + header->sectionSize(logical) - grip) return true;
    // Near a section's left edge the handle belongs to the previous visible section, so it counts
    // only if such a section exists.
    if (x < start + grip) {
        for (int v = visual - 1; v >= 0; --v)
            if (!header->isSectionHidden(header->logicalIndex(v))) return true;
    }
    return false;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    QHeaderView* header = horizontalHeader();
    if (watched != header->viewport()) return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint pos = e->position().toPoint();
        if (onHeaderHandle(pos.x())) {
            // Resize presses are passed on to the header; the column is recorded by the
            // `sectionResized` handler.
            m_headerResizing = true;
            m_userResizedCol = -1;
            return false;
        }
        setFocus(Qt::MouseFocusReason);
        const int button = vbButton(e->button());
        m_pressButton = button;
        m_pressWasDouble = event->type() == QEvent::MouseButtonDblClick;
        m_headerPress = true;
        m_dragMarking = false;
        const int col = header->logicalIndexAt(pos.x());
        // Any other header press acts as a press on row 0 of the clicked column and is consumed,
        // so the header itself never reacts to it.
        moveCurrent(0, col >= 0 ? col : m_col);
        if (m_pressWasDouble) {
            if (button == 1) fire(DblClick);
        } else {
            firePress(button, vbShiftState(e->modifiers()), header->viewport()->mapTo(this, pos));
        }
        return true;
    }
    // Moves during a header press are swallowed so that the header does not track them.
    case QEvent::MouseMove: return m_headerPress;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_headerResizing) {
            m_headerResizing = false;
            const int col = m_userResizedCol;
            m_userResizedCol = -1;
            if (col >= 0) {
                // After the header has finished the drag.
                QMetaObject::invokeMethod(
                    this, [this, col] { fire(UserResized, -1, col); }, Qt::QueuedConnection);
            }
            return false;
        }
        // Releases of other buttons are consumed without an event.
        if (m_headerPress && vbButton(e->button()) == m_pressButton)
            fireRelease(m_pressButton, vbShiftState(e->modifiers()),
                        header->viewport()->mapTo(this, e->position().toPoint()));
        return true;
    }
    default: return QTableView::eventFilter(watched, event);
    }
}

// ---- keys --------------------------------------------------------------------------------------

void FlexGrid::navigate(int keyCode, int shift)
{
    int row = m_row, col = m_col;
    const int first = FixedRows(), last = Rows() - 1;
    switch (keyCode) {
    case vbKeyUp: --row; break;
    case vbKeyDown: ++row; break;
    case vbKeyPageUp: row -= visibleRowCount(); break;
    case vbKeyPageDown: row += visibleRowCount(); break;
    case vbKeyHome:
        // Shift bit 2 (Ctrl) turns Home/End into first/last body row; without it they go to the
        // first/last column.
        if (shift & 2) row = first;
        else col = 0;
        break;
    case vbKeyEnd:
        if (shift & 2) row = last;
        else col = Cols() - 1;
        break;
    // Left and Right skip zero-width (hidden) columns. With columns 0–4 and column 2 hidden, Right
    // from column 1 lands on column 3.
    case vbKeyLeft: do { --col;
        } while (col > 0 && ColWidth(col) == 0);
        break;
    case vbKeyRight: do { ++col;
        } while (col < Cols() - 1 && ColWidth(col) == 0);
        break;
    default: return;
    }
    // With no rows below the fixed rows there is nowhere to move.
    if (last < first) return;
    row = std::clamp(row, first, last);
    col = std::clamp(col, 0, std::max(Cols() - 1, 0));
    const bool rowMoved = row != m_row;
    moveCurrent(row, col);
    // Only a row change marks rows, scrolls and raises `SelChange`; a column move raises only
    // `RowColChange`.
    if (rowMoved) {
        if (shift & 1) markGesture(row, Qt::ShiftModifier);
        else markGesture(row, Qt::NoModifier);
        ensureRowVisible(row);
        fire(SelChange);
    }
}

void FlexGrid::rightPressOnCurrentCell()
{
    // Header rows are left out because a right press there would reach handlers as a header press.
    if (m_row < FixedRows() || m_row >= Rows()) return; // a press on the header would sort
    ensureRowVisible(m_row);
    executeDelayedItemsLayout();
    const QRect cell = visualRect(m_model->index(m_row, std::clamp(m_col, 0, std::max(Cols() - 1, 0))));
    // If the cell has no visual rectangle, the middle of the viewport at the row's position is
    // used instead.
    QPoint middle = cell.isValid() ? cell.center() : QPoint(viewport()->width() / 2, rowViewportPosition(m_row));
    // The x position is clamped into the viewport so that the press lands inside the grid even for
    // a wide or hidden column.
    middle.setX(std::clamp(middle.x(), 0, std::max(viewport()->width() - 1, 0)));
    const QPoint at = viewport()->mapTo(this, middle);
    QPointer<FlexGrid> self(this);
    // Presses and releases the right button at that point, without shift state, as if the user had
    // right-clicked the current cell.
    firePress(2, 0, at);
    if (self) fireRelease(2, 0, at);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int code = vbKeyCode(event);
    const int shift = vbShiftState(event->modifiers());
    if (KeyDown && code != 0) {
        QPointer<FlexGrid> self(this);
        fire(KeyDown, code, shift);
        // The `KeyDown` handler may destroy the grid, and then the key is not handled further.
        if (!self) return;
    }
    if (code == vbKeyApps || (code == vbKeyF10 && shift == 1)) {
        event->accept();
        // Auto-repeats of the key are accepted but do not press again.
        if (!event->isAutoRepeat()) rightPressOnCurrentCell();
        return;
    }
    switch (code) {
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyPageUp:
    case vbKeyPageDown:
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyLeft:
    case vbKeyRight:
        navigate(code, shift);
        event->accept();
        break;
    // Keys with no VB code are accepted so that the table view does not handle them.
    case 0: event->accept(); break;
    // Other coded keys are ignored, so they reach the parent widget.
    default: event->ignore(); break;
    }
}

// The system's own context-menu event of that key: the key press has answered it.
void FlexGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) event->accept();
    else QTableView::contextMenuEvent(event);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeated releases raise no `KeyUp`; only the real release does.
    if (event->isAutoRepeat()) return;
    int code = vbKeyCode(event);
    if (code != 0) fire(KeyUp, code, vbShiftState(event->modifiers()));
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    syncSelection(); // a reader that came after the marks learns them here
    announceCurrentEntry(*this);
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    fire(KeyboardLost);
}

// A value reads back as set while the grid still has the pixels it gave.
int FlexGrid::twipsAsSet(int twips, int pixels)
{
    // For example, a width set as 1000 twips reads back as 1000 while the widget is still
    // twipsToPixels(1000) wide, instead of a value rounded back from pixels.
    return twipsToPixels(twips) == pixels ? twips : pixelsToTwips(pixels);
}

int FlexGrid::Left() const { return twipsAsSet(m_leftTwips, x()); }
int FlexGrid::Top() const { return twipsAsSet(m_topTwips, y()); }
void FlexGrid::setWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void FlexGrid::setHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void FlexGrid::setLeft(int twips) { Move(twips, Top(), Width(), Height()); }
void FlexGrid::setTop(int twips) { Move(Left(), twips, Width(), Height()); }
void FlexGrid::Move(int left, int top, int width, int height)
{
    // Twips are stored as given so that `twipsAsSet` can return them unchanged while the pixels
    // still match.
    m_leftTwips = left;
    m_topTwips = top;
    m_widthTwips = width;
    m_heightTwips = height;
    setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
