// The exit and the next start of the large book after a save, as a session that saves one
// booking and quits has them: the save, then the exit's snapshot (sichende, timed in this
// process), then, two seconds on, zlv8 itself started from exec until its main window is
// painted (timed as bench_zlv8_start does). Every round saves anew, so every exit and start
// follows a save. Its goal: within 1.2 times the previous version on the same machine, run
// in turns with it.
//   bench_save_restart <zlv8> <path of a *_db.dat>   (works on a fresh copy of the file)

#include "common/booking_file.h"
#include "common/shared_state.h"
#include "platform/qt_services.h"
#include "safety_net/snapshots.h"
#include "large_book_copy.h"
#include "large_book_folder.h"
#include "zlv8_start_timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void zeigen(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms   (%zu runs)\n", name, ms[ms.size() / 2],
                ms.front(), ms.back(), ms.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_save_restart <zlv8> <book>_db.dat\n");
        return 2;
    }
    const char* programm = argv[1];
    const auto buch = grossesBuchKopieren(argc - 1, argv + 1, "bench_save_restart");
    if (!buch) return 2;
    platform::installQtServices();
    const QString datenwurzel = buch->ordner.filePath(QStringLiteral("xdg"));
    const QString datenordner = datenwurzel + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(programm)).dir().dirName();
    if (!datenordnerVorbereiten(datenordner, buch->pfad)) return 2;
    startzeitraumSetzen(startzeiträume[0]);
    qputenv("XDG_DATA_HOME", QFile::encodeName(datenwurzel));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(buch->ordner.filePath(QStringLiteral("config"))));
    qputenv("ZLV_BENCH_START", "1");

    const QString pfad = buchungsdatei::pfad();
    const qint64 nummer = buchungsdatei::anzahl(pfad) / 2;
    const int runs = 9;
    std::vector<double> ende, start;
    wieVonEinerFrüherenSitzung();
    for (int i = 0; i <= runs; ++i) {
        // The first round warms the code and the page cache, and makes the program's notes.
        if (i == 0) {
            const Start s = starten(programm);
            if (!s.fehler.empty()) {
                std::printf("start: %s\n", s.fehler.c_str());
                return 1;
            }
            sichende();
            QThread::msleep(2100);
        }
        Buchungssatz satz = buchungsdatei::lesen(pfad, nummer);
        satz.zusatzfeld1 = QStringLiteral("gespeichert %1").arg(i);
        buchungsdatei::schreiben(pfad, nummer, satz);
        QElapsedTimer uhr;
        uhr.start();
        sichende();
        const double exitMs = uhr.nsecsElapsed() / 1e6;
        wieVonEinerFrüherenSitzung();
        const Start s = starten(programm);
        if (!s.fehler.empty()) {
            std::printf("start: %s\n", s.fehler.c_str());
            return 1;
        }
        if (i == 0) continue;
        ende.push_back(exitMs);
        start.push_back(s.bisGemalt);
    }
    zeigen("exit (sichende) right after a save", ende);
    zeigen("zlv8 start after that exit", start);
    return 0;
}
