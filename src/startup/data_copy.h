#pragma once
// Flat copies of the data folder's data files, as the snapshots and the backups
// make them. QtCore only.

#include "common/folder_copy.h"

#include <QString>
#include <QStringList>

// Copies every *.dat of `source` into the existing folder `target` under its own
// name, replacing files of that name. All files are first copied under a
// temporary name and only then put in place, so a failed copy leaves every file
// of the target as it was. Returns the names copied. Raises a Laufzeitfehler when
// the target is the source folder, does not exist, or a file cannot be copied.
QStringList copyDatFiles(const QString& source, const QString& target);

// Deletes the named files from `folder`; returns how many could not be deleted
// (a file that is already gone counts as deleted).
int removeFiles(const QString& folder, const QStringList& names);

// The names of `names` that are not in `keep` (file names compare as the file
// system does).
QStringList namesMissingFrom(const QStringList& names, const QStringList& keep);
