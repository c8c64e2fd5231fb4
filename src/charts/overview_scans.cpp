#include "charts/overview_scans.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/calendar_day.h"
#include "common/ole_date.h"

#include <QDate>
#include <limits>
#include <map>

namespace jahreswerte {

namespace {

struct Paar {
    Betrag einnahmen, ausgaben;
};

// Adds a booking that passed every test; false when the threshold leaves it out.
bool addieren(const Satzansicht& s, const Listenfilter& f, Paar& ziel)
{
    if (!unterAusgabengrenze(s, f)) return false;
    if (s.art() == Einnahme) ziel.einnahmen += s.betrag();
    else if (s.art() == Ausgabe) ziel.ausgaben += s.betrag();
    return true;
}

// First and last day number of a year.
struct Jahrestage {
    qint64 erster = 1, letzter = 0;
    explicit Jahrestage(int jahr)
    {
        const QDate beginn(jahr, 1, 1);
        if (!beginn.isValid()) return;
        erster = qint64(oledate::fromQDate(beginn));
        letzter = qint64(oledate::fromQDate(QDate(jahr, 12, 31)));
    }
    bool enthält(qint64 tag) const { return tag >= erster && tag <= letzter; }
};

} // namespace

int tagImSchaltjahr(int monat, int tag)
{
    // Days before each month and each month's length in a leap year.
    constexpr int davor[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
    if (monat < 1 || monat > 12 || tag < 1 || tag > davor[monat] - davor[monat - 1]) return 0;
    return davor[monat - 1] + tag;
}

Summen monatssummen(const Monatsanfrage& a)
{
    std::array<Paar, 13> monate{};
    bool gezählt = false;
    const Jahrestage jahr(a.jahr);
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        // The cheap tests first: the year leaves out most bookings before a text is read.
        const qint16 art = s.art();
        if (art == Gelöscht || art == Transfer) return true;
        const qint64 tag = oledate::dayNumber(s.datum());
        if (tag > a.heute || !jahr.enthält(tag)) return true;
        if (s.kategorie() == anfangsbestandBytes) return true;
        if (!listenfilterLässtDurch(s, a.filter)) return true;
        const oledate::Kalendertag datum = oledate::kalendertag(tag);
        if (a.tagesgrenze > 0 && datum.tag > a.tagesgrenze) return true;
        // The note is written for every booking that passes, also one the threshold leaves out.
        gezählt = true;
        addieren(s, a.filter, monate[size_t(datum.monat)]);
        return true;
    });
    Summen e;
    e.gezählt = gezählt;
    for (int m = 1; m <= 12; ++m) {
        e.einnahmen.push_back(monate[m].einnahmen);
        e.ausgaben.push_back(monate[m].ausgaben);
    }
    return e;
}

Jahressummen jahressummen(const Jahresanfrage& a)
{
    const int diesesJahr = oledate::epoch().addDays(a.heute).year();
    qint64 ältesterTag = std::numeric_limits<qint64>::max(); // the oldest booking's year is its day's
    std::map<int, Paar> jahre; // keyed by year: any year a file holds has its place
    Jahrestage letztesJahr(0);
    Paar* summenDesJahres = nullptr;
    const bool ganzesJahr = a.vonTag <= 1 && a.bisTag >= 366;
    bool gezählt = false;
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        const qint16 art = s.art();
        if (art == Gelöscht || art == 0) return true;
        const qint64 tag = oledate::dayNumber(s.datum());
        ältesterTag = std::min(ältesterTag, tag);
        if (tag > a.heute || art == Transfer) return true;
        if (!ganzesJahr) {
            const oledate::Kalendertag datum = oledate::kalendertag(tag);
            const int imJahr = tagImSchaltjahr(datum.monat, datum.tag);
            if (imJahr < a.vonTag || imJahr > a.bisTag) return true;
        }
        if (s.kategorie() == anfangsbestandBytes) return true;
        if (!listenfilterLässtDurch(s, a.filter)) return true;
        gezählt = true;
        if (!letztesJahr.enthält(tag)) { // bookings come mostly in date order: one lookup per year
            const int jahr = oledate::kalendertag(tag).jahr;
            letztesJahr = Jahrestage(jahr);
            summenDesJahres = &jahre[jahr];
        }
        addieren(s, a.filter, *summenDesJahres);
        return true;
    });
    const int ältestes =
        ältesterTag == std::numeric_limits<qint64>::max() ? diesesJahr
                                                           : std::min(diesesJahr, oledate::kalendertag(ältesterTag).jahr);
    Jahressummen e;
    e.gezählt = gezählt;
    e.startjahr = std::max(ältestes, diesesJahr - (zwanzigJahre - 1));
    for (int r = 0; r < zwanzigJahre; ++r) {
        const auto it = jahre.find(e.startjahr + r);
        e.einnahmen.push_back(it == jahre.end() ? Betrag() : it->second.einnahmen);
        e.ausgaben.push_back(it == jahre.end() ? Betrag() : it->second.ausgaben);
    }
    return e;
}

} // namespace jahreswerte
