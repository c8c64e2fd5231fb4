#include "platform/fonts.h"
#include "platform/qt_services.h"
#include "platform/window_registry.h"
#include "startup/start_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvora-Haushaltsbuch"));
    // Standard dialogs and context menus in German, whatever the desktop's language.
    platform::installGermanQtTranslations();
    platform::installStandardFont();
    // The start runs through hidden windows and boxes before the main window
    // shows, and a book switch unloads the main window for a moment: the
    // program ends when its last window is unloaded, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtServices();

    platform::fenster<Form19>(); // hands over to the splash window's timers
    if (platform::geladeneFenster().empty()) return 0;

    platform::setOnAllUnloaded([] {
        // A book switch loads the main window again before control returns here.
        QTimer::singleShot(0, [] {
            if (platform::geladeneFenster().empty()) QApplication::quit();
        });
    });
    return app.exec();
}
