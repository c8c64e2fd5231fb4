/*
 * Turns a click on a statistics header into a grid sort code and flips that column's direction,
 * resetting the other columns.
 */
#include "statistics/header_sort.h"

#include "platform/flex_grid_sort.h"

namespace statistik {

std::optional<Kopfsortierung> kopfklick(Modus modus, Sortierrichtungen& richtung, int spalte)
{
    // This is the amount column of the mode. The Tag and Luxus modes leave it at 0, so every
    // column is rejected for them.
    int betragsspalte = 0;
    if (modus == Modus::Person || modus == Modus::Kategorie) betragsspalte = 2;
    else if (modus == Modus::Stichwort) betragsspalte = 3;
    if (spalte < 1 || spalte > betragsspalte) return std::nullopt;

    for (int c = 1; c <= 3; ++c)
        if (c != spalte) richtung[c] = 0;
    // Flips the column's direction between 0 and 1, so the first click after a reset gives 1.
    richtung[spalte] = 1 - richtung[spalte];
    const bool erste = richtung[spalte] == 1;
    // Names first from A to Z, amounts first with the largest.
    if (spalte == betragsspalte)
        return Kopfsortierung{spalte, erste ? platform::flexSortNumericDescending : platform::flexSortNumericAscending};
    return Kopfsortierung{spalte, erste ? platform::flexSortStringAscending : platform::flexSortStringDescending};
}

} // namespace statistik
