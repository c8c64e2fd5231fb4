/*
 * Tracks what a screen reader would speak and which names it would hear stale, for a test.
 * Constructing a reader switches the platform's accessibility on and routes Qt's accessibility
 * notices to the static notice through the file-scope pointer attached. The destructor restores
 * the prior activity and handler. heard caches a name when it first meets an object and drops the
 * entry when the object is destroyed. notice rewrites cached names only on a name-change notice
 * and appends focus and selection lines to m_spoken, which spoken hands out. staleNames compares
 * each cached name with the current one.
 */
#include "support/screen_reader.h"
#include "support/window_checks.h"

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace {

// The reader the static notice handler writes to, since a plain function pointer carries no
// object; the constructor sets it and the destructor clears it.
ScreenReader* attached = nullptr;

QString nameNow(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object with no accessible interface reads as an empty name.
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The platform's own accessibility (offscreen: Qt's plain one; X11: its AT-SPI bridge) is
// what QAccessible::isActive() asks; switching it tells Qt's activation observers too.
void setAccessibilityActive(bool active)
{
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = platform->accessibility()) accessibility->setActive(active);
}

} // namespace

// The activity is read before the constructor switches it on, so the destructor can put back
// exactly what was there.
ScreenReader::ScreenReader() : m_wasActive(QAccessible::isActive())
{
    attached = this;
    // attached is set first so the very first notice already finds the reader; the handler it
    // replaces is only kept for the destructor, and notice does not pass events on to it.
    m_otherHandler = QAccessible::installUpdateHandler(&ScreenReader::notice);
    setAccessibilityActive(true);
}

ScreenReader::~ScreenReader()
{
    setAccessibilityActive(m_wasActive);
    QAccessible::installUpdateHandler(m_otherHandler);
    // The destroyed watches capture this, so they are cut here; otherwise an object dying after
    // the reader would touch freed hashes.
    for (const auto& watch : std::as_const(m_goneWatch)) QObject::disconnect(watch);
    attached = nullptr;
}

// A name-change notice carries the new name, as the platform's bridge sends it on; a focus or
// selection notice names what it is about (an entry of a list as its child), read as it arrives.
void ScreenReader::notice(QAccessibleEvent* event)
{
    if (!attached || !event->object()) return;
    switch (event->type()) {
    case QAccessible::NameChanged:
        // A rename of an object the reader has not met yet teaches nothing; heard learns its name
        // later from its current text.
        if (attached->m_names.contains(event->object())) attached->m_names[event->object()] = nameNow(event->object());
        break;
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove: {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface) break;
        const bool focus = event->type() == QAccessible::Focus;
        // For example, focus on a chosen list entry "Milch" gives "focus: Milch (selected)", and a
        // SelectionRemove whose entry is no longer selected gives "deselected: Milch".
        const bool selected = iface->state().selected;
        const QString art = focus ? QStringLiteral("focus")
            : selected            ? QStringLiteral("selected")
                                  : QStringLiteral("deselected");
        attached->m_spoken << QStringLiteral("%1: %2%3")
                                  .arg(art, iface->text(QAccessible::Name),
                                       focus && selected ? QStringLiteral(" (selected)") : QString());
        break;
    }
    default: break;
    }
}

// Hands out the lines and leaves the list empty, so each call sees only what came since the
// previous one.
QStringList ScreenReader::spoken() { return std::exchange(m_spoken, {}); }

QString ScreenReader::heard(QObject* object)
{
    if (!m_names.contains(object)) {
        m_names.insert(object, nameNow(object));
        // Dropping the entry on destruction keeps a later object at the same address from
        // inheriting the old name.
        m_goneWatch.insert(object, QObject::connect(object, &QObject::destroyed, [this, object] {
            m_names.remove(object);
            m_goneWatch.remove(object);
        }));
    }
    return m_names.value(object);
}

QStringList ScreenReader::staleNames(QWidget& window)
{
    QStringList out;
    QList<QWidget*> controls = announcedControls(window);
    // The window is checked first, so its line leads the result.
    controls.prepend(&window);
    for (QWidget* w : std::as_const(controls)) {
        // heard learns a control new to the reader from its current name, so such a control is
        // never reported stale on its first check.
        const QString gehört = heard(w), jetzt = nameNow(w);
        if (gehört != jetzt)
            out << QStringLiteral("%1: heard as \"%2\", named \"%3\"").arg(describeControl(*w), gehört, jetzt);
    }
    return out;
}
