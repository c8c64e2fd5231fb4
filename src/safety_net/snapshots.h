#pragma once
// Copies of the data files at start and at exit.

#include <QString>

// Both snapshots renew each data file's copy on its own and atomically. A file that
// cannot be copied keeps its previous copy; a guarded or empty file never replaces
// one with content (kopienschutz), nor does a torn booking file replace a whole one,
// and the copy of a missing file goes only when the file was removed on purpose.
// Failures are reported once per run.

// The start snapshot: every *.dat of the data folder into `start`.
void sichstart();
// The exit snapshot into `ende`, and the automatic backup when it is switched on.
// With the automatic backup on, a failure shows its one warning box instead.
void sichende();

// A folder the automatic backup may write to: given, absolute, and neither the
// data folder nor inside it.
bool sicherungsordnerBrauchbar(const QString& ordner, const QString& datenpfad);
