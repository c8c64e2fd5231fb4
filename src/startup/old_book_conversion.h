#pragma once
// A book kept in the old format (a booking file of 215-byte records and the old options)
// is converted when it is first opened; the old files stay unchanged.

#include <QString>

// Whether the book `buchname` lies in `datenpfad` in the old format only.
bool altesBuchformat(const QString& datenpfad, const QString& buchname);

// Converts the book `zustand().buchname`: its options become the settings in `zustand()` and their file, then the
// booking file is written. A failure to read the old options is told in a box.
void altesBuchUmwandeln();
