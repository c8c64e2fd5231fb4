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
// The lines written anew, one item per line (an empty file for an empty list),
// each as alsItem writes it, so it reads back whole.
void dateiSchreiben(const QString& pfad, const QStringList& zeilen);

// A typed article as it is kept: cut to 50 characters, as its item reads back
// (a quote turned into an apostrophe only where the item must be quoted).
QString artikelAusEingabe(const QString& eingabe);

} // namespace einkauf
