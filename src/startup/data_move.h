#pragma once
// Moving the data files between the per-user data folder and the program folder
// ("program and data on an external drive"). QtCore only.

#include <QString>
#include <QStringList>
#include <functional>

struct Datenumzug {
    QStringList verschoben;    // names moved, in the order they were taken
    QStringList nichtEntfernt; // moved, but still in the source: deleting them failed after the switch
};

// Moves every *.dat lying directly in `quelle` (except the names in `auslassen`)
// into the existing folder `ziel`: a file the target lacks is copied there (a
// file of that name in the target stays as it is), every file is copied into
// `<quelle>/old` (replacing an earlier copy), and the file leaves the source.
// The program's bookkeeping beside the data (hinterlassen.txt, kopienschutz.txt,
// geleert.txt) and the folders below aufbewahrt/, each of them whole, go the same
// way where the target lacks them, without a copy in `old`. Only regular files
// are copied, no link is followed. Other subfolders and files stay.
//
// All or nothing: every copy is made under a temporary name and put in place
// first, then `umschalten` runs (it switches marker and data path), and only
// then are the sources deleted. A failure up to and including `umschalten`
// undoes every copy and raises a Laufzeitfehler: both folders are as they were.
// When source and target are the same folder nothing is copied or deleted.
Datenumzug datenUmziehen(const QString& quelle, const QString& ziel, const std::function<void()>& umschalten,
                         const QStringList& auslassen = {});

// True when a file can be created in the folder (tried, not read from permissions).
bool ordnerBeschreibbar(const QString& ordner);

// `<program folder>/dpf.dat`: while it exists, the data live beside the program.
QString programmordnermarke();
// The data folder without the marker: the application-data folder + the program folder's name.
QString benutzerdatenordner();

// Switching on: moves the data from `datenpfad` into the program folder, writes
// the marker and sets `datenpfad` and `externerdatenträger`.
Datenumzug aufProgrammordnerUmstellen();
// Switching off: creates the per-user folder when missing, moves the data from
// the program folder into it, deletes the marker and sets `datenpfad` and
// `externerdatenträger`. A created folder is removed again when the move fails.
Datenumzug aufBenutzerordnerUmstellen();
