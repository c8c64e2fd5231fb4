/*
 * Turns the per-row income and expense sums into the chart's three columns and each chosen series'
 * maximum, minimum, mean and sum, then formats those four as a statistics row's texts.
 */
#include "charts/series_statistics.h"

namespace jahreswerte {

Reihenstatistik reihenstatistik(const std::vector<Betrag>& werte, bool differenz)
{
    Reihenstatistik r;
    std::optional<Betrag> kleinster, größter;
    qint64 anzahl = 0;
    for (const Betrag wert : werte) {
        r.summe += wert;
        if (!größter || wert > *größter) größter = wert;
        // Only counted rows set the minimum and the divisor, while the sum and the maximum take
        // every row: incomes {0, 100, 300} give sum 400, maximum 300, minimum 100 and a mean over
        // 2 rows.
        const bool zählt = differenz ? !wert.istNull() : wert > Betrag();
        if (!zählt) continue;
        ++anzahl;
        if (!kleinster || wert < *kleinster) kleinster = wert;
    }
    // Incomes and expenses start their maximum at 0.
    r.maximum = größter && (differenz || *größter > Betrag()) ? *größter : Betrag();
    r.minimum = kleinster.value_or(Betrag());
    // A mean needs at least one counted row and a sum that is not 0 (above 0 for incomes and
    // expenses); otherwise mittelwert stays empty.
    const bool teilbar = differenz ? !r.summe.istNull() : r.summe > Betrag();
    if (teilbar && anzahl > 0) r.mittelwert = centMittel(r.summe, anzahl);
    return r;
}

std::optional<Diagrammwerte> diagrammwerte(const std::vector<Betrag>& einnahmen, const std::vector<Betrag>& ausgaben,
                                           Reihenwahl wahl)
{
    if (wahl.keine()) return std::nullopt;
    Diagrammwerte d;
    std::vector<Betrag> differenzen;
    // The rows stop at the shorter of the two inputs.
    for (size_t i = 0; i < einnahmen.size() && i < ausgaben.size(); ++i) {
        differenzen.push_back(einnahmen[i] - ausgaben[i]);
        d.zeilen.push_back({wahl.einnahmen ? einnahmen[i] : Betrag(), wahl.ausgaben ? ausgaben[i] : Betrag(),
                            wahl.differenz ? differenzen.back() : Betrag()});
    }
    if (wahl.einnahmen) d.einnahmen = reihenstatistik(einnahmen, false);
    if (wahl.ausgaben) d.ausgaben = reihenstatistik(ausgaben, false);
    if (wahl.differenz && !wahl.einnahmen && !wahl.ausgaben) d.differenz = reihenstatistik(differenzen, true);
    return d;
}

std::array<QString, 4> statistiktexte(const Reihenstatistik& s, const QString& nullbetrag)
{
    return {betragFormat(s.maximum), betragFormat(s.minimum), s.mittelwert ? betragFormat(*s.mittelwert) : nullbetrag,
            betragFormat(s.summe)};
}

} // namespace jahreswerte
