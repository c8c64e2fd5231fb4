#pragma once
// Small rules of the overview grid's mouse, header sort and wheel. QtCore only.

#include <QString>

namespace tabellenregeln {

// Whether y lies in the header row.
bool imKopf(double y, bool großeSchrift);

// Sort code of a header click on the column headed `kopf`: numbers for the date
// and amount columns, text otherwise; a second click on the same header
// reverses the order, a third restores it.
int sortiercode(const QString& kopf, const QString& letzteSpalte, int letzterCode);

// Wheel rotation turned into whole notches of 120 units; the rest is kept with
// its sign for the next message.
class Radsumme {
public:
    // Adds `delta` and returns the whole notches now complete.
    int hinzufügen(int delta);
    int rest() const { return m_summe; }

private:
    int m_summe = 0;
};

} // namespace tabellenregeln
