#pragma once
// Where the window system sends a key: into the open drop-down list while one is open (also
// when code has put the focus elsewhere meanwhile), else to the widget with the focus.

#include <QApplication>
#include <QWidget>

inline QWidget* tastaturziel()
{
    if (QWidget* offen = QApplication::activePopupWidget()) return offen->focusWidget() ? offen->focusWidget() : offen;
    return QApplication::focusWidget();
}
