#include "platform/large_pages.h"
#include "platform/window_registry.h"
#include "startup/start_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    platform::useLargePagesForHeap();
    QApplication app(argc, argv);
    programmEinrichten();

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
