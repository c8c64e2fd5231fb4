#pragma once
// A screen reader as it follows a window: it learns a control's name when it
// first meets it and afterwards only from the name-change notices the program
// sends. A name whose shown text changed without a notice is heard stale. It
// speaks what a focus or selection notice names, as the notice arrives.
//
// Qt sends notices only while the platform's accessibility is active, which a
// reader attached to it makes it; the reader switches it on itself, on any
// platform, as Qt's own accessibility tests do, and takes the notices through
// Qt's update handler.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAccessibleEvent;
class QWidget;

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The name the reader speaks for `object`: learned now if it is new to it.
    QString heard(QObject* object);
    // Controls of `window` (and the window itself) whose name the reader would speak
    // otherwise than the program gives it now; it meets the ones new to it.
    QStringList staleNames(QWidget& window);
    // What the reader spoke since the last call, one line a notice: "focus: " and the name of
    // what got the keyboard (a control, or an entry of a list), "selected: " or "deselected: "
    // and the name of a list's entry that was chosen or let go; a focused entry that is chosen
    // is followed by " (selected)".
    QStringList spoken();

private:
    static void notice(QAccessibleEvent* event);
    const bool m_wasActive;
    void (*m_otherHandler)(QAccessibleEvent*) = nullptr;
    QHash<QObject*, QString> m_names;
    QHash<QObject*, QMetaObject::Connection> m_goneWatch;
    QStringList m_spoken;
};
