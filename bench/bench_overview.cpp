// The overview fill on a large book: the scan alone (one year, and the total
// period capped at 21,000 rows), the whole fill of the main window including
// the grid, and saving one booking followed by the refill.
//   bench_overview <path of a *_db.dat>   (works on a copy of the file)

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "overview/overview_fill.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "main_window/main_window.h"
#include "large_book_copy.h"
#include "timing.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    const auto buch = grossesBuchKopieren(argc, argv, "bench_overview");
    if (!buch) return 2;
    platform::installQtServices();
    const QTemporaryDir& ordner = buch->ordner;
    const QString& pfad = buch->pfad;
    const int runs = 21;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";

    auto& z = zustand();
    z.datenpfad = ordner.path();
    z.buchname = QStringLiteral("Gross");
    z.währung = QStringLiteral("EUR");
    z.zusatzfeldname = {QString(), QString(), QStringLiteral("Kommentar"), QStringLiteral("Empfänger")};
    z.zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
    z.heute = z.letzterlauf = qint32(oledate::fromQDate(QDate(2026, 1, 1)));
    const double jahrBeginn = oledate::fromQDate(QDate(2015, 1, 1));
    const double jahrEnde = oledate::fromQDate(QDate(2015, 12, 31));

    qint64 sink = 0;
    auto kern = [&](double von, double bis) {
        übersicht::Anfrage a;
        a.pfad = pfad;
        a.beginn = oledate::dayNumber(von);
        a.ende = oledate::dayNumber(bis);
        a.filter.text = übersicht::alleKonten;
        const übersicht::Ergebnis e = übersicht::berechnen(a);
        sink += qint64(e.zeilen.size()) + e.endstand().zehntausendstel();
    };
    timeMedianMs("scan, one year (Alle Konten)", runs, [&] { kern(jahrBeginn, jahrEnde); });
    timeMedianMs("scan, total (21,000-row cap)", runs, [&] { kern(0, oledate::fromQDate(QDate(2026, 1, 1))); });

    Form1 f;
    f.resize(1200, 800);
    f.Combo1.AddItem(übersicht::alleKonten);
    f.Combo1.setListIndex(0);
    z.zeitraumbeginn = jahrBeginn;
    z.zeitraumende = jahrEnde;
    timeMedianMs("tabellefüllen, one year (grid)", runs, [&] { f.tabellefüllen(); });
    sink += f.tab1.Rows();
    Buchungssatz neu = buchungsdatei::lesen(pfad, 10);
    neu.datum = oledate::fromQDate(QDate(2015, 6, 1));
    neu.art = Ausgabe;
    timeMedianMs("save one booking + refill", runs, [&] {
        buchungsdatei::anhängen(pfad, neu);
        f.tabellefüllen();
    });
    return sink == 42 ? 1 : 0;
}
