#pragma once
// What the evaluation printouts share: their two fonts, empty lines and the title
// head (an empty line, the title underlined and bold in "MS SansSerif" 16 at its
// column, then "Courier New" 11).

#include "common/betrag.h"

#include <QString>
#include <array>

namespace platform {
class Printer;
}

inline const QString titelschrift = QStringLiteral("MS SansSerif");
inline const QString tabellenschrift = QStringLiteral("Courier New");

void leerzeilen(platform::Printer& drucker, int anzahl);

// An amount right-aligned in 13 characters, a blank and the currency.
QString betragsfeld(Betrag betrag, const QString& währung);
QString betragsfeld(const QString& betragstext, const QString& währung);

// The value line closing a printed table: two empty lines in size 8, then "Minimalwert: ",
// "Mittelwert: ", "Maximalwert: " with their values and the sum's caption as it stands.
struct Wertezeile {
    QString minimum, mittelwert, maximum, summe;
    int minimumspalte = 12;
    int summenspalte = 90;
};
void wertezeileDrucken(platform::Printer& drucker, const Wertezeile& zeile);

// The title head from the current position; an empty title prints no line. `leerzeilenDanach`
// empty lines follow in the title font before the table font is set.
void auswertungstitelDrucken(platform::Printer& drucker, int spalte, const QString& titel, int leerzeilenDanach = 0);

// The title head from the margin origin, then two empty lines.
void auswertungskopfDrucken(platform::Printer& drucker, int randlinks, int randoben, int spalte, const QString& titel);
