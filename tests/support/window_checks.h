#pragma once
// Checks a window the way a user reads it: every caption, label, button,
// check box, tab, text box and grid header must show its whole text, and no
// control may lie under another one. Each problem comes back as one line
// naming the control and its text, so a failure says what to fix.

#include <QImage>
#include <QStringList>

class QWidget;
namespace platform {
class FlexGrid;
}

// Texts that do not fit their control (or lie under a sibling) among the
// shown controls of `window`.
QStringList clippedTexts(const QWidget& window);

// Cells of the given columns on display that do not fit their width (columns
// whose texts the program writes; names users type may be longer than a column).
QStringList clippedCells(const platform::FlexGrid& grid, const QList<int>& columns);

// The widest amount a sum may reach: every place that shows an amount must hold it.
inline constexpr const char* widestAmount = "-999.999.999,99";

// Labels, buttons, list entries and grid columns showing an amount ("1.234,56")
// that would cut it if it were as wide as `widestAmount` (without the sign when
// the amount shown has none). Grids in `except`
// (lists of single bookings, bounded far lower) are left out.
QStringList amountsWithoutRoom(const QWidget& window, const QList<const platform::FlexGrid*>& except = {});

// Shown controls that reach past the visible area of the window, frame or
// picture box holding them (more than a pixel), so part of them is cut off.
// A label counts by its drawn text, as its box is not seen. `pannedStrips` are
// controls meant to be larger than their container and moved under it.
QStringList controlsOutsideContainers(const QWidget& window, const QList<const QWidget*>& pannedStrips = {});

// The window's title when the window is narrower than the title bar needs for it
// (its text in a bold title font beside the window manager's icon and buttons),
// so that the window manager would shorten it.
QStringList titleCut(const QWidget& window);

// A strip wider than `most` pixels at the window's left, right or bottom edge where
// no control shows: the window is larger than what it holds.
QStringList emptyEdges(const QWidget& window, int most);

// Shown push buttons, check boxes and option buttons that another control covers
// at their middle, and scroll bars covered at an arrow, so a click there does
// not reach them.
QStringList coveredButtons(const QWidget& window);

// Shown controls the user can focus or click (a row of tabs too), without the
// parts of a composite control, which are announced with their owner.
QList<QWidget*> announcedControls(const QWidget& window);

// Controls the user can focus or click that a screen reader would announce
// without a name, and the parts that take the keys for such a control (a box's
// edit field, the calendar's day table) when they have none.
QStringList unnamedControls(const QWidget& window);

// Controls announced with a name other than what a sighted user reads on or
// beside them: a button whose caption is in words named otherwise, a control
// named by a label that is hidden, empty or says something else.
QStringList misnamedControls(const QWidget& window);

// Names a screen reader hears in `window` (the window, its controls, their labels and tabs;
// not the cells of lists and grids) that carry padding: a blank at either end or a run of blanks.
QStringList paddedNames(QWidget& window);

// Short description of a control for messages: object name or class, and parent chain.
QString describeControl(const QWidget& widget);

// The window's picture as the screen has it once the queued repaints are done: the same in two looks
// a short wait apart. A fixed wait is too short on a loaded machine.
QImage settledPicture(QWidget& window);
