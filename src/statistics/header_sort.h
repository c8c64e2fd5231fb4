#pragma once
// Sorting the statistics table by a click on its header: per column the
// direction of its last sort; a click on one column makes the next click on
// any other column start again with that column's first direction.

#include "statistics/statistics_computation.h"

#include <array>
#include <optional>

namespace statistik {

struct Kopfsortierung {
    int spalte = 0;
    int code = 0; // the grid's sort code
};

// Directions of columns 1 to 3 (index 0 unused), each 0 or 1; all 0 when the window loads.
using Sortierrichtungen = std::array<int, 4>;

// The sort a header click on `spalte` asks for, updating the directions; none
// for a mode or column that does not sort.
std::optional<Kopfsortierung> kopfklick(Modus modus, Sortierrichtungen& richtung, int spalte);

} // namespace statistik
