#pragma once
// Tab and Shift+Tab move the focus along the window's tab order and never
// reach a key handler. The order is top to bottom, left to right within each
// container (unless the container was given its own), containers taking their
// place like any control. A control that hands the focus straight on (back
// to the control Tab came from, as a display box laid over its list does, or
// to another control) passes the Tab on to the stop after it. Of an option
// group (the option buttons of one container) only the chosen button is a
// stop; the arrow keys choose within that group alone.

#include <QList>

class QKeyEvent;
class QWidget;

namespace platform {

// Tab or Shift+Tab without Ctrl or Alt.
bool isFocusMoveKey(const QKeyEvent* key);

// Where a window's description lists the controls of a container in an order of
// its own, Tab follows that list; controls not listed follow in reading order.
void setTabOrderOf(QWidget* container, const QList<QWidget*>& controls);

// Installed once for the whole program; every control does it when it is made.
void installTabNavigation();

// The enabled, visible controls of `window` that take the focus by Tab, in order.
QList<QWidget*> tabStops(QWidget* window);

// Moves the focus from the focused control of `window` to the next (or previous) stop.
void moveFocusByTab(QWidget* window, bool forward);

// Up and Left on a button or a check box move the focus to the previous stop, Down and Right to
// the next one, as Shift+Tab and Tab do; true when `key` was such a key. Option buttons choose
// within their group instead.
bool moveFocusByArrow(QWidget* control, const QKeyEvent* key);

// Whether the user can see `w`: shown in its window (or to be shown with it) and not lying
// behind what stands in front of it. Only such a control takes the focus.
bool inSight(const QWidget* w);

// The stop the user can see that follows `w`'s place in the tab order (`w` itself when it is
// a stop in sight); none when the window has no such stop.
QWidget* stopInSightFrom(QWidget* w);

} // namespace platform
