#pragma once
// The one copy step of every restore: the *.dat files lying directly in a
// source folder (of a folder kept aside for one book, that book's alone) go into
// the data folder, all of them or none. QtCore only.

#include "common/folder_copy.h"

#include <QList>
#include <QString>

namespace Sicherheitskopie {

// A manual backup or an earlier installation holds at least this many data files.
constexpr int mindestdateienEinerSicherung = 7;

// The *.dat files of `quelle` (letter case ignored), each with the name it gets
// in `datenpfad`: the name of a data file there that differs only in letter
// case (as Windows would replace it), else its own.
QList<FileCopy> wiederherstellungsplan(const QString& quelle, const QString& datenpfad);

// What ordnerkopieren returns when the user kept the data folder's booking files.
constexpr int ladenAbgelehnt = -1;

// The files `plan` would put over a sound booking file with bookings in `datenpfad` (by what
// that file holds, whatever its name) that are empty or damaged as booking files in `quelle`:
// one line each, naming the file and what is wrong with the copy.
QStringList schlechtereBuchungsdateien(const QString& quelle, const QString& datenpfad, const QList<FileCopy>& plan);

// Counts the data files of `quelle` first; with fewer than `mindestens` nothing
// is copied. A backup whose booking files are worse than the data folder's is
// loaded only when the user confirms the warning (else `ladenAbgelehnt`). Every
// file is copied under a temporary name and switched into place only when all
// copies succeeded; their guards against snapshots are lifted. Returns the number found.
// Raises a Laufzeitfehler when `quelle` is the data folder itself, or when a
// copy fails; the data folder is then as it was.
int ordnerkopieren(const QString& quelle, const QString& datenpfad, int mindestens = 1);

// What loading a chosen folder did.
struct Ladung {
    int dateien = 0; // the data files found (of the kept book alone), or ladenAbgelehnt
    // The book whose copy the household book kept aside in the folder (kept_books.h), loaded alone;
    // "" for a whole backup.
    QString aufbewahrtesBuch;
    QString ordner;
    // A whole backup is copied from mindestdateienEinerSicherung files on, a kept book from one.
    bool geladen() const { return dateien >= (aufbewahrtesBuch.isEmpty() ? mindestdateienEinerSicherung : 1); }
};

// "Die im Ordner '…' aufbewahrte Sicherheitskopie des Haushaltsbuchs '…'": how the boxes name a kept book's copy.
QString aufbewahrteSicherheitskopie(const QString& buchname, const QString& ordner);

// Restores a manual backup: refuses the data folder itself, names `ordner` in
// the data folder's `sich.dat` when that file exists (it is never created
// here), then copies at least `mindestdateienEinerSicherung` files or none.
// A folder kept aside for one book, lying directly below the data folder's
// aufbewahrt/ with its note, brings back that book's files alone, all or none,
// and leaves every other file, `sich.dat` too, as it is, but for a book the list
// no longer names (deleted since), which it lists again; a kept folder of an
// earlier version (no note) holds a whole snapshot and is a whole backup.
Ladung sicherheitskopieLaden(const QString& ordner, const QString& datenpfad);

} // namespace Sicherheitskopie
