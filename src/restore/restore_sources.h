#pragma once
// Where the restore program writes to and which folders it may read from. QtCore only.

#include <QString>

namespace Sicherheitskopie {

// The data folder by the household book's rule; created when it is missing.
// Raises a Laufzeitfehler naming the folder when it cannot be created.
QString datenordnerFestlegen();

// The household book's automatic snapshots inside the data folder.
QString startsicherung(const QString& datenpfad); // "<datenpfad>/start"
QString endesicherung(const QString& datenpfad);  // "<datenpfad>/ende"

enum class Vorversionswahl {
    erlaubt,
    aktuellerDatenordner,  // the current version's own data
    Anwendungsdatenordner, // the folder that holds every installation's data folder
};
// Checks a folder chosen as an earlier installation's data folder.
Vorversionswahl vorversionsordnerPrüfen(const QString& gewählt, const QString& datenpfad,
                                        const QString& anwendungsdaten);

} // namespace Sicherheitskopie
