#pragma once
// Writes computed rows into the overview grid (the period overview and the search's hits).

#include "overview/overview_fill.h"

#include <vector>

namespace platform {
class FlexGrid;
}

// Rows 1 to n with their colours; the grid gets n + 1 rows and row n becomes current.
void zeilenSchreiben(platform::FlexGrid& grid, const std::vector<übersicht::Zeile>& zeilen);
