// The application's style with standard icons made on first use: every icon and
// every widget that shows one looks as under the style it wraps.

#include "platform/lazy_icon_style.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

using namespace platform;

namespace {

QImage bild(QWidget& widget)
{
    // Both grabs come out at least 300 by 200 (a hint of 250 by 25 becomes 300 by 200), so the
    // before and after images of a widget are compared at the same size.
    widget.resize(widget.sizeHint().expandedTo(QSize(300, 200)));
    return widget.grab().toImage();
}

} // namespace

class LazyIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheWrappedStylesOnes_data()
    {
        QTest::addColumn<int>("symbol");
        // SP_CustomBase lies beyond the standard icons; only its null-ness and sizes must agree
        // with the wrapped style's.
        for (QStyle::StandardPixmap s :
             {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight, QStyle::SP_ToolBarHorizontalExtensionButton,
              QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogOkButton,
              QStyle::SP_TitleBarCloseButton, QStyle::SP_FileDialogBack, QStyle::SP_CustomBase})
            QTest::addRow("%d", int(s)) << int(s);
    }
    void iconsAreTheWrappedStylesOnes()
    {
        QFETCH(int, symbol);
        const auto s = QStyle::StandardPixmap(symbol);
        // A fresh style from the factory, made from the running style's name and owned here, gives
        // the expected icons without touching the application's style.
        std::unique_ptr<QStyle> basis(QStyleFactory::create(QApplication::style()->name()));
        LazyIconStyle faul(QApplication::style()->name());
        const QIcon erwartet = basis->standardIcon(s), icon = faul.standardIcon(s);
        QCOMPARE(icon.isNull(), erwartet.isNull());
        QCOMPARE(icon.availableSizes(), erwartet.availableSizes());
        // Each size is checked for the normal and the disabled mode, since a disabled pixmap is
        // derived from the icon separately.
        for (int größe : {16, 24, 32, 64}) {
            QCOMPARE(icon.actualSize(QSize(größe, größe)), erwartet.actualSize(QSize(größe, größe)));
            QCOMPARE(icon.pixmap(größe).toImage(), erwartet.pixmap(größe).toImage());
            QCOMPARE(icon.pixmap(größe, QIcon::Disabled).toImage(), erwartet.pixmap(größe, QIcon::Disabled).toImage());
        }
        const QIcon kopie = icon; // copies share the icon made once
        QCOMPARE(kopie.pixmap(16).toImage(), erwartet.pixmap(16).toImage());
    }

    // The widgets that ask for icons while they are built draw exactly as before.
    void calendarAndMenuBarDrawAsBefore()
    {
        // These widgets are built and grabbed before the install, so they fetch their icons from
        // the plain style.
        QCalendarWidget kalenderVorher;
        kalenderVorher.setSelectedDate(QDate(2026, 3, 5));
        QMenuBar leisteVorher;
        for (const char* titel : {"Datei", "Bearbeiten", "Einstellungen", "Hilfe"}) leisteVorher.addMenu(titel);
        const QImage kalender = bild(kalenderVorher), leiste = bild(leisteVorher);

        installLazyIconStyle();
        QVERIFY(dynamic_cast<LazyIconStyle*>(QApplication::style()));
        installLazyIconStyle(); // a second call changes nothing
        QVERIFY(dynamic_cast<LazyIconStyle*>(QApplication::style()));
        // New widgets are needed after the install, because widgets fetch their icons while they
        // are built.
        QCalendarWidget kalenderNachher;
        kalenderNachher.setSelectedDate(QDate(2026, 3, 5));
        QMenuBar leisteNachher;
        for (const char* titel : {"Datei", "Bearbeiten", "Einstellungen", "Hilfe"}) leisteNachher.addMenu(titel);
        QCOMPARE(bild(kalenderNachher), kalender);
        QCOMPARE(bild(leisteNachher), leiste);
    }
};

// QTEST_MAIN creates the QApplication that QApplication::style() and every widget here require.
QTEST_MAIN(LazyIconStyleTest)
#include "test_lazy_icon_style.moc"
