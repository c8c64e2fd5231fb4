// The five statistics on a large book, side by side with the plain read of the
// same file: the computation alone for a whole year and for one month, and the
// statistics window refilling its table and its pie chart.
//   bench_statistics <path of a *_db.dat>   (works on a copy of the file)

#include "common/booking_file.h"
#include "common/shared_state.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "platform/window_registry.h"
#include "statistics/statistics_computation.h"
#include "statistics/statistics_window.h"
#include "plain_read.h"
#include "large_book_copy.h"
#include "timing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

using statistik::Modus;

int main(int argc, char* argv[])
{
    // An unset QT_QPA_PLATFORM becomes "offscreen", so the windows below can be made and painted
    // without a display; a value already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    // The copy fails with a null result, and the benchmark then ends with 2 before anything is
    // timed.
    const auto buch = grossesBuchKopieren(argc, argv, "bench_statistics");
    if (!buch) return 2;
    platform::installQtServices();
    const QTemporaryDir& ordner = buch->ordner;
    const QString& pfad = buch->pfad;
    const int runs = 21;
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";

    auto& z = zustand();
    // The shared state points at the copy's folder, so the statistics window below reads the
    // copied book and not the original.
    z.datenpfad = ordner.path();
    z.buchname = QStringLiteral("Gross");
    z.währung = QStringLiteral("EUR");
    z.nullbetrag = QStringLiteral("0,00");
    // The lists the large book's generator uses.
    for (int i = 1; i <= 100; ++i) z.personen[i] = QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'));
    // Column 0 holds the expense category and column 1 the income category of the same number, 80
    // of each.
    for (int i = 1; i <= 80; ++i) {
        z.kategorien[i][0] = QStringLiteral("Ausgabe %1").arg(i, 2, 10, QLatin1Char('0'));
        z.kategorien[i][1] = QStringLiteral("Einnahme %1").arg(i, 2, 10, QLatin1Char('0'));
    }

    // Each timed step adds its count to sink, and main returns 1 only if sink is 42, so no result
    // goes unused.
    qint64 sink = 0;
    const double lesen = timeMedianMs("plain read of the file", runs, [&] { sink += plainRead(pfad); });

    const struct {
        Modus modus;
        const char* name;
    } modi[] = {{Modus::Tag, "day"},
                {Modus::Person, "persons"},
                {Modus::Kategorie, "categories"},
                {Modus::Stichwort, "keywords"},
                {Modus::Luxus, "luxury classes"}};
    for (const auto& m : modi) {
        for (const bool ganzesJahr : {true, false}) {
            statistik::Anfrage a;
            a.pfad = pfad;
            a.modus = m.modus;
            // Day mode takes a month text with an empty second part, while every other mode takes
            // the year with either the whole year or June.
            a.zeitraum = m.modus == Modus::Tag
                ? statistik::zeitraumAusText(m.modus, QStringLiteral("Juni 2015"), QString())
                : statistik::zeitraumAusText(m.modus, QStringLiteral("Jahr 2015"),
                                             ganzesJahr ? QStringLiteral("Gesamtes Jahr") : QStringLiteral("Juni"));
            // The period is built before this skip, but day mode is timed only for June: five
            // modes give 9 timed cases, not 10.
            if (m.modus == Modus::Tag && ganzesJahr) continue; // the day statistics cover one month only
            // Only the expense categories (column 0) are passed, beside all 100 persons.
            for (int i = 1; i <= 100; ++i) a.personen << z.personen[i];
            for (int i = 1; i <= 80; ++i) a.kategorien << z.kategorien[i][0];
            size_t zeilen = 0;
            const QString name = QStringLiteral("%1, %2").arg(
                QLatin1String(m.name), ganzesJahr ? QStringLiteral("2015") : QStringLiteral("June 2015"));
            const double ms = timeMedianMs(name.toUtf8().constData(), runs, [&] {
                const statistik::Ergebnis e = statistik::berechnen(a);
                zeilen = e.zeilen.size();
                sink += qint64(zeilen);
            });
            // The ratio divides this case's median by the plain read's median: for example, 30 ms
            // against 20 ms prints 1.50.
            QTextStream(stdout) << QString::asprintf("    %zu rows, %.2f x the plain read (goal <= 1.5)\n", zeilen,
                                                     ms / lesen);
        }
    }

    // The window: table and pie chart refilled and drawn.
    for (const auto& m : modi) {
        Form10& f = platform::fenster<Form10>();
        // The mode is set and the period text filled before show(), so the first fill and paint
        // happen outside the timing.
        f.einrichten(m.modus);
        f.Text1.setText(m.modus == Modus::Tag ? QStringLiteral("Juni 2015") : QStringLiteral("Jahr 2015"));
        f.show();
        const bool diagramm = m.modus != Modus::Tag;
        // The same call switches to the pie here and back to the table further down, so each
        // diagram mode is timed in both views.
        if (diagramm) f.VBUSoftButton2_Click(); // the pie in view
        QApplication::processEvents();
        const QString name =
            QStringLiteral("window %1 (%2)")
                .arg(QLatin1String(m.name), diagramm ? QStringLiteral("pie") : QStringLiteral("table"));
        // Events are processed inside the timed step, so paints and other work the refill posts
        // count toward its time.
        timeMedianMs(name.toUtf8().constData(), runs, [&] {
            f.tabellefüllen();
            f.repaint();
            f.dia.repaint();
            QApplication::processEvents();
        });
        if (diagramm) {
            f.VBUSoftButton2_Click(); // back to the table
            timeMedianMs(QStringLiteral("window %1 (table)").arg(QLatin1String(m.name)).toUtf8().constData(), runs,
                         [&] {
                             f.tabellefüllen();
                             f.repaint();
                             QApplication::processEvents();
                         });
        }
        // The window is unloaded and its pending events handled before the next mode gets a fresh
        // one.
        platform::entladen(&f);
        QApplication::processEvents();
    }
    return sink == 42 ? 1 : 0;
}
