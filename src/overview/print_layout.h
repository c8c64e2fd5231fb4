#pragma once
// Column positions of the overview printout, by paper orientation and the
// optional fields the book records. Columns count in average character widths
// of the table font, column 1 at the left margin.

#include <QString>
#include <array>

struct Drucklayout {
    int titelspalte = 0;
    int titelmitte = 0;
    int suchtitelspalte = 1;
    int linkespalte = 0;
    int artspalte = 0;
    int kontospalte = 0, kontobreite = 0;
    int kategoriespalte = 0, kategoriebreite = 0;
    int stichwortspalte = 0, stichwortbreite = 0;
    int zusatz1spalte = 0, zusatz1breite = 0;
    int zusatz2spalte = 0, zusatz2breite = 0;
    int personspalte = 0, personbreite = 0;
    int luxusspalte = 0;
    int betragkopfspalte = 0;
    int betragendspalte = 0;
    int erstumbruch = 0;   // grid row that starts the second page
    int zeilenjeseite = 0; // grid rows of every further page
};

// 1 portrait, 2 landscape.
enum Querdruck : int { druckHochformat = 1, druckQuerformat = 2 };

// Fills `layout` for the orientation and the switches zusatzfeldaktiv[1..5]
// (keyword, extra field 1, extra field 2, person, luxury class).
void druckwerte(Drucklayout& layout, int querdruck, const std::array<int, 7>& zusatzfeldaktiv);

// Column at which a title of `länge` characters is centred on `mitte`
// (halves to the even column).
int zentriertespalte(int mitte, qsizetype länge);

// Whether the grid row starts a new page: rows erstumbruch, erstumbruch +
// zeilenjeseite, ...
bool seitenumbruchVor(int zeile, const Drucklayout& layout);
