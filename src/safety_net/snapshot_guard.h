#pragma once
// When a snapshot may replace a copy. A data file found missing or damaged, or
// rebuilt in place of one, must not overwrite the copies made before: they may be
// the last good ones. Such a file is marked in the data folder's list of guarded
// files and stays marked, run after run, until the user saves into its book again
// or a backup is loaded over it; the book list also when the user deletes or renames a book. QtCore only; no shared state, so a snapshot may
// run on any thread.

#include <QDateTime>
#include <QString>
#include <QStringList>


namespace kopienschutz {

// The list of guarded file names in `datenpfad` (no *.dat: never copied or restored).
QString listenpfad(const QString& datenpfad);

// The guarded names; empty when the list is missing or unreadable.
QStringList gemerkt(const QString& datenpfad);
// Guards `name`'s copies. Raises a Laufzeitfehler when the list cannot be written.
void merken(const QString& datenpfad, const QString& name);
// The file guarded as `von` was renamed to `nach`: the guard goes with it. Raises a Laufzeitfehler.
void umbenannt(const QString& datenpfad, const QString& von, const QString& nach);
// Lifts the guard of these names (a backup was loaded over them).
void freigeben(const QString& datenpfad, const QStringList& namen);
// The files whose guard a save into `buchname` lifts: the book's own (never another book's
// file its name also gives, see buchDerDatei), and the hint flags and the book list rebuilt
// with it.
QStringList buchdateien(const QString& datenpfad, const QString& buchname);
// The user saved into `buchname`: the book's files may be copied again.
void buchGespeichert(const QString& datenpfad, const QString& buchname);
// The same for the book of the booking file `pfad`; costs one look at the folder
// when nothing is guarded. Returns the book's name, "" for no booking file.
QString buchungsdateiGeschrieben(const QString& pfad);

// Files the program itself emptied or created empty (an emptied list, a new book's
// booking file): no loss, so their copies follow them. The data folder keeps a
// record of each with the file's modification time then; a file changed since
// (filled, or emptied again behind the program's back) is no longer covered, and
// its entry is dropped at the next look.
QString leerlistenpfad(const QString& datenpfad);
// Records the data file `pfad` when it is empty now; a failure is passed over
// (the copies then merely keep the old content).
void leerGeschrieben(const QString& pfad);
// The names whose record still matches the file; drops the other entries.
QStringList vomProgrammGeleert(const QString& datenpfad);

// Whether a copy of the booking file `name` at start or exit holds bookings: an empty or missing file
// there lost them, unless the program itself made it empty and no damage found before guards it.
bool kopieMitBuchungen(const QString& datenpfad, const QString& name);

// The folder below the data folder where the copies kept after an alarm lie, each
// alarm's in a folder of its own, apart from every snapshot; none is ever replaced.
QString aufbewahrungsordner(const QString& datenpfad);
// The folders of earlier keepings below it, oldest first.
QStringList aufbewahrteOrdner(const QString& datenpfad);
// A folder below aufbewahrungsordner that is not there yet, named by the date and time `zeit`; not one of
// `vergeben`, folders a keeping about to come takes first.
QString neuerAufbewahrungsordner(const QString& datenpfad, const QDateTime& zeit, const QStringList& vergeben = {});
// Keeps the data file `pfad`, which the program will not read, in a new folder that
// neuerAufbewahrungsordner names at `zeit`, moved there under its own name. Returns the
// folder. Raises a Laufzeitfehler; the file then stays where it was.
QString dateiAufbewahren(const QString& datenpfad, const QString& pfad, const QDateTime& zeit);
// Whether a folder kept for the copy `kopie`'s book holds its bytes (kept_books.h).
bool liegtAufbewahrt(const QString& datenpfad, const QString& kopie);
// At the start: finishes or undoes a keeping that a crash interrupted and removes
// the folder it left empty.
void aufbewahrungAufräumen(const QString& datenpfad);

} // namespace kopienschutz
