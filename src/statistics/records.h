#pragma once
// The records of the book: the three highest incomes or expenses, or the three
// categories with the most incomes or expenses. One scan; QtCore only.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace rekorde {

enum class Modus { Einnahmen, Ausgaben, KategorienEinnahmen, KategorienAusgaben };

// The window's caption in each mode.
QString titel(Modus modus);
QString überschrift(Modus modus);

struct Anfrage {
    QString pfad; // the booking file
    Modus modus = Modus::Einnahmen;
    QStringList kategorien; // slots 1..80 of the mode's column, "" for a free or inactive slot
    QString datumsformat = QStringLiteral("dd.MM.yyyy"); // the system's short date format
    QString währung;
};

// The lines of places 1 to 3 ("1) -" for an empty place).
std::array<QString, 3> berechnen(const Anfrage& anfrage);

} // namespace rekorde
