#pragma once
// The one rule for a text field of the export and of the fixed-format import
// that reads it back, so that every text survives the round trip unchanged:
// - a text a spreadsheet would evaluate (beginning with = + - @, also after
//   apostrophes) is written with one apostrophe more, which the import removes;
// - a text holding the separator, a double quote or a line break, or beginning
//   with a blank, is written between double quotes with each inner quote doubled.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace exportfeldregel {

// The most bytes a text of `länge` bytes can take as written.
constexpr qsizetype höchstlänge(qsizetype länge) { return 2 * länge + 3; }

// Writes the field at `ziel` (room for höchstlänge) and returns the end of what it wrote.
char* schreiben(char* ziel, QByteArrayView text, QByteArrayView trenner);

// Reads a field opening with a double quote at `anfang`: its text up to the
// closing quote, a doubled quote read as one. Returns the position after the
// closing quote, or the text's end when the quote is never closed.
qsizetype zitiertLesen(QStringView text, qsizetype anfang, QString& feld);

// The text as it was before the export protected it from spreadsheets.
QString formelschutzEntfernen(const QString& feld);

} // namespace exportfeldregel
