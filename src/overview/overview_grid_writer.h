#pragma once
// Writes computed rows into the overview grid (the period overview and the search's hits).

#include "overview/overview_fill.h"

class Form1;
namespace platform {
class FlexGrid;
}

// Empties the overview grid (hidden until the rows are in) and writes its header row:
// captions, centred header cells, column widths, sort keys 12 to 15 hidden.
void übersichtskopfSchreiben(Form1& f);

// Rows 1 to n with their colours; the grid gets n + 1 rows and row n becomes current.
// The grid keeps the rows and makes each cell when it is first read.
void zeilenSchreiben(platform::FlexGrid& grid, übersicht::Zeilen zeilen);
