#pragma once
// `sich.dat` in a data folder: the folder of the last manual backup, one line.
// The household book writes it at each backup; the restore program offers that
// folder again and rewrites the line when it restores from another folder.

#include <QString>

QString sicherheitskopiepfadDatei(const QString& datenpfad);

// The whole first line, with the quotes around it dropped (a comma belongs to
// the path). "" when the file is missing; raises error 75 when it cannot be read.
QString sicherheitskopiepfadLesen(const QString& datenpfad);

// Quoted, so that readers taking one item also get the whole path. Raises error
// 75 when the file cannot be written; the old file stays then.
void sicherheitskopiepfadSpeichern(const QString& datenpfad, const QString& ordner);
