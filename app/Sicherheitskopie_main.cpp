#include "platform/fonts.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "platform/window_registry.h"
#include "restore/start_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sicherheitskopie"));
    // Standard dialogs and context menus in German, whatever the desktop's language.
    platform::installGermanQtTranslations();
    platform::installStandardFont();
    // The program ends when its start window is unloaded (which takes the
    // dialogs with it), not when the last visible window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtServices();

    platform::setOnAllUnloaded([] {
        QTimer::singleShot(0, [] {
            if (platform::geladeneFenster().empty()) QApplication::quit();
        });
    });
    platform::fenster<Sicherheitskopie::Form1>().Show();
    return app.exec();
}
