#pragma once
// A screen reader as it follows a window: it learns a control's name when it
// first meets it and afterwards only from the name-change notices the program
// sends. A name whose shown text changed without a notice is heard stale.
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

private:
    static void notice(QAccessibleEvent* event);
    const bool m_wasActive;
    void (*m_otherHandler)(QAccessibleEvent*) = nullptr;
    QHash<QObject*, QString> m_names;
    QHash<QObject*, QMetaObject::Connection> m_goneWatch;
};
