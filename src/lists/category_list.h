#pragma once
// The category lists of the open book: rows of an editor tab from the shared
// slots and back, and the list file written whole. QtCore only.

#include <QStringList>

inline constexpr int kategorieHöchstzahl = 80;

// The stored entries of column k (0 expenses, 1 incomes), empty slots skipped, sorted.
QStringList kategoriezeilen(int spalte);
// Slots 1..n of column k = the rows (inactive ones empty in `kategorien`), the
// rest "", and the list file rewritten from them.
void kategorienSpeichern(int spalte, const QStringList& zeilen);
