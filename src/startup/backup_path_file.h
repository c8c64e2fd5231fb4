#pragma once
// `sich.dat` of the open data folder (see common/last_backup_folder.h).

#include <QString>

QString sicherheitskopiepfadDatei();
// Raises error 75 when the file cannot be written.
void sicherheitskopiepfadSpeichern(const QString& ordner);
// The stored folder; "" when the file is missing or cannot be read.
QString sicherheitskopiepfadLesen();
