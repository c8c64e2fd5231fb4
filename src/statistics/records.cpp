/*
 * Computes the three record lines of a book. The category slots are first mapped, by their byte
 * name, to slot indices. One scan of the booking file then either keeps the three largest amounts
 * of the chosen type or counts that type's bookings per slot. Places that stay unfilled keep their
 * "n) -" line.
 */
#include "statistics/records.h"

#include "common/balance_rule.h"
#include "common/betrag.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace rekorde {

namespace {

// One of the top three places: the OLE date value, the raw category bytes and the amount.
struct Platz {
    double datum = 0;
    QByteArray kategorie;
    Betrag betrag;
};

bool einnahmen(Modus m) { return m == Modus::Einnahmen || m == Modus::KategorienEinnahmen; }

} // namespace

QString titel(Modus m)
{
    switch (m) {
    case Modus::Einnahmen: return QStringLiteral("Rekorde: Einnahmen");
    case Modus::Ausgaben: return QStringLiteral("Rekorde: Ausgaben");
    case Modus::KategorienEinnahmen: return QStringLiteral("Rekorde: Kategorien (Einnahmen)");
    case Modus::KategorienAusgaben: return QStringLiteral("Rekorde: Kategorien (Ausgaben)");
    }
    return {};
}

QString überschrift(Modus m)
{
    switch (m) {
    case Modus::Einnahmen: return QStringLiteral("Die drei höchsten Einnahmen");
    case Modus::Ausgaben: return QStringLiteral("Die drei höchsten Ausgaben");
    case Modus::KategorienEinnahmen: return QStringLiteral("Die drei häufigsten Kategorien (Einnahmen)");
    case Modus::KategorienAusgaben: return QStringLiteral("Die drei häufigsten Kategorien (Ausgaben)");
    }
    return {};
}

std::array<QString, 3> berechnen(const Anfrage& a)
{
    const qint16 art = einnahmen(a.modus) ? Einnahme : Ausgabe;
    const bool beträge = a.modus == Modus::Einnahmen || a.modus == Modus::Ausgaben;

    // Slots by name: a booking counts for every slot that holds its category.
    QHash<QByteArray, std::vector<int>> fächer;
    std::vector<QByteArray> namen;
    // At most 80 slots are read. Names are encoded to cp1252 and lose trailing blanks, so they can
    // be compared with the stored category bytes.
    for (int s = 0; s < a.kategorien.size() && s < 80; ++s) {
        QByteArray name = cp1252::encode(a.kategorien[s]);
        while (name.endsWith(' ')) name.chop(1);
        namen.push_back(name);
        // Empty names and the opening-balance name never enter the table, so their bookings are
        // skipped. A name held by two slots maps to both.
        if (!name.isEmpty() && name != anfangsbestandBytes) fächer[name].push_back(s);
    }

    std::vector<Platz> plätze; // at most three, largest first; equal amounts keep file order
    std::vector<qint32> anzahl(namen.size(), 0);
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        if (s.art() != art) return true;
        const auto treffer = fächer.constFind(s.kategorie().toByteArray());
        if (treffer == fächer.constEnd()) return true;
        if (!beträge) {
            for (int slot : *treffer) ++anzahl[slot];
            return true;
        }
        // Only a strictly greater amount takes the third place; an empty place counts as 0,00.
        const Betrag betrag = s.betrag();
        // An empty third place counts as zero, so amounts of zero or less never enter. A tie with
        // the third place does not displace it. For example, with places 50, 30 and 20, a new 20
        // is skipped, while a new 25 drops the 20 and goes in after the 30.
        const Betrag dritter = plätze.size() == 3 ? plätze.back().betrag : Betrag();
        if (!(betrag > dritter)) return true;
        if (plätze.size() == 3) plätze.pop_back();
        // The comparison finds the first place with a smaller amount, so a new amount equal to an
        // existing one goes after it.
        const auto stelle = std::upper_bound(plätze.begin(), plätze.end(), betrag,
                                             [](Betrag b, const Platz& p) { return b > p.betrag; });
        plätze.insert(stelle, Platz{s.datum(), s.kategorie().toByteArray(), betrag});
        return true;
    });

    std::array<QString, 3> zeilen;
    for (int p = 0; p < 3; ++p) zeilen[p] = QString::number(p + 1) + QStringLiteral(") -");
    if (beträge) {
        for (int p = 0; p < int(plätze.size()); ++p) {
            const Platz& platz = plätze[p];
            zeilen[p] = QString::number(p + 1) + QStringLiteral(") ")
                + oledate::toQDate(platz.datum).toString(a.datumsformat).trimmed() + QStringLiteral(" (")
                + cp1252::decode(platz.kategorie) + QStringLiteral("): ") + betragFormat(platz.betrag)
                + QLatin1Char(' ') + a.währung;
        }
        return zeilen;
    }
    // Only slots with at least one booking are ranked. The stable sort keeps slot order for equal
    // counts.
    std::vector<int> rang;
    for (int s = 0; s < int(namen.size()); ++s)
        if (anzahl[s] > 0) rang.push_back(s);
    std::stable_sort(rang.begin(), rang.end(), [&](int x, int y) { return anzahl[x] > anzahl[y]; });
    for (int p = 0; p < 3 && p < int(rang.size()); ++p)
        zeilen[p] = QString::number(p + 1) + QStringLiteral(") ") + cp1252::decode(namen[rang[p]])
            + QStringLiteral(" (") + QString::number(anzahl[rang[p]]) + QStringLiteral(" Mal)");
    return zeilen;
}

} // namespace rekorde
