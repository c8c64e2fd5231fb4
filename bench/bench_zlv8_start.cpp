// The start of zlv8 itself into the large book, from exec until its main window
// is painted, on the platform QT_QPA_PLATFORM names (offscreen, or xcb on DISPLAY).
// zlv8 started with ZLV_BENCH_START set writes the monotonic clock to stderr when
// main begins ("main <ns>") and when its main window has first been painted
// ("painted <ns>"), and ends there (see app/zlv8_main.cpp).
//   bench_zlv8_start <zlv8> <path of a *_db.dat>   (works on a fresh copy of the file)

#include "platform/qt_services.h"
#include "large_book_copy.h"
#include "large_book_folder.h"
#include "zlv8_start_timer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Starts the program `runs` times after one start that warms the caches.
void messen(const char* name, const char* programm, int runs, double ziel)
{
    std::vector<double> gemalt, main;
    for (int i = 0; i <= runs; ++i) {
        const Start s = starten(programm);
        if (!s.fehler.empty()) {
            std::printf("%s: %s\n", name, s.fehler.c_str());
            return;
        }
        if (i == 0) continue;
        gemalt.push_back(s.bisGemalt);
        main.push_back(s.bisMain);
    }
    std::sort(gemalt.begin(), gemalt.end());
    std::sort(main.begin(), main.end());
    const size_t mitte = gemalt.size() / 2;
    std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms   (%d runs; ", name, gemalt[mitte],
                gemalt.front(), gemalt.back(), runs);
    if (ziel > 0) std::printf("goal: median <= %g ms)\n", ziel);
    else std::printf("no goal of its own: the goal is the one on X)\n");
    std::printf("    of which before main (exec, shared libraries, static set-up): median %.1f ms, min %.1f ms\n",
                main[mitte], main.front());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_zlv8_start <zlv8> <book>_db.dat\n");
        return 2;
    }
    const char* programm = argv[1];
    const auto buch = grossesBuchKopieren(argc - 1, argv + 1, "bench_zlv8_start");
    if (!buch) return 2;
    platform::installQtServices(); // the settings are read and written as the program does
    // The data folder zlv8 finds: <XDG_DATA_HOME>/<name of its program folder>.
    const QString datenwurzel = buch->ordner.filePath(QStringLiteral("xdg"));
    const QString datenordner = datenwurzel + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(programm)).dir().dirName();
    if (!datenordnerVorbereiten(datenordner, buch->pfad)) return 2;
    wieVonEinerFrüherenSitzung();
    qputenv("XDG_DATA_HOME", QFile::encodeName(datenwurzel));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(buch->ordner.filePath(QStringLiteral("config"))));
    qputenv("ZLV_BENCH_START", "1");

    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    const bool aufX = plattform == "xcb";
    for (const Startzeitraum& zeitraum : startzeiträume) {
        startzeitraumSetzen(zeitraum);
        const std::string name = std::string("zlv8 start, ") + (aufX ? "X display, " : "offscreen, ") + zeitraum.name;
        messen(name.c_str(), programm, 15, aufX ? 150 : 0);
    }
    return 0;
}
