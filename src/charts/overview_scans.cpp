/*
 * Computes the overview sums in one pass over the booking file. A summer class per overview
 * receives each record, runs the cheap kind and date tests before the text filters, and adds
 * passing incomes and expenses into per-month or per-year pairs. durchlaufen passes the same
 * records to an optional keyword collector and calls the progress callback at block boundaries.
 * The two public functions each build a summer, run the pass and read its result.
 */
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
inline bool addieren(const Satzansicht& s, const Listenfilter& f, Paar& ziel)
{
    // Only the kinds Einnahme and Ausgabe add anything; a record of another kind that gets this
    // far still returns true.
    if (!unterAusgabengrenze(s, f)) return false;
    if (s.art() == Einnahme) ziel.einnahmen += s.betrag();
    else if (s.art() == Ausgabe) ziel.ausgaben += s.betrag();
    return true;
}

// First and last day number of a year.
struct Jahrestage {
    // The defaults form an empty range (first 1, last 0), so an invalid year such as 0 contains no
    // day. Jahressummierer's Jahrestage{0} relies on this to force the first lookup.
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

// One pass over the booking file for the sums, and for the keywords when asked.
template <typename Summierer>
void durchlaufen(const QString& pfad, Summierer& summierer, Stichwortsammler* stichwörter,
                 const Zwischenstand& zwischenstand)
{
    const auto blockende = [&](qint64 nummer) {
        // The callback runs only when a record number is a multiple of sätzeJeBlock, once per
        // block rather than per record. An empty callback is never called.
        if (nummer % buchungsdatei::Blockleser::sätzeJeBlock == 0 && zwischenstand) zwischenstand();
    };
    // The choice between the two loops is made once per pass, outside the per-record lambda.
    if (stichwörter)
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64 nummer, const Satzansicht& s) {
            summierer.satz(s);
            stichwörter->satz(s);
            blockende(nummer);
            return true;
        });
    else
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64 nummer, const Satzansicht& s) {
            summierer.satz(s);
            blockende(nummer);
            return true;
        });
}

class Monatssummierer {
public:
    explicit Monatssummierer(const Monatsanfrage& a) : m_a(a), m_jahr(a.jahr) {}

    void satz(const Satzansicht& s)
    {
        // The cheap tests first: the year leaves out most bookings before a text is read.
        const qint16 art = s.art();
        // Deleted records and transfers end here, before the date is converted.
        if (art == Gelöscht || art == Transfer) return;
        const qint64 tag = oledate::dayNumber(s.datum());
        // Bookings after heute or outside the requested year stop here.
        if (tag > m_a.heute || !m_jahr.enthält(tag)) return;
        // Opening-balance bookings never count as income or expense.
        if (s.kategorie() == anfangsbestandBytes) return;
        if (!listenfilterLässtDurch(s, m_a.filter)) return;
        const oledate::Kalendertag datum = oledate::kalendertag(tag);
        // Example: with a day limit of 15, a booking on the 20th of any month is skipped; 0 turns
        // the limit off.
        if (m_a.tagesgrenze > 0 && datum.tag > m_a.tagesgrenze) return;
        // The note is written for every booking that passes, also one the threshold leaves out.
        m_gezählt = true;
        addieren(s, m_a.filter, m_monate[size_t(datum.monat)]);
    }

    Summen summen() const
    {
        Summen e;
        e.gezählt = m_gezählt;
        for (int m = 1; m <= 12; ++m) {
            e.einnahmen.push_back(m_monate[m].einnahmen);
            e.ausgaben.push_back(m_monate[m].ausgaben);
        }
        return e;
    }

private:
    const Monatsanfrage& m_a;
    const Jahrestage m_jahr;
    // Indexed by month from 1 to 12. Slot 0 stays unused, and summen reads only 1 to 12.
    std::array<Paar, 13> m_monate{};
    bool m_gezählt = false;
};

class Jahressummierer {
public:
    // m_diesesJahr is the calendar year of heute counted from the epoch. A window spanning 1 to
    // 366 marks the whole year, which lets satz skip the calendar conversion.
    explicit Jahressummierer(const Jahresanfrage& a)
        : m_a(a), m_diesesJahr(oledate::epoch().addDays(a.heute).year()), m_ganzesJahr(a.vonTag <= 1 && a.bisTag >= 366)
    {
    }

    void satz(const Satzansicht& s)
    {
        const qint16 art = s.art();
        // Deleted records and kind 0 are skipped before the date is read. Every other record,
        // future bookings and transfers included, still moves the oldest day.
        if (art == Gelöscht || art == 0) return;
        const qint64 tag = oledate::dayNumber(s.datum());
        m_ältesterTag = std::min(m_ältesterTag, tag);
        if (tag > m_a.heute || art == Transfer) return;
        if (!m_ganzesJahr) {
            const oledate::Kalendertag datum = oledate::kalendertag(tag);
            // Days are compared as days of 2004, so 1 March is 61 in every year. Example: a window
            // of 60 to 61 catches 29 February and 1 March, while in other years day 60 never
            // occurs.
            const int imJahr = tagImSchaltjahr(datum.monat, datum.tag);
            if (imJahr < m_a.vonTag || imJahr > m_a.bisTag) return;
        }
        if (s.kategorie() == anfangsbestandBytes) return;
        if (!listenfilterLässtDurch(s, m_a.filter)) return;
        m_gezählt = true;
        // A new year looks up its map slot once. std::map keeps the stored pointer valid when
        // later years are inserted.
        if (!m_letztesJahr.enthält(tag)) { // bookings come mostly in date order: one lookup per year
            const int jahr = oledate::kalendertag(tag).jahr;
            m_letztesJahr = Jahrestage(jahr);
            m_summenDesJahres = &m_jahre[jahr];
        }
        addieren(s, m_a.filter, *m_summenDesJahres);
    }

    Jahressummen summen() const
    {
        // With no booking the oldest year is this year. An oldest year after this year, from
        // future bookings only, is limited to this year.
        const int ältestes = m_ältesterTag == std::numeric_limits<qint64>::max()
            ? m_diesesJahr
            : std::min(m_diesesJahr, oledate::kalendertag(m_ältesterTag).jahr);
        Jahressummen e;
        e.gezählt = m_gezählt;
        // Example: with this year 100 and the oldest booking in 70, the start is max(70, 81) = 81,
        // the last twenty years. With the oldest in 95 the start is 95, so the rows run to 114 and
        // the later rows stay zero.
        e.startjahr = std::max(ältestes, m_diesesJahr - (zwanzigJahre - 1));
        for (int r = 0; r < zwanzigJahre; ++r) {
            const auto it = m_jahre.find(e.startjahr + r);
            // A year without any passing booking gets zero in both series.
            e.einnahmen.push_back(it == m_jahre.end() ? Betrag() : it->second.einnahmen);
            e.ausgaben.push_back(it == m_jahre.end() ? Betrag() : it->second.ausgaben);
        }
        return e;
    }

private:
    const Jahresanfrage& m_a;
    const int m_diesesJahr;
    const bool m_ganzesJahr;
    qint64 m_ältesterTag = std::numeric_limits<qint64>::max(); // the oldest booking's year is its day's
    std::map<int, Paar> m_jahre; // keyed by year: any year a file holds has its place
    Jahrestage m_letztesJahr{0};
    Paar* m_summenDesJahres = nullptr;
    bool m_gezählt = false;
};

} // namespace

int tagImSchaltjahr(int monat, int tag)
{
    // Days before each month and each month's length in a leap year.
    constexpr int davor[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
    // A month's length is the difference of neighbouring entries, e.g. February 60 - 31 = 29, so
    // 30 February and month 13 give 0.
    if (monat < 1 || monat > 12 || tag < 1 || tag > davor[monat] - davor[monat - 1]) return 0;
    // Example: 1 March is davor[2] + 1 = 61.
    return davor[monat - 1] + tag;
}

Summen monatssummen(const Monatsanfrage& a, Stichwortsammler* stichwörter, const Zwischenstand& zwischenstand)
{
    Monatssummierer summierer(a);
    durchlaufen(a.pfad, summierer, stichwörter, zwischenstand);
    return summierer.summen();
}

Jahressummen jahressummen(const Jahresanfrage& a, Stichwortsammler* stichwörter, const Zwischenstand& zwischenstand)
{
    Jahressummierer summierer(a);
    durchlaufen(a.pfad, summierer, stichwörter, zwischenstand);
    return summierer.summen();
}

} // namespace jahreswerte
