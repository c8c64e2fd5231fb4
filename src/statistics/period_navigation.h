#pragma once
// Stepping the statistics period. The text has a year form ("Jahr 2026") and a
// month form ("Dezember 2026"); the year is always its last four characters.

#include <QString>

namespace statistik {

bool jahresform(const QString& zeitraumtext);
int jahrAusText(const QString& zeitraumtext);

// The click on a navigation button: the year form moves by `schritt` years
// (-1 back, +1 forward), the month form stays as it is.
QString nachKlick(const QString& zeitraumtext, int schritt);

// A mouse press on a navigation button, only in the month form: the right button
// moves to the same month `schritt` years away, any other button by one month.
// A text that begins with no month name keeps its month step unchanged.
QString nachDruck(const QString& zeitraumtext, int schritt, bool rechteTaste);

} // namespace statistik
