#include "support/screen_reader.h"
#include "support/window_checks.h"

#include <QAccessible>
#include <QWidget>

// Qt's private entry to the platform's accessibility, declared as Qt 6 exports it.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace {

ScreenReader* attached = nullptr;

QString nameNow(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

void setAccessibilityActive(bool active)
{
    if (QGuiApplicationPrivate::platform_integration)
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platform_integration->accessibility())
            a->setActive(active);
}

} // namespace

ScreenReader::ScreenReader()
{
    attached = this;
    setAccessibilityActive(true);
    QAccessible::installUpdateHandler(&ScreenReader::notice);
}

ScreenReader::~ScreenReader()
{
    QAccessible::installUpdateHandler(nullptr);
    setAccessibilityActive(false);
    for (const auto& watch : std::as_const(m_goneWatch)) QObject::disconnect(watch);
    attached = nullptr;
}

// A name-change notice carries the new name, as the platform's bridge sends it on.
void ScreenReader::notice(QAccessibleEvent* event)
{
    if (!attached || event->type() != QAccessible::NameChanged || !event->object()) return;
    if (attached->m_names.contains(event->object()))
        attached->m_names[event->object()] = nameNow(event->object());
}

QString ScreenReader::heard(QObject* object)
{
    if (!m_names.contains(object)) {
        m_names.insert(object, nameNow(object));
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
    controls.prepend(&window);
    for (QWidget* w : std::as_const(controls)) {
        const QString gehört = heard(w), jetzt = nameNow(w);
        if (gehört != jetzt)
            out << QStringLiteral("%1: heard as \"%2\", named \"%3\"").arg(describeControl(*w), gehört, jetzt);
    }
    return out;
}
