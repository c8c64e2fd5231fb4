/*
 * Checks a shown window for layout and accessibility faults and returns each one as a readable
 * line, empty when all is well. Text is measured with the control's own font metrics against the
 * content room its style reports: cut captions, amounts widened to the widest a sum may reach,
 * header and cell widths. Other checks look for siblings stacked over text or over click points,
 * controls reaching past their container, empty window edges, a cut title, and accessible names
 * that are missing, padded or differ from the caption. Nearly every check walks the window's
 * children, skips top-level windows and controls not shown, and names the control through
 * describeControl. settledPicture grabs the window from the screen until two grabs in a row match.
 */
#include "support/window_checks.h"

#include "platform/flex_grid.h"
#include "platform/option_button.h"
#include "platform/vb_control.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <numeric>

namespace {

// The text as drawn: "&" marks a shortcut letter, "&&" is one ampersand.
QString shown(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An ampersand followed by any character is dropped and that character kept, so "&Datei"
        // gives "Datei" and "a && b" gives "a & b"; a lone "&" at the end stays, as nothing
        // follows it.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        result += text[i];
    }
    return result;
}

// Width and height the text needs without wrapping (lines split at line breaks).
QSize needed(const QFontMetrics& fm, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    // Height is the line count times the font height, so two lines at a height of 16 px need 32
    // px; the width is that of the widest line.
    return {width, int(lines.size()) * fm.height()};
}

QString problem(const QWidget& w, const QString& text, const QString& why)
{
    // Gives, for example, "QFrame/QLabel at 10,20 (100x16 px) \"Konto\": needs 120x16 px, has
    // 100x16".
    return QStringLiteral("%1 \"%2\": %3").arg(describeControl(w), text, why);
}

QString tooSmall(QSize need, QSize room)
{
    return QStringLiteral("needs %1x%2 px, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

void checkFit(const QWidget& w, const QString& text, const QFontMetrics& fm, QSize room, QStringList& out)
{
    // Blank text is never reported. Otherwise text that is too wide or too high is reported once,
    // with both sizes.
    if (text.trimmed().isEmpty()) return;
    const QSize need = needed(fm, text);
    if (need.width() > room.width() || need.height() > room.height()) out << problem(w, text, tooSmall(need, room));
}

void checkLabel(const QLabel& label, QStringList& out, const QString& shownText = {})
{
    // A text passed in wins, which is how amountsWithoutRoom measures a widened amount. A label
    // with a buddy draws "&" as a shortcut mark, so the marks are stripped; a label without one
    // shows them as typed.
    const QString text = !shownText.isNull() ? shownText : label.buddy() ? shown(label.text()) : label.text();
    // Rich text is skipped, because measuring its markup as plain text would give wrong widths.
    if (text.trimmed().isEmpty() || label.textFormat() == Qt::RichText) return;
    // The room is the contents rectangle shrunk by the label's margin on all four sides.
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics fm = label.fontMetrics();
    if (!label.wordWrap()) {
        checkFit(label, text, fm, room.size(), out);
        return;
    }
    // A wrapped label needs every word on a line and every line in its height.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > room.width()) {
            // A single word wider than the room can't be wrapped away, so it is reported and the
            // height test is left out.
            out << problem(label, text, QStringLiteral("word \"%1\" is wider than %2 px").arg(word).arg(room.width()));
            return;
        }
    // The huge height lets the text wrap freely within the room's width, so the rectangle's height
    // is the height the wrapped text really takes.
    const QRect used = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | label.alignment(), text);
    if (used.height() > room.height())
        out << problem(label, text, QStringLiteral("wraps to %1 px, has %2").arg(used.height()).arg(room.height()));
}

void checkButton(const QAbstractButton& button, QStringList& out, const QString& shownText = {})
{
    const QString text = !shownText.isNull() ? shownText : shown(button.text());
    // Other buttons, such as tool buttons, keep their whole rectangle as room.
    QRect room = button.rect();
    // The platform option button is tested through dynamic_cast, and its Graphical() decides
    // whether it is measured like a push button.
    const auto* option = dynamic_cast<const platform::OptionButton*>(&button);
    if (qobject_cast<const QPushButton*>(&button) || (option && option->Graphical())) {
        // A graphical option button is drawn as a push button.
        QStyleOptionButton opt;
        opt.initFrom(&button);
        opt.text = button.text();
        // The push-button contents rectangle leaves out the bevel and padding the style draws
        // around the caption.
        room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button);
    } else if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
        QStyleOptionButton opt;
        opt.initFrom(&button);
        opt.text = button.text();
        const bool check = qobject_cast<const QCheckBox*>(&button);
        // The contents rectangle of a check box or radio button starts after its indicator, so the
        // box or circle takes no room from the text.
        room = button.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                              &opt, &button);
    }
    checkFit(button, text, button.fontMetrics(), room.size(), out);
}

void checkLineEdit(const QLineEdit& edit, QStringList& out)
{
    // Password and other masked modes draw something other than text(), so measuring them would
    // mislead.
    if (edit.echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    // The frame width counts only when the edit has a frame, since the contents rectangle the
    // style returns depends on it.
    opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
    const QMargins m = edit.textMargins();
    // The edit's own text margins come off first, then 2 px on each side.
    room = room.marginsRemoved(m).adjusted(2, 0, -2, 0); // the line edit's own side margin
    checkFit(edit, edit.text(), edit.fontMetrics(), room.size(), out);
}

void checkComboBox(const QComboBox& combo, QStringList& out)
{
    if (combo.isEditable()) return; // its line edit is checked
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    // The field is measured as that of a non-editable box; editable boxes have already returned.
    opt.editable = false;
    opt.frame = combo.hasFrame();
    const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    // Any entry may be the chosen one, and the open list is as wide as the box.
    for (int i = 0; i < combo.count(); ++i)
        checkFit(combo, combo.itemText(i), combo.fontMetrics(), room.adjusted(2, 0, -2, 0).size(), out);
}

void checkTabBar(const QTabBar& bar, QStringList& out)
{
    for (int i = 0; i < bar.count(); ++i) {
        // Hidden tabs take no room and are skipped.
        if (!bar.isTabVisible(i)) continue;
        const QString text = shown(bar.tabText(i));
        const QRect tab = bar.tabRect(i);
        // A tab that sticks out of the bar is reported as such instead of being measured.
        if (!bar.rect().contains(tab)) out << problem(bar, text, QStringLiteral("tab lies outside the tab row"));
        else checkFit(bar, text, bar.fontMetrics(), tab.size(), out);
    }
}

void checkGroupBox(const QGroupBox& box, QStringList& out)
{
    // The title gets the box's whole height and its width less 8 px on each side.
    checkFit(box, shown(box.title()), box.fontMetrics(), box.rect().adjusted(8, 0, -8, 0).size(), out);
}

void checkGrid(const platform::FlexGrid& grid, QStringList& out)
{
    // Without a fixed row there is no header line to check.
    if (grid.FixedRows() < 1) return;
    const QHeaderView* header = grid.horizontalHeader();
    // The style's header margin is taken off both sides of each column.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics fm(header->font());
    for (int c = 0; c < grid.Cols(); ++c) {
        const int width = grid.columnWidth(c) - 2 * margin;
        // Blanks that pad a header to the side it is not aligned to may be cut.
        QString text = grid.TextMatrix(0, c);
        // The header alignment decides which blanks may be cut: a left-aligned "Betrag   " loses
        // its trailing blanks, a centred header loses blanks on both ends.
        const auto alignment = header->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        if (!(alignment & Qt::AlignRight))
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        if (!(alignment & Qt::AlignLeft))
            while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
        // Zero-width, hidden and, after trimming, empty headers are skipped.
        if (grid.columnWidth(c) <= 0 || grid.isColumnHidden(c) || text.isEmpty()) continue;
        // A header of several lines needs the width of its widest line.
        int nötig = 0;
        for (const QString& zeile : text.split(QLatin1Char('\n'))) nötig = std::max(nötig, fm.horizontalAdvance(zeile));
        if (nötig > width)
            out << problem(grid, text,
                           QStringLiteral("header of column %1 needs %2 px, has %3").arg(c).arg(nötig).arg(width));
    }
}

// A word a user reads; filler such as "--" in a caption's gap may be covered.
bool readable(const QString& word)
{
    // True when the word holds any letter or digit, so "--" and "-" are filler and "1." is not.
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The rectangles (in the parent's coordinates) where a control shows text. A
// one-line caption counts word by word, so a box laid over its blank stretch is
// no fault; a wrapped label counts as a whole.
QList<QRect> textAreas(const QWidget& w)
{
    // Labels and check or radio buttons yield rectangles per word, buttons, boxes and edits their
    // whole geometry, and anything else nothing. All rectangles are moved by the control's
    // position into its parent's coordinates.
    QString text;
    int start = 0;
    QRect room;
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        text = label->text();
        room = label->contentsRect();
        // Words start at the contents' left plus the margin and the indent; a negative indent
        // counts as 0.
        start = room.left() + label->margin() + std::max(0, label->indent());
        const QFontMetrics fm = label->fontMetrics();
        if (text.trimmed().isEmpty()) return {};
        // Only a wrapped label whose text is wider than its room is taken as one block. A wrapped
        // label that fits on one line is still counted word by word.
        if (label->wordWrap() && fm.horizontalAdvance(text) > room.width()) {
            const int flags = int(label->alignment()) | Qt::TextWordWrap;
            return {fm.boundingRect(room, flags, text).intersected(room).translated(w.pos())};
        }
        // For right-aligned or centred text the word positions are not measured from the left, so
        // the bounding rectangle of the whole text is used.
        if (label->alignment() & (Qt::AlignRight | Qt::AlignHCenter)) {
            const int flags = int(label->alignment());
            return {fm.boundingRect(room, flags, text).intersected(room).translated(w.pos())};
        }
    } else if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        auto* button = static_cast<const QAbstractButton*>(&w);
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool check = qobject_cast<const QCheckBox*>(&w);
        room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                               &opt, button);
        text = shown(button->text());
        start = room.left();
        // The box or circle itself.
        QList<QRect> areas{QRect(w.pos(), QSize(room.left(), w.height()))};
        const QFontMetrics fm = button->fontMetrics();
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            // Filler words of a check or radio button are always skipped, even when the caption is
            // all filler.
            if (!readable(m.captured())) continue;
            // A word's x is the start plus the width of all text before it; its rectangle spans
            // the button's full height.
            const int x = start + fm.horizontalAdvance(text.left(m.capturedStart()));
            areas << QRect(x, 0, fm.horizontalAdvance(m.captured()), w.height()).translated(w.pos());
        }
        return areas;
    } else if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w)
               || qobject_cast<const QLineEdit*>(&w)) {
        // These controls draw text across their whole area.
        return {w.geometry()};
    } else {
        return {};
    }
    // A left-aligned, one-line label reaches here. Its words sit one font height high from the
    // room's top, whatever the vertical alignment.
    const QFontMetrics fm = w.fontMetrics();
    QList<QRect> areas;
    static const QRegularExpression word(QStringLiteral("\\S+"));
    // A text made of filler alone (the " - " between two dates) is read as it is.
    const bool nurFüller = !readable(text);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // When the text holds no readable word, every word counts, so a " - " label can still be
        // found covered.
        if (!nurFüller && !readable(m.captured())) continue;
        const int x = start + fm.horizontalAdvance(text.left(m.capturedStart()));
        areas << QRect(x, room.top(), fm.horizontalAdvance(m.captured()), fm.height()).translated(w.pos());
    }
    return areas;
}

QString captionOf(const QWidget& w)
{
    // A combo box is named by its current entry, a line edit by its text.
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&w)) return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    return {};
}

// A text lying partly under a sibling stacked above it. A sibling laid wholly
// inside the control (a display box over its list) is part of it.
void checkCovered(const QWidget& w, QStringList& out)
{
    // Siblings later in the parent's child list are drawn above this control. Only those are
    // compared.
    const QList<QRect> areas = textAreas(w);
    const QWidget* parent = w.parentWidget();
    if (areas.isEmpty() || !parent) return;
    const QObjectList& siblings = parent->children();
    // Starting after the control's own index means only siblings drawn above it are compared.
    for (qsizetype i = siblings.indexOf(&w) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<const QWidget*>(siblings[i]);
        // Non-widget children, separate windows and siblings hidden within the parent are skipped.
        if (!above || above->isWindow() || !above->isVisibleTo(parent)) continue;
        const QRect g = above->geometry();
        // A sibling wholly inside a label or check box still counts, because these show text over
        // their whole face.
        if (w.geometry().contains(g) && !qobject_cast<const QLabel*>(&w) && !qobject_cast<const QCheckBox*>(&w))
            continue;
        // Empty labels and bare containers draw nothing over the text.
        if (qobject_cast<const QLabel*>(above) && textAreas(*above).isEmpty()) continue;
        const bool hit = std::any_of(areas.begin(), areas.end(), [&](const QRect& a) { return a.intersects(g); });
        // Each covering sibling gives its own line.
        if (hit) out << problem(w, captionOf(w), QStringLiteral("lies under %1").arg(describeControl(*above)));
    }
}

bool shownIn(const QWidget& w, const QWidget& window)
{
    // Visible relative to the window, so a hidden ancestor makes it unseen, and neither width nor
    // height is zero.
    return w.isVisibleTo(&window) && w.width() > 0 && w.height() > 0;
}

} // namespace

// Checks the given columns, only in the rows now on display, each cell in its own bold or regular
// font against the column width less 4 px.
QStringList clippedCells(const platform::FlexGrid& grid, const QList<int>& columns)
{
    QStringList out;
    // The rows on display; cells are drawn 2 px in from each side.
    const int first = grid.rowAt(0), last = grid.rowAt(grid.viewport()->height() - 1);
    // rowAt gives -1 past the last row, so when the rows end above the viewport's bottom the loop
    // runs to the grid's last row. The fixed rows are always skipped. An empty grid gives -1 at
    // the top and stops the loop at once.
    for (int r = std::max(first, grid.FixedRows()); r >= 0 && r <= (last < 0 ? grid.Rows() - 1 : last); ++r) {
        for (int c : columns) {
            const QString text = grid.TextMatrix(r, c).trimmed();
            if (grid.columnWidth(c) <= 0 || grid.isColumnHidden(c) || text.isEmpty()) continue;
            QFont font = grid.font();
            font.setBold(grid.gridModel()->cell(r, c).bold);
            const int need = QFontMetrics(font).horizontalAdvance(text);
            if (need > grid.columnWidth(c) - 4)
                out << problem(grid, text,
                               QStringLiteral("cell %1,%2 needs %3 px, has %4")
                                   .arg(r)
                                   .arg(c)
                                   .arg(need)
                                   .arg(grid.columnWidth(c) - 4));
        }
    }
    return out;
}

namespace {

// The text with every amount in it as wide as the widest a sum may reach; a null
// string when it holds no amount.
QString withWidestAmounts(const QString& text)
{
    // Matches German amounts: optional minus, up to three digits, groups of ".ddd", comma and two
    // decimals. The lookarounds keep out the tail of a longer number and a percentage, so
    // "1.234,56" matches and "12,50%" does not.
    static const QRegularExpression betrag(QStringLiteral("(?<![\\d.,])-?\\d{1,3}(?:\\.\\d{3})*,\\d\\d(?![\\d%])"));
    // Returns a null string when there is no amount, which callers test with isNull.
    if (!betrag.match(text).hasMatch()) return {};
    // A negative amount may grow to the widest negative one, any other to the widest positive one.
    QString breit;
    qsizetype bis = 0;
    for (auto it = betrag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const bool negativ = m.captured().startsWith(QLatin1Char('-'));
        // A negative amount becomes widestAmount whole, any other becomes it without its first
        // character. The text between amounts is kept as it was.
        breit += text.mid(bis, m.capturedStart() - bis) + QString::fromLatin1(widestAmount).mid(negativ ? 0 : 1);
        bis = m.capturedEnd();
    }
    // The text after the last amount is appended unchanged.
    return breit + text.mid(bis);
}

} // namespace

// Puts every amount in labels, buttons, list entries and grid cells at its widest width and
// reports where that doesn't fit. Grids in `except` are skipped.
QStringList amountsWithoutRoom(const QWidget& window, const QList<const platform::FlexGrid*>& except)
{
    QStringList out;
    const auto widgets = window.findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->isWindow() || !shownIn(*w, window)) continue;
        QStringList found;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            if (const QString breit = withWidestAmounts(label->text()); !breit.isNull()) checkLabel(*label, found, breit);
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (const QString breit = withWidestAmounts(shown(button->text())); !breit.isNull())
                checkButton(*button, found, breit);
        } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
            // A list's room is its viewport width less the focus frame margin on each side.
            const int room = list->viewport()->width() - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
            for (int i = 0; i < list->count(); ++i) {
                const QString breit = withWidestAmounts(list->item(i)->text());
                if (breit.isNull()) continue;
                const int need = list->fontMetrics().horizontalAdvance(breit);
                if (need > room)
                    found << problem(*list, list->item(i)->text(),
                                     QStringLiteral("as \"%1\" needs %2 px, has %3").arg(breit).arg(need).arg(room));
            }
        } else if (auto* grid = qobject_cast<const platform::FlexGrid*>(w); grid && !except.contains(grid)) {
            for (int c = 0; c < grid->Cols(); ++c) {
                if (grid->columnWidth(c) <= 0 || grid->isColumnHidden(c)) continue;
                // Rows are scanned from below the fixed rows down to the first cell holding an
                // amount.
                for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
                    const QString breit = withWidestAmounts(grid->TextMatrix(r, c).trimmed());
                    if (breit.isNull()) continue;
                    QFont font = grid->font();
                    font.setBold(grid->gridModel()->cell(r, c).bold);
                    const int need = QFontMetrics(font).horizontalAdvance(breit);
                    if (need > grid->columnWidth(c) - 4)
                        found << problem(*grid, grid->TextMatrix(r, c).trimmed(),
                                         QStringLiteral("column %1 as \"%2\" needs %3 px, has %4")
                                             .arg(c)
                                             .arg(breit)
                                             .arg(need)
                                             .arg(grid->columnWidth(c) - 4));
                    // The break is reached only after an amount was found, so each column is
                    // measured once, fitting or not.
                    break; // one amount shows the column's room
                }
            }
        }
        // Each finding names the widest amount it was measured against.
        for (const QString& f : found) out << QStringLiteral("%1 (room for %2)").arg(f, QString::fromLatin1(widestAmount));
    }
    return out;
}

QString describeControl(const QWidget& widget)
{
    QStringList chain;
    // The chain climbs to, but leaves out, the window. Each step is the object name or, without
    // one, the class name, so a result reads like "QFrame/QLabel at 10,20 (100x16 px)" in the
    // parent's coordinates.
    for (const QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(!w->objectName().isEmpty() ? w->objectName() : QString::fromLatin1(w->metaObject()->className()));
    const QRect g = widget.geometry();
    return QStringLiteral("%1 at %2,%3 (%4x%5 px)")
        .arg(chain.join(QLatin1Char('/')))
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Looks for cut text in each shown control by its kind, then checks whether any control's text
// lies under a sibling.
QStringList clippedTexts(const QWidget& window)
{
    QStringList out;
    const auto widgets = window.findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->isWindow() || !shownIn(*w, window)) continue;
        // The calendar's own navigation bar and the grid's headers are checked through their owners.
        if (auto* label = qobject_cast<const QLabel*>(w)) checkLabel(*label, out);
        else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // Tool buttons are skipped.
            if (!qobject_cast<const QToolButton*>(w)) checkButton(*button, out);
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // The edit inside a spin box is skipped.
            if (!qobject_cast<const QAbstractSpinBox*>(w->parentWidget())) checkLineEdit(*edit, out);
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) checkComboBox(*combo, out);
        else if (auto* bar = qobject_cast<const QTabBar*>(w)) checkTabBar(*bar, out);
        else if (auto* box = qobject_cast<const QGroupBox*>(w)) checkGroupBox(*box, out);
        else if (auto* grid = qobject_cast<const platform::FlexGrid*>(w)) checkGrid(*grid, out);
        checkCovered(*w, out);
    }
    return out;
}

// Reports placed controls whose drawn part reaches past their parent's rectangle. Controls in
// `pannedStrips` are left out.
QStringList controlsOutsideContainers(const QWidget& window, const QList<const QWidget*>& pannedStrips)
{
    QStringList out;
    const auto widgets = window.findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        const QWidget* container = w->parentWidget();
        if (w->isWindow() || !container || !shownIn(*w, window) || pannedStrips.contains(w)) continue;
        // Only the controls the program places; the inner parts of a composite
        // control (a grid's scroll bars, a calendar's buttons) are its own business.
        if (!dynamic_cast<const platform::VbControl*>(w)) continue;
        QRect drawn = w->geometry();
        // A label without border or background is seen only where it draws its text.
        auto* label = qobject_cast<const QLabel*>(w);
        if (label && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground()) {
            const QList<QRect> areas = textAreas(*w);
            if (areas.isEmpty()) continue;
            // The union starts from an empty rectangle, which adds nothing, so the result bounds
            // just the words.
            drawn = std::accumulate(areas.begin(), areas.end(), QRect(), [](QRect a, QRect b) { return a | b; });
        }
        // One pixel of slack on each side is allowed before a control counts as reaching past.
        if (container->rect().adjusted(-1, -1, 1, 1).contains(drawn)) continue;
        // `seen` is the part inside the container, reported next to the whole drawn size.
        const QRect seen = drawn.intersected(container->rect());
        const QString holder = container->isWindow() ? QStringLiteral("the window") : describeControl(*container);
        out << QStringLiteral("%1 \"%2\": reaches past %3 (%4x%5 px of %6x%7 shown)")
                   .arg(describeControl(*w), shown(captionOf(*w)), holder)
                   .arg(seen.width())
                   .arg(seen.height())
                   .arg(drawn.width())
                   .arg(drawn.height());
    }
    return out;
}

QStringList titleCut(const QWidget& window)
{
    QFont titelschrift = QApplication::font();
    titelschrift.setBold(true);
    // Icon, minimise, maximise and close buttons and the bar's margins.
    constexpr int knöpfe = 110;
    // The title is measured in the bold application font plus 110 px, so a 300 px title needs 410
    // px and is reported in a 400 px window. An empty title is never reported.
    const int need = QFontMetrics(titelschrift).horizontalAdvance(window.windowTitle()) + knöpfe;
    if (window.windowTitle().isEmpty() || need <= window.width()) return {};
    return {QStringLiteral("title \"%1\" needs %2 px with the title bar's buttons, the window is %3 px wide")
                .arg(window.windowTitle())
                .arg(need)
                .arg(window.width())};
}

QStringList emptyEdges(const QWidget& window, int most)
{
    // Left starts at the window width and right and bottom at 0, so the first placed control sets
    // all three.
    int links = window.width(), rechts = 0, unten = 0;
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children that are VbControl instances count.
        if (w->isWindow() || !shownIn(*w, window) || !dynamic_cast<const platform::VbControl*>(w)) continue;
        links = std::min(links, w->x());
        rechts = std::max(rechts, w->geometry().right() + 1);
        unten = std::max(unten, w->geometry().bottom() + 1);
    }
    // A right edge of 0 means no placed control was seen, so nothing is reported.
    if (rechts == 0) return {};
    QStringList out;
    // The top edge is not checked. With `most` 20, controls from x 8 to 380 in a 400 px window
    // leave 8 px left and 20 px right, neither reported.
    if (links > most) out << QStringLiteral("%1 px empty at the window's left").arg(links);
    if (window.width() - rechts > most) out << QStringLiteral("%1 px empty at the window's right").arg(window.width() - rechts);
    if (window.height() - unten > most)
        out << QStringLiteral("%1 px empty at the window's bottom").arg(window.height() - unten);
    return out;
}

namespace {

// Where a click must reach the control: a button's middle, a scroll bar's two arrows.
QList<QPoint> clickPoints(const QWidget& control)
{
    const QRect r = control.rect();
    const auto* bar = qobject_cast<const QAbstractSlider*>(&control);
    if (!bar) return {r.center()};
    // An arrow is taken as half the bar's short side. For a 200x16 horizontal bar that is 8,
    // giving the points (8,7) and (191,7).
    const int arrow = std::min(r.width(), r.height()) / 2;
    if (bar->orientation() == Qt::Horizontal)
        return {QPoint(arrow, r.center().y()), QPoint(r.right() - arrow, r.center().y())};
    return {QPoint(r.center().x(), arrow), QPoint(r.center().x(), r.bottom() - arrow)};
}

// The control drawn on top at `punkt` (in `w`'s coordinates); unlike childAt it
// also sees controls that let the mouse through, since they still hide what lies below.
const QWidget* topmostAt(const QWidget& w, const QPoint& punkt)
{
    const QObjectList& kinder = w.children();
    // Children are walked last first, since later children are drawn on top. The first one hit is
    // searched in turn, so the deepest widget drawn there is returned.
    for (auto it = kinder.crbegin(); it != kinder.crend(); ++it) {
        const auto* kind = qobject_cast<const QWidget*>(*it);
        // isVisible, not isVisibleTo, so anything hidden up its own ancestry is passed over.
        if (!kind || kind->isWindow() || !kind->isVisible() || !kind->geometry().contains(punkt)) continue;
        const QWidget* tiefer = topmostAt(*kind, punkt - kind->pos());
        return tiefer ? tiefer : kind;
    }
    return nullptr;
}

// A scroll bar of its own, not the part of a list or scroll area.
bool freeScrollBar(const QWidget& w, const QWidget& window)
{
    // A slider inside any scroll area or spin box below the window belongs to it and is not free.
    if (!qobject_cast<const QAbstractSlider*>(&w)) return false;
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return false;
    return true;
}

} // namespace

// Reports each button or free scroll bar whose click point is drawn over by a control that is
// neither it nor its own child.
QStringList coveredButtons(const QWidget& window)
{
    QStringList out;
    const auto controls = window.findChildren<QWidget*>();
    for (const QWidget* c : controls) {
        if (!qobject_cast<const QAbstractButton*>(c) && !freeScrollBar(*c, window)) continue;
        if (!shownIn(*c, window)) continue;
        for (const QPoint& punkt : clickPoints(*c)) {
            // The click point is mapped into window coordinates so the search can start from the
            // window.
            const QWidget* top = topmostAt(window, c->mapTo(&window, punkt));
            if (!top || top == c || c->isAncestorOf(top)) continue;
            out << QStringLiteral("%1 \"%2\": covered by %3")
                       .arg(describeControl(*c), shown(captionOf(*c)), describeControl(*top));
            // One line per control, even when both arrows are covered.
            break;
        }
    }
    return out;
}

// Shown controls the user can focus or click, without the parts of a composite
// control (a list's scroll bars, a combo's line edit, the calendar's navigation),
// which are announced with their owner.
QList<QWidget*> announcedControls(const QWidget& window)
{
    // Keeps buttons, edits, boxes, item views, sliders, calendars and tab bars that can take
    // focus, and buttons even without focus, as they can be clicked.
    QList<QWidget*> out;
    const auto widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isWindow() || !shownIn(*w, window)) continue;
        const bool interactive = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSlider*>(w)
            || qobject_cast<QCalendarWidget*>(w) || qobject_cast<QTabBar*>(w);
        if (!interactive || (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w))) continue;
        bool part = false;
        // The whole ancestry up to the window is searched, so a control nested at any depth in a
        // list, box, calendar or scroll area counts as a part.
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QCalendarWidget*>(p)
                || qobject_cast<QAbstractScrollArea*>(p))
                part = true;
        if (!part) out << w;
    }
    return out;
}

namespace {

// A caption as a reader speaks it: without shortcut marks and runs of blanks.
QString spoken(const QString& caption) { return shown(caption).simplified(); }

} // namespace

// Reports buttons whose accessible name differs from their caption, and controls whose label is
// unseen or disagrees with their accessible name.
QStringList misnamedControls(const QWidget& window)
{
    QStringList out;
    for (QWidget* w : announcedControls(window)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        // A caption in words is what the button is called; a sign or a letter ("<<", "E") may be put in words.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString caption = spoken(button->text());
            const bool words = std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
            // Only captions with a letter and more than one character must match, so "<<" and "E"
            // are free, while "&Speichern" must be announced as "Speichern".
            if (words && caption.size() > 1 && name.simplified() != caption)
                out << problem(*w, caption, QStringLiteral("is announced as \"%1\"").arg(name));
        }
        // All labels of the window are searched for those whose buddy is this control.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() != w) continue;
            QString caption = spoken(label->text());
            // A trailing colon is dropped, so "Konto:" matches an accessible name "Konto".
            if (caption.endsWith(u':')) caption.chop(1);
            // An unshown buddy label or one with an empty caption is reported.
            if (!shownIn(*label, window) || caption.isEmpty())
                out << problem(*w, name, QStringLiteral("is named by a label nobody sees"));
            else if (!w->accessibleName().isEmpty() && w->accessibleName() != caption)
                out << problem(*w, w->accessibleName(),
                               QStringLiteral("is named otherwise than its label \"%1\"").arg(caption));
        }
    }
    return out;
}

// Walks the accessibility tree from the window and reports each name with blanks at either end or
// in a run.
QStringList paddedNames(QWidget& window)
{
    QStringList out;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        if (!iface || !iface->isValid()) return;
        const QString name = iface->text(QAccessible::Name);
        // simplified() trims the ends and folds inner runs of blanks, so "Konto " and "Neu
        // anlegen" both differ from it.
        if (name != name.simplified()) {
            // The report gives the role as its number.
            const auto* w = qobject_cast<const QWidget*>(iface->object());
            out << QStringLiteral("%1 (%2) is named \"%3\"")
                       .arg(w && w != &window ? describeControl(*w) : QStringLiteral("window"))
                       .arg(int(iface->role()))
                       .arg(name);
        }
        // The children of an item view are not walked.
        if (qobject_cast<const QAbstractItemView*>(iface->object())) return; // cells hold data, laid out in columns
        for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return out;
}

// Reports announced controls without an accessible name, and the key-taking parts of combo boxes
// and calendars that lack one.
QStringList unnamedControls(const QWidget& window)
{
    QStringList out;
    for (QWidget* w : announcedControls(window)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // On Linux a drop-down's accessible name is its current entry; its own name is its label or name.
        const bool named = qobject_cast<QComboBox*>(w)
            ? !w->accessibleName().trimmed().isEmpty() || (iface && !iface->relations(QAccessible::Label).isEmpty())
            : iface && !iface->text(QAccessible::Name).trimmed().isEmpty();
        if (!named) out << describeControl(*w);
        // The part that takes the keys for its control is announced on its own when the keyboard
        // arrives: a box's edit field, the calendar's day table.
        QWidget* teil = nullptr;
        // lineEdit() is null for a non-editable box, so only editable boxes have their field
        // checked.
        if (auto* box = qobject_cast<QComboBox*>(w)) teil = box->lineEdit();
        else if (qobject_cast<QCalendarWidget*>(w)) teil = w->focusProxy();
        QAccessibleInterface* teilIface = teil ? QAccessible::queryAccessibleInterface(teil) : nullptr;
        // The part is reported under its own description, apart from its owner.
        if (teilIface && teilIface->text(QAccessible::Name).trimmed().isEmpty()) out << describeControl(*teil);
    }
    return out;
}

QImage settledPicture(QWidget& window)
{
    // Each look grabs the window's area from the screen, so overlapping windows and pending paints
    // show in it.
    const auto look = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    QImage before = look();
    // Grabs every 50 ms until two grabs in a row are equal, for at most 200 rounds, about ten
    // seconds, then gives the last grab as it is.
    for (int round = 0; round < 200; ++round) {
        QTest::qWait(50);
        QImage now = look();
        if (now == before) return now;
        before = std::move(now);
    }
    return before;
}
