#pragma once
// `sich.dat` in the data folder: the folder of the last manual backup, one item.
// The restore program reads it to offer that folder again.

#include <QString>

QString sicherheitskopiepfadDatei();
// Quoted, so a folder with a comma in its path reads back whole.
// Raises error 75 when the file cannot be written.
void sicherheitskopiepfadSpeichern(const QString& ordner);
// The stored folder; "" when the file is missing or cannot be read.
QString sicherheitskopiepfadLesen();
