#pragma once
// The shopping list's files and entries. An entry is an article followed by its
// count ending, "Milch (2 Mal)". Both files lie in the data folder and are shared
// by every book: artikel.dat (the article list, one article a line) and
// artikel1.dat (the last shopping list, one entry a line).

#include <QString>
#include <QStringList>

namespace einkauf {

// Articles typed in are cut to this length.
inline constexpr int artikellänge = 50;

QString artikeldateiPfad();
QString einkaufszettelPfad();

// "Milch" and 2 give "Milch (2 Mal)".
QString eintrag(const QString& artikel, int anzahl);

struct Eintrag {
    QString artikel;
    int anzahl = 1;
};
// An entry read back from its end; any number of digits. A line without the
// ending (a saved line that a comma split) is an article counted once.
Eintrag eintragLesen(const QString& eintrag);

// Where a sorted list control puts `text`: after every entry that sorts before or
// equal to it (German collation, letter case second).
int sortierteStelle(const QStringList& liste, const QString& text);
QStringList sortiert(QStringList liste);

// The file's items (an item ends at a comma or a line end); empty items are left
// out. Raises error 53 when the file is missing.
QStringList dateiLesen(const QString& pfad);
// The lines written anew, one per line (an empty file for an empty list). A line
// holding a comma or quote is written quoted, so it reads back whole.
void dateiSchreiben(const QString& pfad, const QStringList& zeilen);
// One line appended, quoted as above; raises error 75 when it cannot be written.
void zeileAnhängen(const QString& pfad, const QString& zeile);

// A typed article as it is kept: cut to 50 characters, a quote turned into an apostrophe.
QString artikelAusEingabe(const QString& eingabe);

} // namespace einkauf
