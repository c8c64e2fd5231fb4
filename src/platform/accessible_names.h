#pragma once
// Names for screen readers: every control the user can operate is announced
// with the text a sighted user reads beside it.

#include <QString>

class QAbstractItemView;
class QWidget;

namespace platform {

// Gives each operable control of `window` that has no name yet the caption of
// the label directly left of or above it (same container), kept in step with
// the label's caption; else the title of the frame it is the only control of;
// else its tool tip. Buttons with a caption of more than one character are
// named by it already. Run again (as each activation does), it first drops the
// labels' names from buttons that have got a caption since. The parts that take
// the keys for a control get the control's name (nameKeyboardPart).
void nameControlsByLabels(QWidget& window);

// A caption as it is spoken: no shortcut marks, no run of blanks, no closing colon.
QString spokenName(const QString& caption);

// Names `control`, which the toolkit names by the text it shows, by `shown` without
// padding (a blank at either end, a run of blanks: a caption indented or spread to
// make room for a control over it), and drops that name again once `shown` has none.
// A name given otherwise stays. `before` is the text it showed until now.
void nameShownWithoutPadding(QWidget& control, const QString& before, const QString& shown);

// Tells screen readers that `control` now shows another text. Needed where the
// toolkit reads the name from what is shown but sends no notice when it changes
// (a window's title, the chosen tab, a drop-down's entry): a reader keeps the
// name it learned until told.
void nameShownChanged(QWidget& control);

// Gives the part of `control` that takes the keys for it (a box's edit field, the calendar's
// day table), which a reader announces by itself when the keyboard arrives, the control's name.
void nameKeyboardPart(QWidget& control);

// Tells screen readers, after the toolkit's own notice that `list` got the keyboard, that the
// keyboard stands on its current entry, so a reader speaks the entry (and that it is chosen),
// not only the list's name. For a list that has just got the focus.
void announceCurrentEntry(QAbstractItemView& list);

// Whether `control` is a button showing a caption of more than one character,
// which names it: no label beside it does, whenever the caption came.
bool namedByItsCaption(const QWidget& control);

} // namespace platform
