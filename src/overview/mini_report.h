#pragma once
// The Mini-Report's figures, taken from the overview grid's rows alone: incomes
// and expenses of the listed period without opening balances, the marked rows'
// sum and the balance up to the last marked row. QtCore only.

#include "overview/grid_rows.h"

namespace minireport {

struct Ergebnis {
    Betrag einnahmen;
    Betrag ausgaben;
    Betrag differenz() const { return einnahmen - ausgaben; }
    Betrag markiert;
    Betrag kontostand;
    QString kontostandText; // "Kontostand am dd.mm.yy" or "Kontostand"
};

// `startstand`: the balance before the period of the last fill. Without a marked
// row the balance runs over every row and takes the last row's date, or the last
// date listed when that row has none.
Ergebnis berechnen(const übersicht::Tabellenzeilen& zeilen, Betrag startstand, QChar dezimaltrenner,
                   QChar tausendertrenner);

// The period text of the labels: the entry's text without "Zeitraum: ".
QString zeitraumtext(const QString& eintrag);

} // namespace minireport
