/*
 * Turns overview grid rows into signed amounts. vorzeichenbetrag takes the sign from the row's
 * type cell and, for a transfer, from the amount cell's colour. markiertensumme adds those signed
 * amounts over the marked rows, and vorzeichenfarbe maps a signed total back to a colour.
 */
#include "overview/grid_rows.h"

#include "common/shared_procedures.h"
#include "overview/overview_fill.h"

namespace übersicht {

Betrag vorzeichenbetrag(const Tabellenzeile& zeile, QChar dezimaltrenner, QChar tausendertrenner)
{
    const QString& art = zeile.art();
    int vorzeichen = 0;
    if (art == QLatin1String("Ausgabe")) vorzeichen = -1;
    else if (art == QLatin1String("Einnahme")) vorzeichen = 1;
    else if (art == QLatin1String("Transfer"))
        vorzeichen = zeile.betragsfarbe == rot ? -1 : zeile.betragsfarbe == grün ? 1 : 0;
    // Any other type, an empty cell included, returns a default Betrag without parsing column 10.
    if (vorzeichen == 0) return Betrag();
    const Betrag betrag = betragwert(zeile.zellen[10], dezimaltrenner, tausendertrenner);
    return vorzeichen < 0 ? -betrag : betrag;
}

std::optional<Betrag> markiertensumme(const Tabellenzeilen& zeilen, QChar dezimaltrenner, QChar tausendertrenner)
{
    int markiert = 0;
    Betrag summe;
    for (const Tabellenzeile& zeile : zeilen) {
        if (!zeile.markiert) continue;
        ++markiert;
        summe += vorzeichenbetrag(zeile, dezimaltrenner, tausendertrenner);
    }
    // A single marked row gives no sum, so one marked expense of 5,00 yields nullopt rather than
    // -5,00.
    if (markiert < 2) return std::nullopt;
    return summe;
}

int vorzeichenfarbe(Betrag wert, int nullfarbe)
{
    if (wert < Betrag()) return rot;
    if (wert > Betrag()) return grün;
    return nullfarbe;
}

} // namespace übersicht
