/*
 * A proxy style whose standardIcon, when called without a style option, returns an icon backed by
 * LazyIconEngine; every engine call goes to a shared Vorrat, which builds the real icon from the
 * base style on first use and reuses it afterwards.
 */
#include "platform/lazy_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

namespace {

// The icon, made on first use; shared by every copy of the engine.
class Vorrat {
public:
    explicit Vorrat(std::function<QIcon()> machen) : m_machen(std::move(machen)) {}
    const QIcon& icon()
    {
        // The maker is cleared after its one call, so later calls return the stored icon, even a
        // null one.
        if (m_machen) {
            m_icon = m_machen();
            m_machen = nullptr;
        }
        return m_icon;
    }

private:
    std::function<QIcon()> m_machen;
    QIcon m_icon;
};

class LazyIconEngine final : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<Vorrat> vorrat) : m_vorrat(std::move(vorrat)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_vorrat->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_vorrat->icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_vorrat->icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_vorrat->icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_vorrat->icon().availableSizes(mode, state);
    }
    QString iconName() override { return m_vorrat->icon().name(); }
    bool isNull() override { return m_vorrat->icon().isNull(); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    // Clones share the same Vorrat, so a copied icon is still built only once.
    QIconEngine* clone() const override { return new LazyIconEngine(m_vorrat); }

private:
    std::shared_ptr<Vorrat> m_vorrat;
};

} // namespace

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only during the call: such an icon is made at once.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const QPointer<QStyle> basis = baseStyle();
    const QPointer<QWidget> für = const_cast<QWidget*>(widget);
    // QPointers guard the base style and the widget: if either is gone when the icon is first
    // needed, a null icon results instead of a call through a dangling pointer; an icon asked for
    // without a widget stays buildable without one.
    return QIcon(new LazyIconEngine(std::make_shared<Vorrat>([basis, für, icon, mitWidget = widget != nullptr] {
        if (!basis || (mitWidget && !für)) return QIcon();
        return basis->standardIcon(icon, nullptr, für.data());
    })));
}

void installLazyIconStyle()
{
    // Already wrapped: a second call adds no further layer.
    if (dynamic_cast<LazyIconStyle*>(QApplication::style())) return;
    // The proxy is built from the current style's name, so it creates its own base style of that
    // kind.
    QApplication::setStyle(new LazyIconStyle(QApplication::style()->name()));
}

} // namespace platform
