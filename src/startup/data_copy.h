#pragma once
// Flat copies of the data folder's data files, as the snapshots and the backups
// make them. QtCore only.

#include "common/folder_copy.h"

#include <QString>
#include <QStringList>

// Copies every *.dat of `quelle` into the existing folder `ziel` under its own
// name, replacing files of that name. All files are first copied under a
// temporary name and only then put in place, so a failed copy leaves every file
// of the target as it was. Returns the names copied. Raises a Laufzeitfehler when
// the target is the source folder, does not exist, or a file cannot be copied.
QStringList datdateienKopieren(const QString& quelle, const QString& ziel);

// Deletes the named files from `ordner`; returns how many could not be deleted
// (a file that is already gone counts as deleted).
int dateienLöschen(const QString& ordner, const QStringList& namen);

// The names of `namen` that are not in `behalten` (file names compare as the file
// system does).
QStringList namenNichtIn(const QStringList& namen, const QStringList& behalten);
