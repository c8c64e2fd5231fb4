// Start-up into a large book: from process start to the overview filled and
// painted, the way the program starts (start window, splash window, main
// window), without the waits the splash window's timers are meant to take.
// Each start runs in a child process of this program; the last one reports
// every step it took (startup_steps.h), from the process start on. The parent
// then times the parts of the main window's load again, warm, on the same data
// folder: booking file check, settings, lists, first fill, start snapshot and painting.
//   bench_startup <path of a *_db.dat>   (works on a copy of the file)

#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/fonts.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/book_list.h"
#include "safety_net/damaged_book_check.h"
#include "safety_net/snapshots.h"
#include "startup/start_window.h"
#include "large_book_copy.h"
#include "large_book_folder.h"
#include "startup_steps.h"
#include "timing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr char startArgument[] = "--start";
constexpr char prozessstartVariable[] = "ZLV_BENCH_PROZESSSTART";
const QString& buchname = grossesBuchName;

double ms(const QElapsedTimer& uhr) { return uhr.nsecsElapsed() / 1e6; }

// Before main: the program's own static set-up begins here (the first of its initialisers).
qint64 statischAb = 0;
[[gnu::constructor(101)]] void statischeEinrichtungBeginnt() { statischAb = startschritte::jetztNs(); }

// Notes when the main window is shown and first painted, and leaves when its grid
// is painted for the first time: a line with the rows, then every step (no
// unload, no exit snapshot).
class GemaltWache : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show && !m_haupt) {
            if (auto* haupt = dynamic_cast<Form1*>(objekt)) {
                m_haupt = haupt;
                startschritte::marke("the main window's Show event");
            }
        }
        if (ereignis->type() == QEvent::Paint && m_haupt) {
            auto* widget = qobject_cast<QWidget*>(objekt);
            if (!m_malen && widget && (widget == m_haupt || m_haupt->isAncestorOf(widget))) {
                m_malen = true;
                startschritte::marke("painting begins (layouts, posted events before it)");
            }
            if (widget && (widget == &m_haupt->tab1 || m_haupt->tab1.isAncestorOf(widget))) {
                startschritte::marke("the grid's turn to paint (the figure measured)");
                std::printf("%d\n", m_haupt->tab1.Rows());
                std::printf("%s\n", qPrintable(startschritte::bericht()));
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        return false;
    }

private:
    QPointer<Form1> m_haupt;
    bool m_malen = false;
};

// One start as the program makes it (see app/zlv8_main.cpp).
int start(int argc, char* argv[])
{
    const qint64 mainAb = startschritte::jetztNs();
    const qint64 prozessstart = qgetenv(prozessstartVariable).toLongLong();
    startschritte::beginnSetzen(prozessstart);
    startschritte::nachtragen("before main: process start, dynamic loading, libraries' static set-up", prozessstart,
                              statischAb);
    startschritte::nachtragen("before main: the program's static set-up", statischAb, mainAb);
    if (qEnvironmentVariableIsEmpty("ZLV_BENCH_SMALL_PAGES")) {
        startschritte::anfang("large pages for the heap");
        platform::useLargePagesForHeap();
        startschritte::ende();
    }
    startschritte::anfang("QApplication");
    QApplication app(argc, argv);
    startschritte::ende();
    programmEinrichten();
    GemaltWache wache;
    app.installEventFilter(&wache);
    startschritte::anfang("start window and splash window (fenster<Form19>)");
    platform::fenster<Form19>();
    startschritte::ende();
    startschritte::anfang("event loop: the splash window hands over to the main window");
    app.exec();
    std::fprintf(stderr, "the program ended before the overview was painted\n");
    return 1;
}

// Starts the program `runs` times (after one start to warm the caches); each
// figure runs from the start of the child process to the line it writes when
// the grid is painted.
void startsMessen(const char* name, const QString& datenwurzel, int runs)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), datenwurzel);
    std::vector<double> zeiten;
    QString zeile;
    QByteArray schritte;
    for (int i = 0; i <= runs; ++i) {
        QProcess kind;
        umgebung.insert(QString::fromLatin1(prozessstartVariable), QString::number(startschritte::jetztNs()));
        kind.setProcessEnvironment(umgebung);
        QElapsedTimer uhr;
        uhr.start();
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(startArgument)});
        while (!kind.canReadLine() && kind.state() != QProcess::NotRunning && uhr.elapsed() < 60000)
            kind.waitForReadyRead(1000);
        const double dauer = ms(uhr);
        zeile = QString::fromLatin1(kind.readLine()).trimmed();
        if (zeile.isEmpty()) kind.kill(); // waiting for an answer, say
        kind.waitForFinished(30000);
        if (zeile.isEmpty()) {
            std::printf("%s: the start did not report:\n%s\n", name, kind.readAllStandardError().constData());
            return;
        }
        if (i > 0) zeiten.push_back(dauer);
        schritte = kind.readAllStandardOutput();
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-34s median %8.2f ms   min %8.2f ms   (%d runs; goal: median <= 150 ms)\n", name,
                zeiten[zeiten.size() / 2], zeiten.front(), runs);
    std::printf("    the last run's steps (%s grid rows), from the process start:\n%s", qPrintable(zeile),
                schritte.constData());
    std::fflush(stdout);
}

// The main window's load in parts, on the data folder the starts used.
void teileMessen(int runs)
{
    auto& z = zustand();
    timeMedianMs("  booking file check (damaged or missing)", runs,
                 [&] { buchungsdateiVorDemLaden(z.datenpfad, z.buchname); });
    timeMedianMs("  settings (optionenLaden)", runs, [] { optionenLaden(); });
    timeMedianMs("  lists (categories, keywords)", runs, [] {
        kategoriedateiLesen(kategoriedateiPfad(0));
        kategoriedateiLesen(kategoriedateiPfad(1));
        stichwortdateiLesen(stichwortdateiPfad());
    });
    Form1& haupt = platform::fenster<Form1>();
    haupt.show();
    QCoreApplication::processEvents();
    std::printf("    grid rows: %d, period %s\n", haupt.tab1.Rows(), qPrintable(haupt.Combo3.Text()));
    timeMedianMs("  first fill (tabellefüllen)", runs, [&] { haupt.tabellefüllen(); });
    timeMedianMs("  start snapshot (sichstart)", runs, [] { sichstart(); });
    timeMedianMs("  painting the main window", runs, [&] { haupt.repaint(); });
    z.startphase = 0;
    std::_Exit(0); // no unload: the exit snapshot is no part of the start
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], startArgument) == 0) return start(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc >= 3 && qstrcmp(argv[1], "--parts") == 0) {
        // Runs in its own process, so the main window it loads does not stay in the parent.
        QApplication app(argc, argv);
        platform::installStandardFont();
        platform::installQtServices();
        zustand().datenpfad = QString::fromLocal8Bit(argv[2]);
        zustand().buchname = buchname;
        teileMessen(11);
        return 0;
    }

    QApplication app(argc, argv);
    const auto buch = grossesBuchKopieren(argc, argv, "bench_startup");
    if (!buch) return 2;
    platform::installQtServices();
    // The data folder the program finds: <XDG_DATA_HOME>/<name of its folder>.
    const QString datenwurzel = buch->ordner.filePath(QStringLiteral("xdg"));
    const QString datenordner = datenwurzel + QLatin1Char('/') + QDir(QCoreApplication::applicationDirPath()).dirName();

    if (!datenordnerVorbereiten(datenordner, buch->pfad)) return 2;
    wieVonEinerFrüherenSitzung();
    for (const Startzeitraum& zeitraum : startzeiträume) {
        startzeitraumSetzen(zeitraum);
        startsMessen(("start, " + std::string(zeitraum.name)).c_str(), datenwurzel, 11);
        QProcess teile;
        teile.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        teile.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--parts"), datenordner});
        teile.waitForFinished(300000);
    }
    return 0;
}
