#pragma once
// The overview grid's rows as the summaries and the copy read them: the cells
// of columns 0 to 10, the amount's colour and the marked flag. QtCore only.

#include "common/betrag.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace übersicht {

struct Tabellenzeile {
    std::array<QString, 11> zellen; // columns 0 to 10 (0 date, 2 type, 4 category, 10 amount)
    int betragsfarbe = 0;
    bool markiert = false;
    const QString& art() const { return zellen[2]; }
};

// Rows 1 to row count - 1 of the grid: element k is grid row k + 1.
using Tabellenzeilen = std::vector<Tabellenzeile>;

// How a row moves a sum: expense -, income +, transfer by its amount's colour
// (red -, green +, black nothing); empty rows nothing.
Betrag vorzeichenbetrag(const Tabellenzeile& zeile, QChar dezimaltrenner, QChar tausendertrenner);

// Sum of the marked rows, shown on the summary button when at least two
// different rows are marked; nullopt otherwise ("Mini-Report").
std::optional<Betrag> markiertensumme(const Tabellenzeilen& zeilen, QChar dezimaltrenner, QChar tausendertrenner);

// Colour of a signed value: red below 0, green above, `nullfarbe` at 0.
int vorzeichenfarbe(Betrag wert, int nullfarbe);

} // namespace übersicht
