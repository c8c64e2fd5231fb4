#include "charts/overview_scans.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"

#include <QDate>
#include <map>

namespace übersicht {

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

} // namespace

int tagImSchaltjahr(int monat, int tag)
{
    const QDate d(2004, monat, tag);
    return d.isValid() ? d.dayOfYear() : 0;
}

Summen monatssummen(const Monatsanfrage& a)
{
    std::array<Paar, 13> monate{};
    bool gezählt = false;
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        const qint16 art = s.art();
        if (art == Gelöscht) return true;
        const qint64 tag = oledate::dayNumber(s.datum());
        if (tag > a.heute) return true;
        if (s.kategorie() == anfangsbestandBytes) return true;
        const QDate datum = oledate::epoch().addDays(tag);
        if (datum.year() != a.jahr || art == Transfer) return true;
        if (!listenfilterLässtDurch(s, a.filter)) return true;
        if (a.tagesgrenze > 0 && datum.day() > a.tagesgrenze) return true;
        // The note is written for every booking that passes, also one the threshold leaves out.
        gezählt = true;
        addieren(s, a.filter, monate[datum.month()]);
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
    int ältestes = diesesJahr;
    std::map<int, Paar> jahre; // keyed by year: any year a file holds has its place
    bool gezählt = false;
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        const qint16 art = s.art();
        if (art == Gelöscht || art == 0) return true;
        const qint64 tag = oledate::dayNumber(s.datum());
        const QDate datum = oledate::epoch().addDays(tag);
        ältestes = std::min(ältestes, datum.year());
        if (tag > a.heute) return true;
        const int imJahr = tagImSchaltjahr(datum.month(), datum.day());
        if (imJahr < a.vonTag || imJahr > a.bisTag) return true;
        if (s.kategorie() == anfangsbestandBytes || art == Transfer) return true;
        if (!listenfilterLässtDurch(s, a.filter)) return true;
        gezählt = true;
        addieren(s, a.filter, jahre[datum.year()]);
        return true;
    });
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

} // namespace übersicht
