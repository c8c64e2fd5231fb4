/*
 * Computes account balances and opening dates for many accounts, each function reading the booking
 * file once. kontostände collects the distinct queried days per account and lets each booking add
 * to the first queried day on or after its own day. It then turns those buckets into running sums,
 * so each query needs only a lookup. anfangsdaten records each account's first opening-balance
 * booking and tells the scan to stop once every account has one. Namensliste turns byte names into
 * dense indices 0, 1, 2… that index the parallel vectors in both functions.
 */
#include "balances/balance_scan.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/booking_file_scan.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

// Looks names up by their bytes; a book has at most a hundred accounts.
class Namensliste {
public:
    // Linear search that compares length first, then bytes; it returns the position, or -1 when
    // the name is absent.
    int finden(QByteArrayView name) const
    {
        for (size_t i = 0; i < m_namen.size(); ++i)
            if (m_namen[i].size() == name.size()
                && std::memcmp(m_namen[i].data(), name.data(), size_t(name.size())) == 0)
                return int(i);
        return -1;
    }
    int aufnehmen(const QByteArray& name)
    {
        // A duplicate name returns its existing index, so repeated names in the queries share one
        // slot; a new name gets index size()-1.
        const int i = finden(name);
        if (i >= 0) return i;
        m_namen.push_back(name);
        return int(m_namen.size()) - 1;
    }
    size_t size() const { return m_namen.size(); }

private:
    std::vector<QByteArray> m_namen;
};

} // namespace

std::vector<Betrag> kontostände(const QString& pfad, const std::vector<Standabfrage>& abfragen)
{
    // Per account the distinct days asked for, ascending; a booking adds to the
    // first of them on or after its day, and running sums then give each day's balance.
    Namensliste konten;
    std::vector<std::vector<qint64>> tage;
    std::vector<std::pair<int, qint64>> schlüssel;
    schlüssel.reserve(abfragen.size());
    for (const Standabfrage& a : abfragen) {
        const int k = konten.aufnehmen(kontoschlüssel(a.konto));
        // Indices are handed out densely from 0, so a new account's index equals tage.size() and
        // needs a fresh, empty day list.
        if (size_t(k) == tage.size()) tage.emplace_back();
        const qint64 tag = oledate::dayNumber(a.stichtag);
        tage[k].push_back(tag);
        schlüssel.emplace_back(k, tag);
    }
    for (auto& t : tage) {
        std::sort(t.begin(), t.end());
        // Duplicates are removed so each day has exactly one bucket; for example, days {5,3,5}
        // become {3,5}.
        t.erase(std::unique(t.begin(), t.end()), t.end());
    }
    std::vector<std::vector<Betrag>> änderung(tage.size());
    for (size_t k = 0; k < tage.size(); ++k) änderung[k].resize(tage[k].size());

    const auto buchen = [&](int k, qint64 tag, Betrag betrag) {
        const auto& t = tage[k];
        // lower_bound yields the first queried day not before the booking, so bookings dated on a
        // queried day count in that day's end-of-day balance. With days {3,5}, a booking on day 4
        // goes to day 5. A booking on day 6 finds end() and is dropped, because no queried balance
        // includes it.
        const auto stelle = std::lower_bound(t.begin(), t.end(), tag);
        if (stelle != t.end()) änderung[k][size_t(stelle - t.begin())] += betrag;
    };
    // With no queries the booking file is not read at all.
    if (!abfragen.empty())
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            const qint16 art = satz.art();
            if (art == Gelöscht) return true;
            const qint64 tag = oledate::dayNumber(satz.datum());
            const int k1 = konten.finden(satz.konto1());
            if (k1 >= 0) buchen(k1, tag, wirkungAufKonto1(art, satz.betrag()));
            // Only transfers affect a second account; every other kind touches konto1 alone.
            if (art == Transfer) {
                const int k2 = konten.finden(satz.konto2());
                if (k2 >= 0) buchen(k2, tag, wirkungAufKonto2(art, satz.betrag()));
            }
            return true;
        });
    // Running sums turn the buckets into balances; for example, {10, -3} becomes {10, 7}, so each
    // entry holds all bookings up to and including its day.
    for (auto& ä : änderung)
        for (size_t i = 1; i < ä.size(); ++i) ä[i] += ä[i - 1];

    std::vector<Betrag> ergebnis;
    ergebnis.reserve(abfragen.size());
    // Every query, duplicates included, looks its day up again; its day is always in the list, so
    // lower_bound hits it exactly.
    for (const auto& [k, tag] : schlüssel) {
        const auto& t = tage[k];
        ergebnis.push_back(änderung[k][size_t(std::lower_bound(t.begin(), t.end(), tag) - t.begin())]);
    }
    return ergebnis;
}

std::vector<Betrag> kontostände(const std::vector<Standabfrage>& abfragen)
{
    return kontostände(buchungsdatei::pfad(), abfragen);
}

std::vector<double> anfangsdaten(const QString& pfad, const std::vector<QString>& konten)
{
    // Names compared unchanged, as anfangsdatum does: trailing blanks never match.
    Namensliste namen;
    std::vector<int> index;
    // Names are encoded to Windows-1252, and duplicates share a slot; index remembers each input
    // position's slot.
    for (const QString& k : konten) index.push_back(namen.aufnehmen(cp1252::encode(k)));
    // An account with no opening-balance booking keeps 0.
    std::vector<double> datum(namen.size(), 0);
    std::vector<bool> gefunden(namen.size(), false);
    size_t offen = namen.size();
    if (offen > 0)
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            if (satz.art() == Gelöscht || satz.kategorie() != anfangsbestandBytes) return true;
            const int k = namen.finden(satz.konto1());
            // Only the first matching booking in file order counts.
            if (k >= 0 && !gefunden[size_t(k)]) {
                gefunden[size_t(k)] = true;
                datum[size_t(k)] = satz.datum();
                --offen;
            }
            // Returning false once nothing is left open ends the scan early.
            return offen > 0;
        });
    std::vector<double> ergebnis;
    // Results follow the input order, and a duplicated name gets its value repeated.
    for (int i : index) ergebnis.push_back(datum[size_t(i)]);
    return ergebnis;
}

std::vector<double> anfangsdaten(const std::vector<QString>& konten)
{
    return anfangsdaten(buchungsdatei::pfad(), konten);
}
