#pragma once
// The application's style, with standard icons made when first drawn. Qt's styles
// decode every size of a standard icon's images as soon as a widget asks for it;
// the main window's three calendars and its menu bar ask while they are built,
// for icons drawn only when an entry tab is opened (or never).

#include <QProxyStyle>

namespace platform {

class LazyIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's style (call before the first window is built).
void installLazyIconStyle();

} // namespace platform
