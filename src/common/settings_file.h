#pragma once
// The book's settings file `<book>opt1.dat`: 237 lines holding the accounts, the
// persons and every option (and the old 64-line `<book>opt.dat`).

#include <QString>

// The longest text a settings line gives (a folder path fits): a longer line is
// damage, and a currency of a megabyte would make every window that shows it crawl.
inline constexpr qsizetype einstellungstextHöchstlänge = 4096;

QString optionsdateiPfad();
QString optionsdateiAltPfad();

// Writes all 237 lines from the shared state; raises an error when it cannot write.
void opt_speichern();

// Reads the settings into the shared state. A file that ends early is completed
// from memory; any other failure shows the damaged-file box, starts the restore
// program and ends the process.
void opt_laden();
// Reads the old 64-line file; completes or reports as the conversion expects.
void opt_laden_alt();

// The reading alone, for callers with their own reaction: returns false when the
// file ended early (the values read so far are taken); other failures are raised.
bool optionenEinlesen(const QString& pfad, int bisZeile = 237);
