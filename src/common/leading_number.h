#pragma once
// The one reader of a number at the start of a text, as stored fields, grid
// cells and boxes are read: blanks are skipped wherever they stand, a sign may
// lead, "." is the only decimal point, and reading stops at the first other
// character (only the ASCII digits 0-9 count). A text without a number reads as 0.

#include <QString>

double führendeZahl(const QString& text);

// The same number rounded to a whole number (halves to the even neighbour) and
// held within the range of int.
int führendeGanzzahl(const QString& text);
