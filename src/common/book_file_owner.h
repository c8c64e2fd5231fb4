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

// Whose file the data file `datei` (a name without folder) in `ordner` is, where the list
// names the books `gelistete`; the first step that gives it an owner decides:
// 1. `<N>.dat` is the listed book N's old booking file;
// 2. `<Y>.dat` is Y's old booking file, listed or not, where `<Y>opt.dat`, `<Y>opt1.dat` or
//    `<Y>_db.dat` lies beside it, as then Y is a book there;
// 3. a listed book's other file names are its own;
// 4. else the name decides: `<X>_db.dat`, `<X>k_a.dat`, `<X>k_e.dat`, `<X>opt.dat`,
//    `<X>opt1.dat` and `<X>st.dat` are X's, whatever they hold; any other `<Y>.dat` is Y's.
// A file two listed books claim at one step (names differing in letter case) is neither's, as
// they cannot tell. A shared file is no book's (""). `endung` gets the suffix it has as that
// book's file.
QString buchDerDatei(const QString& ordner, const QString& datei, const QStringList& gelistete,
                     QString* endung = nullptr);

// The books the list in `ordner` names; none where it cannot be read.
QStringList gelisteteBücher(const QString& ordner);
