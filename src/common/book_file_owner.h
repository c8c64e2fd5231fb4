#pragma once
// Whose file a data file is. A book is only a name that prefixes its files, and an old data
// folder can hold two books whose names meet (one the other plus a file ending), so a file
// goes to the book the folder shows it to be before its name decides. QtCore only.

#include <QString>
#include <QStringList>

#include <array>

// The suffixes of the seven `Buchdateien`, in the order they are renamed.
const std::array<QString, 7>& buchdateiendungen();
// File names (without folder) of the book's seven files, in suffix order.
QStringList Buchdateien(const QString& name);

// Shared files of the data folder a book file must never coincide with; a name
// with '*' is a pattern (the import profiles).
const QStringList& gemeinsameDatendateien();
// Whether the file name `datei` is one of them, letter case aside; `welche` gets the one it is.
bool trifftGemeinsameDatei(const QString& datei, QString* welche = nullptr);

// Whether anything lies under the path, a link to nothing included.
bool dateiLiegtDort(const QString& pfad);

// Whose file the data file `datei` (a name without folder) in `ordner` is. Two books can share
// one name only as `<L>.dat` = `<S><ending>`, L being S plus the ending ("Kasse_db.dat" is the
// old booking file of Kasse_db or the booking file of Kasse). Such a file is L's where it holds
// old bookings (records of 215 bytes), or where nothing is in it to tell and L's old settings
// `<L>opt.dat` lie beside it; otherwise it is S's. Any other `<Y>.dat` is Y's. A book the list
// `gelistete` names in other letters is given as listed; where two listed books differ only in
// letter case, the file is neither's. A shared file is no book's (""). `endung` gets the
// suffix it has as that book's file.
QString buchDerDatei(const QString& ordner, const QString& datei, const QStringList& gelistete,
                     QString* endung = nullptr);

// The books the list in `ordner` names; none where it cannot be read.
QStringList gelisteteBücher(const QString& ordner);
