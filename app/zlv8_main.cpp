#include "platform/font_configuration.h"
#include "platform/large_pages.h"
#include "platform/paint_threads.h"
#include "platform/window_images.h"
#include "platform/window_registry.h"
#include "startup/start_window.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <time.h>

namespace {

// For `make bench` (bench/bench_zlv8_start.cpp): with ZLV_BENCH_START set, the program
// writes the monotonic clock in nanoseconds to stderr when main begins and when its
// main window has been painted for the first time, and ends there.
constexpr char startmeldungVariable[] = "ZLV_BENCH_START";

void uhrzeitMelden(const char* wann)
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "%s %lld\n", wann, static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec);
    std::fflush(stderr);
}

class Startmelder : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const auto* widget = ereignis->type() == QEvent::Paint ? qobject_cast<QWidget*>(objekt) : nullptr;
        if (widget && widget->window()->objectName() == QLatin1String("Form1")) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the whole window is painted and handed to the screen.
            QTimer::singleShot(0, [] {
                uhrzeitMelden("painted");
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool startMelden = qEnvironmentVariableIsSet(startmeldungVariable);
    if (startMelden) uhrzeitMelden("main");
    platform::useLargePagesForHeap();
    platform::paintWithOneHelperThread();
    platform::WindowImagesInOwnMemory fensterbilder;
    platform::FontConfigurationAhead schriften;
    QApplication app(argc, argv);
    schriften.finish(); // the helper reads the environment, which changes next
    fensterbilder.takeBack();
    Startmelder startmelder;
    if (startMelden) app.installEventFilter(&startmelder);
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
