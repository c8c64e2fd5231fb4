#pragma once
// The category lists of the open book: rows of an editor tab from the shared
// slots and back, and the list file written whole. QtCore only.

#include "common/list_files.h"

#include <QStringList>

// The stored entries of column k (0 expenses, 1 incomes), empty slots skipped, sorted.
QStringList kategoriezeilen(int spalte);
// How many rows the editor of column k may hold: 80, less the entries of an
// overlong file that stay beyond the slots.
int kategorieplätze(int spalte);
// Slots 1..n of column k = the rows (inactive ones empty in `kategorien`), the
// rest "", and the list file rewritten from them (an overlong file's rest after them).
void kategorienSpeichern(int spalte, const QStringList& zeilen);

struct Listenänderung;
// A changed category name into the list of column k, every booking of its type
// and the keyword entries filed under it, the files replaced together.
void kategorieÄndern(int spalte, const Listenänderung& änderung);
