#pragma once
// A book kept in the old format (a booking file of 215-byte records and the old options)
// is converted when it is first opened; the old files stay unchanged.

#include <QString>

// Whether the book `buchname` lies in `datenpfad` in the old format only: its old booking file and no
// booking file, or an empty one beside old bookings (a book opened without them, its old file back since),
// and no copy of its booking file at start or exit holds bookings (it was never opened with bookings).
bool altesBuchformat(const QString& datenpfad, const QString& buchname);
// Whether its conversion takes its settings from its old options: they lie there, and the book has no
// settings yet or was never opened in the new format (no booking file). Settings of a book opened since
// are its own.
bool altoptionenUmwandeln(const QString& datenpfad, const QString& buchname);

// Converts the book `zustand().buchname`: its old options (altoptionenUmwandeln) become the settings in
// `zustand()` and their file, read as at a first start, whichever book was open before; then the booking
// file is written, where the old one is a regular file. A failure to read the old options is told in a
// box. Otherwise the settings stay as they are.
void altesBuchUmwandeln();
