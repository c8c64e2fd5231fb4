#pragma once
// The chart rows of the year and twenty-year overviews: which of the three series
// (incomes, expenses, difference) fill their column, and the minimum, mean,
// maximum and sum of a series over its rows. Sums are exact. QtCore only.

#include "common/betrag.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace jahreswerte {

struct Reihenwahl {
    bool einnahmen = false;
    bool ausgaben = false;
    bool differenz = false;
    bool keine() const { return !einnahmen && !ausgaben && !differenz; }
};

struct Reihenstatistik {
    Betrag maximum, minimum, summe;
    std::optional<Betrag> mittelwert; // none: nothing to divide, the row shows `nullbetrag`
};

// Incomes and expenses count months above 0; the difference counts every month not 0.
Reihenstatistik reihenstatistik(const std::vector<Betrag>& werte, bool differenz);

struct Diagrammwerte {
    // Per row the columns 1 incomes, 2 expenses, 3 difference; an unchosen series is 0.
    std::vector<std::array<Betrag, 3>> zeilen;
    // The statistics rows written; the difference's only when it is the one series chosen.
    std::optional<Reihenstatistik> einnahmen, ausgaben, differenz;
};

// Nothing when no series is chosen: the chart and the rows stay as they were.
std::optional<Diagrammwerte> diagrammwerte(const std::vector<Betrag>& einnahmen, const std::vector<Betrag>& ausgaben,
                                           Reihenwahl wahl);

// The statistics row's value texts in the order of the labels 1 to 4: maximum, minimum, mean, sum.
std::array<QString, 4> statistiktexte(const Reihenstatistik& statistik, const QString& nullbetrag);

} // namespace jahreswerte
