#pragma once
// Checks a window the way a user reads it: every caption, label, button,
// check box, tab, text box and grid header must show its whole text, and no
// control may lie under another one. Each problem comes back as one line
// naming the control and its text, so a failure says what to fix.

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

// Shown controls that reach past the visible area of the window, frame or
// picture box holding them (more than a pixel), so part of them is cut off.
// A label counts by its drawn text, as its box is not seen. `pannedStrips` are
// controls meant to be larger than their container and moved under it.
QStringList controlsOutsideContainers(const QWidget& window, const QList<const QWidget*>& pannedStrips = {});

// Shown push buttons, check boxes and option buttons that another control covers
// at their middle, so a click there does not reach them.
QStringList coveredButtons(const QWidget& window);

// Controls the user can focus or click that a screen reader would announce
// without a name.
QStringList unnamedControls(const QWidget& window);

// Short description of a control for messages: object name or class, and parent chain.
QString describeControl(const QWidget& widget);
