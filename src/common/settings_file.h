#pragma once
// The book's settings file `<book>opt1.dat`: 237 lines holding the accounts, the
// persons and every option (and the old 64-line `<book>opt.dat`).

#include "common/runtime_error.h"
#include "platform/text_limit.h"

#include <QString>
#include <optional>

struct GemeinsamerZustand;

// The longest text a settings line gives. Every text the program writes there comes from a
// text box (one byte a character in the file) or is shorter (a list's entry, a period), so a
// longer line is damage; it is cut there, as a currency of a megabyte would make every window
// that shows it crawl.
inline constexpr qsizetype einstellungstextHöchstlänge = textfeldHöchstlänge;

// The largest settings file: its 237 lines at the longest text (quoted, blanks, line end).
// No file the program writes is larger; reading stops there.
inline constexpr qint64 optionsdateiHöchstgröße = 237 * (einstellungstextHöchstlänge + 6);

// The lines the splash window reads at a start: a file that ends within them is damaged.
inline constexpr int startzeilen = 214;

// The overview's period list has six entries; -1 stands for none chosen.
inline constexpr int zeitraumartHöchstwert = 5;

QString optionsdateiPfad();
QString optionsdateiAltPfad();

// Writes all 237 lines from the shared state; raises an error when it cannot write.
void opt_speichern();
// Those lines as the file holds them, for a write together with other files.
QByteArray optionenInhalt();

// Reads the settings into the shared state. A file that ends early is completed
// from memory and written anew (a failed write raises). Any other failure of the
// reading is damage: it is returned, the file left as it is; the caller reports it.
std::optional<Laufzeitfehler> optionenLaden();
// Reads the old 64-line file; one that ends early is completed into the new file.
// Returns the failure of the reading or the writing, for the caller to show.
std::optional<Laufzeitfehler> altoptionenLaden();

// Sets the lists and settings the file holds back to the values a first start reads
// the book's files into; the rest of the shared state stays.
void optionenAufAnfang();
// Takes the lists and settings the file holds from `von`; the rest of the shared state stays.
void optionenÜbernehmen(const GemeinsamerZustand& von);

enum class Optionsurteil {
    Ganz,       // read up to the limit
    Ergänzbar,  // ends after the splash window's lines: a start completes it from memory
    Beschädigt, // a start reports it: `fehler` says why
};
struct Optionsbefund {
    Optionsurteil urteil = Optionsurteil::Ganz;
    std::optional<Laufzeitfehler> fehler;
};
// Reads the settings file `pfad` up to line `bisZeile` into the shared state and judges it
// as a start does. Damaged: no regular file, unreadable, a line that is no value of its
// kind, or an end within the first `startzeilen` lines (error 62).
Optionsbefund optionsdateiBeurteilen(const QString& pfad, int bisZeile = 237);
// Whether a start reports the settings file `pfad` as damaged, read whole; the shared state
// keeps the settings it had.
bool einstellungenBeschädigt(const QString& pfad);

// The reading alone, for callers with their own reaction: returns false when the
// file ended early (the values read so far are taken); other failures are raised.
bool optionenEinlesen(const QString& pfad, int bisZeile = 237);
// The same for the old 64-line file.
bool altoptionenEinlesen(const QString& pfad, int bisZeile = 64);
