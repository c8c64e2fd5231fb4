/*
 * Pure rules behind the grid's mouse, sort and wheel handling; only Radsumme keeps state, its
 * running sum carried from one call to the next.
 */
#include "overview/grid_rules.h"

namespace tabellenregeln {

bool imKopf(double y, bool großeSchrift) { return y <= (großeSchrift ? 270 : 225); }

int sortiercode(const QString& kopf, const QString& letzteSpalte, int letzterCode)
{
    QString ohneEnde = kopf;
    while (ohneEnde.endsWith(QLatin1Char(' '))) ohneEnde.chop(1);
    const bool zahlen = ohneEnde == QLatin1String("Datum") || kopf.left(9) == QLatin1String("Betrag in");
    const bool umkehren = kopf == letzteSpalte && (letzterCode == 3 || letzterCode == 7);
    if (zahlen) return umkehren ? 4 : 3;
    return umkehren ? 8 : 7;
}

int Radsumme::hinzufügen(int delta)
{
    m_summe += delta;
    // E.g. a sum of 250 gives 2 notches and keeps 10; -250 gives -2 and keeps -10.
    const int rasten = m_summe / 120; // toward zero
    m_summe %= 120;                   // keeps the sign
    return rasten;
}

} // namespace tabellenregeln
