#pragma once
// When a snapshot may replace a copy. A data file found missing or damaged, or
// rebuilt in place of one, must not overwrite the copies made before: they may be
// the last good ones. Such a file is marked in the data folder's list of guarded
// files and stays marked, run after run, until the user saves into its book again
// or a backup is loaded over it. QtCore only; no shared state, so a snapshot may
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

// The one rule every snapshot follows for each file: may `kopie` be replaced by
// `quelle` now? A missing or empty copy always may; a guarded source never
// replaces a copy with content, and an empty source does only when the program
// emptied it.
bool kopieErneuern(const QString& quelle, const QString& kopie, bool geschützt, bool vomProgrammGeleert = false);

// Whether the booking file `quelle` would replace its whole copy `kopie` with a damaged one: the
// file ends inside a record of the kind it holds, where the copy holds whole records of that kind.
// The file tells its kind, else the copy (the same file before), else a "_db.dat" counts in records
// of 717 bytes. Only a file whose length differs from its copy's is read.
bool beschädigtÜberGanzerKopie(const QString& quelle, const QString& kopie);

// The folder below the data folder where the copies kept after an alarm lie, each
// alarm's in a folder of its own, apart from every snapshot; none is ever replaced.
QString aufbewahrungsordner(const QString& datenpfad);
// Where an alarm at `zeit` keeps the snapshot folder `quelle`: the kept folder that
// holds its bookings already (the same damage again, whatever else the program wrote
// since), else a new folder named by the date and time. Writes nothing.
QString aufbewahrungFür(const QString& datenpfad, const QString& quelle, const QDateTime& zeit);
// Keeps the data file `pfad`, which the program will not read, in a new folder that
// aufbewahrungFür would name at `zeit`, moved there under its own name. Returns the
// folder. Raises a Laufzeitfehler; the file then stays where it was.
QString dateiAufbewahren(const QString& datenpfad, const QString& pfad, const QDateTime& zeit);
// Keeps all data files of the snapshot folder `quelle` in the folder `ziel` that
// aufbewahrungFür chose, beside every copy kept before, before the guard on a file is
// lifted and the snapshots follow it: hard links of the snapshot's files where the file
// system has them, else copies. Raises a Laufzeitfehler.
void kopienAufbewahren(const QString& quelle, const QString& ziel);
// At the start: finishes or undoes a keeping that a crash interrupted and removes
// the folder it left empty.
void aufbewahrungAufräumen(const QString& datenpfad);

} // namespace kopienschutz
