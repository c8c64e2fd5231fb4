#pragma once
// The text the overview copies to the clipboard and the paste reads back: a
// header line, then one line per marked booking row, fields ended by TAB,
// lines joined by CR LF. QtCore only.

#include "overview/grid_rows.h"

namespace kopie {

// Header: "Art", "Datum", "Kategorie", "Konto1", "Konto2", "Stichwort", the two
// extra-field names, "Person", "Luxusklasse", "Betrag", TAB between them.
QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2);

// The copied text of the marked rows from the top down; the copy stops at the
// first marked row without a type. Empty when the text is shorter than 75
// characters (then nothing goes to the clipboard).
QString kopiertext(const übersicht::Tabellenzeilen& zeilen, const QString& zusatzfeld1, const QString& zusatzfeld2,
                   QChar dezimaltrenner, QChar tausendertrenner);

} // namespace kopie
