// The year and twenty-year overviews on a large book, side by side with the plain
// read of the same file: the scans alone, the keyword collection, the whole
// activation of both overviews and a redraw after a row box or filter change.
//   bench_overviews <path of a *_db.dat>   (works on a copy of the file and its category files)

#include "charts/filter_lists.h"
#include "charts/overview_scans.h"
#include "charts/twenty_year_window.h"
#include "charts/year_overview_window.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "platform/window_registry.h"
#include "plain_read.h"
#include "timing.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace {

// `ziel`: the ratio the figure must stay within; 0 for a figure without a goal of its own.
void bericht(const char* name, double ms, double lesen, double ziel = 0)
{
    QTextStream(stdout) << QString::asprintf("    %s: %.2f x the plain read", name, ms / lesen)
                        << (ziel > 0 ? QString::asprintf(" (goal <= %g)\n", ziel) : QStringLiteral("\n"));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: bench_overviews <book>_db.dat\n";
        return 2;
    }
    platform::installQtServices();
    QTemporaryDir ordner;
    const QFileInfo quelle(QString::fromLocal8Bit(argv[1]));
    const QString buch = quelle.fileName().chopped(int(qstrlen("_db.dat")));
    const QString pfad = ordner.filePath(buch + QStringLiteral("_db.dat"));
    if (!QFile::copy(quelle.filePath(), pfad)) return 1;
    for (const char* endung : {"k_a.dat", "k_e.dat"}) {
        const QString name = buch + QString::fromLatin1(endung);
        if (!QFile::copy(quelle.dir().filePath(name), ordner.filePath(name))) {
            QFile leer(ordner.filePath(name));
            if (!leer.open(QIODevice::WriteOnly)) return 1;
        }
    }
    const int runs = 21;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";

    auto& z = zustand();
    z.datenpfad = ordner.path();
    z.buchname = buch;
    z.währung = QStringLiteral("EUR");
    z.nullbetrag = QStringLiteral("0,00");
    z.ausgabengrenze = QStringLiteral("0");
    // The accounts the large book's generator uses: the account list offers a choice.
    for (int i = 1; i <= 20; ++i) z.konten[i] = QStringLiteral("Konto %1").arg(i, 2, 10, QLatin1Char('0'));

    qint64 sink = 0;
    const double lesen = timeMedianMs("plain read of the file", runs, [&] { sink += plainRead(pfad); });

    jahreswerte::Monatsanfrage monat;
    monat.pfad = pfad;
    monat.jahr = 2015;
    monat.heute = oledate::dayNumber(oledate::fromQDate(QDate::currentDate()));
    bericht("month sums",
            timeMedianMs("month sums 2015", runs, [&] { sink += jahreswerte::monatssummen(monat).einnahmen.size(); }),
            lesen, 1.5);
    jahreswerte::Jahresanfrage jahre;
    jahre.pfad = pfad;
    jahre.heute = monat.heute;
    bericht("year sums",
            timeMedianMs("twenty years", runs, [&] { sink += jahreswerte::jahressummen(jahre).startjahr; }), lesen, 2);
    bericht("keywords",
            timeMedianMs("keyword collection", runs,
                         [&] { sink += jahreswerte::stichwörterSammeln(pfad, std::nullopt).size(); }),
            lesen);

    Form9& f = platform::fenster<Form9>();
    f.show();
    QApplication::processEvents();
    bericht("activation",
            timeMedianMs("year overview activation", runs,
                         [&] {
                             f.Form_Activate();
                             f.dia.qtChart();
                             QApplication::processEvents();
                         }),
            lesen, 3);
    timeMedianMs("row box change, redrawn", runs, [&] {
        f.Check3.setValue(f.Check3.Value() == 1 ? 0 : 1);
        f.dia.qtChart();
        f.repaint();
        QApplication::processEvents();
    });
    timeMedianMs("filter change, redrawn", runs, [&] {
        f.Combo2.setListIndex(f.Combo2.ListIndex() == 0 ? 1 : 0);
        f.dia.qtChart();
        f.repaint();
        QApplication::processEvents();
    });
    platform::entladen(&f);

    Form30& zwanzig = platform::fenster<Form30>();
    zwanzig.show();
    QApplication::processEvents();
    bericht("activation",
            timeMedianMs("twenty-year overview activation", runs,
                         [&] {
                             zwanzig.Form_Activate();
                             zwanzig.dia.qtChart();
                             QApplication::processEvents();
                         }),
            lesen);
    platform::entladen(&zwanzig);
    return sink == 42 ? 1 : 0;
}
