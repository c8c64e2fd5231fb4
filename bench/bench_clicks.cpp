// Every click the user waits for on a large book, with the real windows on the
// platform Qt runs on (offscreen unless told otherwise), each from the handler
// the click runs until the window is painted again, side by side in one run with
// the plain read of the same file. Boxes a click would show answer by themselves.
//   bench_clicks <path of a *_db.dat>   (works on a copy of the file)

#include "balances/balances_window.h"
#include "balances/forecast_window.h"
#include "balances/wealth_course_window.h"
#include "charts/twenty_year_window.h"
#include "charts/year_overview_window.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "exchange/booking_search.h"
#include "main_window/main_window.h"
#include "overview/overview_grid_writer.h"
#include "platform/large_pages.h"
#include "platform/qt_services.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "statistics/average_expenses_window.h"
#include "statistics/booking_values_window.h"
#include "statistics/records.h"
#include "statistics/records_window.h"
#include "statistics/statistics_window.h"
#include "large_book_copy.h"
#include "large_book_folder.h"
#include "plain_read.h"
#include "timing.h"

#include <QApplication>
#include <QTextStream>

namespace {

// Every box is answered at once: OK, or "Nein" where a choice is offered.
class StilleBoxen : public platform::MessageBoxService {
public:
    int msgBox(const QString&, int style, const QString&) override
    {
        const int knöpfe = style & 7;
        return knöpfe == platform::vbYesNo || knöpfe == platform::vbYesNoCancel ? platform::vbNo : platform::vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return QString(); }
};

// The book's last day, so that "today" lies right after its bookings.
class FesterTag : public platform::ClockService {
public:
    QDate today() override { return QDate(2026, 1, 1); }
    QDateTime now() override { return QDateTime(today(), QTime(12, 0)); }
    quint32 tickCount() override { return quint32(m_uhr.elapsed()); }

private:
    QElapsedTimer m_uhr = [] {
        QElapsedTimer u;
        u.start();
        return u;
    }();
};

// The records window pauses on purpose after computing (a moment of suspense); the
// bench counts that pause apart from the click's work.
class OhnePause : public platform::ProcessService {
public:
    explicit OhnePause(platform::ProcessService& echt) : m_echt(echt) {}
    [[noreturn]] void end(int exitCode) override { m_echt.end(exitCode); }
    void sleepMs(int ms) override { übersprungen += ms; }
    void doEvents() override { m_echt.doEvents(); }
    int übersprungen = 0;

private:
    platform::ProcessService& m_echt;
};

constexpr int runs = 11;

struct Messung {
    QString name;
    double ms;
};

class Bericht {
public:
    explicit Bericht(double lesen) : m_lesen(lesen) {}
    // A click: its time, its ratio to the plain read and the goal of every click.
    void klick(const QString& name, const std::function<void()>& schritt)
    {
        m_zeilen.push_back({name, timeMedianMs(name.toUtf8().constData(), runs, schritt)});
    }
    void drucken() const
    {
        QTextStream out(stdout);
        out << QString::asprintf("\nclicks on the large book (plain read %.2f ms; goal of every click <= 100 ms)\n",
                                 m_lesen);
        for (const Messung& m : m_zeilen)
            out << QString::asprintf("  %-44s %8.2f ms  %6.1f x plain read  %s\n", qPrintable(m.name), m.ms,
                                     m.ms / m_lesen, m.ms <= 100 ? "meets" : "MISSES");
    }

private:
    double m_lesen;
    std::vector<Messung> m_zeilen;
};

void zeichnen(QWidget& w)
{
    w.repaint();
    QApplication::processEvents();
}

void zeitraumSetzen(QDate beginn, QDate ende)
{
    auto& z = zustand();
    z.zeitraumbeginn = oledate::fromQDate(beginn);
    z.zeitraumende = oledate::fromQDate(ende);
}

// Opens an evaluation window as its menu entry does (without the modal loop) and closes it again.
template <class Fenster>
void öffnenMessen(Bericht& bericht, const QString& name, const std::function<void(Fenster&)>& vorher = {})
{
    bericht.klick(name, [&] {
        Fenster& f = platform::fenster<Fenster>();
        if (vorher) vorher(f);
        f.show();
        zeichnen(f);
        platform::entladen(&f);
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::useLargePagesForHeap(); // as the program does
    QApplication app(argc, argv);
    const auto buch = grossesBuchKopieren(argc, argv, "bench_clicks");
    if (!buch) return 2;
    platform::installQtServices();
    StilleBoxen boxen;
    FesterTag tag;
    platform::services().messageBox = &boxen;
    platform::services().clock = &tag;
    OhnePause ohnePause(*platform::services().process);
    platform::services().process = &ohnePause;
    // The main window loads the book from a data folder as at a start, on the free period of one month.
    const QString datenordner = buch->ordner.filePath(QStringLiteral("daten"));
    if (!datenordnerVorbereiten(datenordner, buch->pfad)) return 2;
    auto& z = zustand();
    z.zeitraumart = z.zeitraumlistenindex = 5;
    z.freibeginn = oledate::fromQDate(QDate(2025, 12, 1));
    z.freiende = oledate::fromQDate(QDate(2025, 12, 31));
    opt_speichern();
    const QString pfad = buchungsdatei::pfad();
    QTextStream(stdout) << pfad << ": " << buchungsdatei::anzahl(pfad) << " records\n";

    qint64 sink = 0;
    const double lesen = timeMedianMs("plain read of the file", runs, [&] { sink += plainRead(pfad); });
    Bericht bericht(lesen);

    // The overview: period changes and a search filling the grid.
    Form1& haupt = platform::fenster<Form1>();
    haupt.show();
    QApplication::processEvents();
    const struct {
        const char* name;
        QDate beginn, ende;
    } zeiträume[] = {{"overview: one month", QDate(2025, 12, 1), QDate(2025, 12, 31)},
                     {"overview: one year", QDate(2025, 1, 1), QDate(2025, 12, 31)},
                     {"overview: whole period (21,000-row cap)", QDate(1990, 1, 1), QDate(2026, 1, 1)}};
    for (const auto& zeitraum : zeiträume)
        bericht.klick(QString::fromUtf8(zeitraum.name), [&] {
            zeitraumSetzen(zeitraum.beginn, zeitraum.ende);
            haupt.tabellefüllen();
            zeichnen(haupt);
        });
    bericht.klick(QStringLiteral("search \"Luxusklasse\" until the grid is filled"), [&] {
        suche::Anfrage a;
        a.pfad = pfad;
        a.überschrift = QStringLiteral("Luxusklasse");
        a.listenindex = 2;
        a.währung = z.währung;
        übersichtskopfSchreiben(haupt);
        zeilenSchreiben(haupt.tab1, suche::suchen(a).zeilen);
        haupt.tab1.setVisible(true);
        zeichnen(haupt);
    });

    // The year and twenty-year overviews: opening, a year step, a filter change.
    öffnenMessen<Form9>(bericht, QStringLiteral("year overview: open"));
    {
        Form9& f = platform::fenster<Form9>();
        f.show();
        zeichnen(f);
        bericht.klick(QStringLiteral("year overview: year step"), [&] {
            f.vbu3_Click();
            zeichnen(f);
        });
        bericht.klick(QStringLiteral("year overview: filter change"), [&] {
            f.Combo2.setListIndex(f.Combo2.ListIndex() == 0 && f.Combo2.ListCount() > 1 ? 1 : 0);
            zeichnen(f);
        });
        platform::entladen(&f);
    }
    öffnenMessen<Form30>(bericht, QStringLiteral("twenty-year overview: open"));
    {
        Form30& f = platform::fenster<Form30>();
        f.show();
        zeichnen(f);
        int vorwahl = 0;
        bericht.klick(QStringLiteral("twenty-year overview: period step"), [&] {
            f.Command1_Click(vorwahl++ % (f.Command1.UBound() + 1));
            zeichnen(f);
        });
        bericht.klick(QStringLiteral("twenty-year overview: filter change"), [&] {
            f.Combo2.setListIndex(f.Combo2.ListIndex() == 0 && f.Combo2.ListCount() > 1 ? 1 : 0);
            zeichnen(f);
        });
        platform::entladen(&f);
    }

    // The evaluation windows, each opened on the whole book.
    const struct {
        statistik::Modus modus;
        const char* name;
    } statistiken[] = {{statistik::Modus::Tag, "day"},
                       {statistik::Modus::Person, "persons"},
                       {statistik::Modus::Kategorie, "categories"},
                       {statistik::Modus::Stichwort, "keywords"},
                       {statistik::Modus::Luxus, "luxury classes"}};
    for (const auto& s : statistiken)
        öffnenMessen<Form10>(bericht, QStringLiteral("open statistics: %1").arg(QLatin1String(s.name)),
                             [&](Form10& f) { f.einrichten(s.modus); });
    öffnenMessen<Form26>(bericht, QStringLiteral("open balances of all accounts"));
    öffnenMessen<Form32>(bericht, QStringLiteral("open forecast"));
    öffnenMessen<Form20>(bericht, QStringLiteral("open wealth course"));
    öffnenMessen<Form16>(bericht, QStringLiteral("open average expenses"));
    öffnenMessen<Form23>(bericht, QStringLiteral("open booking values"));
    for (const auto modus : {rekorde::Modus::Einnahmen, rekorde::Modus::Ausgaben, rekorde::Modus::KategorienEinnahmen,
                             rekorde::Modus::KategorienAusgaben})
        öffnenMessen<Form11>(bericht,
                             QStringLiteral("open records: %1 (without its pause)").arg(rekorde::überschrift(modus)),
                             [&](Form11& f) { f.setCaption(rekorde::titel(modus)); });

    bericht.drucken();
    buch->ordner.remove(); // the exit below skips the copy's own clean-up
    std::_Exit(sink == 42 ? 1 : 0); // no unload of the main window: its exit writes settings
}
