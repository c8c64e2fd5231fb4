#pragma once
// A book kept in the old format (a booking file of 215-byte records and the old options)
// is converted when it is first opened; the old files stay unchanged.

#include <QString>

// Whether the book `buchname` lies in `datenpfad` in the old format only.
bool altesBuchformat(const QString& datenpfad, const QString& buchname);
// Whether its old options lie there, to be converted with it.
bool altoptionenVorhanden(const QString& datenpfad, const QString& buchname);

// Converts the book `zustand().buchname`: its old options become the settings in `zustand()` and their file,
// read as at a first start, whichever book was open before; then the booking file is written, where the old
// one is a regular file. A failure to read the old options is told in a box. Without old options the
// settings stay as they are.
void altesBuchUmwandeln();
