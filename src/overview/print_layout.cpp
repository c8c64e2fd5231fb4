/*
 * Fills the printout's column positions: fixed columns chosen by orientation, then the
 * optional-field columns, either from one preset set or spread evenly over a fixed width.
 * zentriertespalte and seitenumbruchVor then use a filled layout to centre titles and to find page
 * breaks.
 */
#include "overview/print_layout.h"

#include <cmath>

namespace {

int gerundet(double wert) { return int(std::nearbyint(wert)); }

} // namespace

void druckwerte(Drucklayout& l, int querdruck, const std::array<int, 7>& aktiv)
{
    const bool quer = querdruck == druckQuerformat;
    // Any querdruck other than druckQuerformat counts as portrait.
    const auto wert = [quer](int hoch, int querwert) { return quer ? querwert : hoch; };
    l.titelspalte = wert(14, 33);
    l.titelmitte = wert(37, 55);
    // Every set has a column for "Suchergebnis", the same as the default set's.
    l.suchtitelspalte = wert(34, 52);
    l.linkespalte = 1;
    l.artspalte = 10;
    l.kontospalte = 19;
    l.betragkopfspalte = wert(85, 133);
    l.betragendspalte = wert(98, 146);
    l.erstumbruch = wert(63, 40);
    l.zeilenjeseite = wert(67, 44);

    // The preset set is keyword, person and luxury class on, with both extra fields off. aktiv[0]
    // and aktiv[6] are never read.
    const bool standard = aktiv[1] == 1 && aktiv[2] != 1 && aktiv[3] != 1 && aktiv[4] == 1 && aktiv[5] == 1;
    if (standard) {
        l.kontobreite = wert(12, 22);
        l.kategoriespalte = wert(32, 42);
        l.kategoriebreite = wert(13, 31);
        l.stichwortspalte = wert(46, 73);
        l.stichwortbreite = wert(12, 31);
        l.personspalte = wert(59, 104);
        l.personbreite = wert(12, 15);
        l.luxusspalte = wert(72, 120);
        return;
    }
    l.kontobreite = wert(12, 19);
    l.kategoriespalte = wert(32, 39);
    l.kategoriebreite = wert(12, 28);
    l.stichwortspalte = wert(45, 68);
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += aktiv[i] == 1 ? 1 : 0;
    // With no optional field active, the zusatz, person, luxury and keyword-width fields keep
    // whatever `l` held before.
    if (n == 0) return;
    // The portrait width of 36 or the landscape width of 60 is shared out, e.g. 3 active fields in
    // portrait give w = 12.
    const double w = (quer ? 60.0 : 36.0) / n;
    const int breite = gerundet(w);
    // k1 to k4 count the active fields up to each position. For example, in portrait with fields
    // 1, 2 and 4 active, w = 12 and the columns are zusatz1 58, zusatz2 71, person 72 and luxury
    // 85.
    const int k1 = aktiv[1] == 1 ? 1 : 0;
    const int k2 = k1 + (aktiv[2] == 1 ? 1 : 0);
    const int k3 = k2 + (aktiv[3] == 1 ? 1 : 0);
    const int k4 = k3 + (aktiv[4] == 1 ? 1 : 0);
    l.stichwortbreite = breite;
    l.zusatz1spalte = gerundet(wert(46, 69) + w * k1);
    l.zusatz2spalte = gerundet(wert(47, 70) + w * k2);
    l.zusatz1breite = l.zusatz2breite = breite;
    l.personspalte = gerundet(wert(48, 71) + w * k3);
    l.personbreite = breite;
    l.luxusspalte = gerundet(wert(49, 72) + w * k4);
}

// nearbyint rounds halves to even, e.g. mitte 37 and length 5 give 34.5, which becomes 34.
int zentriertespalte(int mitte, qsizetype länge) { return gerundet(mitte - double(länge) / 2); }

bool seitenumbruchVor(int zeile, const Drucklayout& l)
{
    const int abstand = zeile - l.erstumbruch;
    // Rows before erstumbruch never break, and a zeilenjeseite of 0 or less gives no break at all.
    // For example, 63 and 67 break at rows 63, 130, 197 and so on.
    return abstand >= 0 && l.zeilenjeseite > 0 && abstand % l.zeilenjeseite == 0;
}
