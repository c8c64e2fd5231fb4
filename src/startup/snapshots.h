#pragma once
// Copies of the data files at start and at exit.

#include <QString>

// The start snapshot: every *.dat of the data folder into `start`. Failures are skipped.
void sichstart();
// The exit snapshot into `ende`, and the automatic backup when it is switched on.
// With the automatic backup on, its first failure shows one warning box.
void sichende();

// A folder the automatic backup may write to: given, absolute, and neither the
// data folder nor inside it.
bool sicherungsordnerBrauchbar(const QString& ordner, const QString& datenpfad);
