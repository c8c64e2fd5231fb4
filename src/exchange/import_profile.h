#pragma once
// Import profiles `<data>/<name>_yy.dat`: per file format the separator, the
// header line and the column choices, 13 lines, one item a line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

struct Importprofil {
    QString importdatei;          // full path of the file chosen last
    QString trenner;              // the field separator
    qint32 kopfzeile = 0;         // 1-based header line
    int ohnekopfzeile = 0;        // 1 = no header line
    std::array<int, 9> spalten{}; // list position per input field, -1 for none
};

inline constexpr int profilzeilen = 13;
inline const QString profilendung = QStringLiteral("_yy.dat");
inline const QString gelöschtendung = QStringLiteral("_yy_gelöscht.dat");

QByteArray profilBytes(const Importprofil& profil);

struct Profillesung {
    Importprofil profil; // the lines read; the rest at their start values
    int zeilen = 0;      // lines the file held (up to 13)
    bool vollständig() const { return zeilen >= profilzeilen; }
};
// Each line is one item read whole, so a "," or Tab separator and a path with a comma come back as written.
Profillesung profilLesen(const QByteArray& bytes);

// The profile files of the data folder (file names, no folder), in the order of the folder listing.
QStringList profildateienSuchen(const QString& ordner);
// The file of profile `name` in folder `ordner`.
QString profilpfad(const QString& ordner, const QString& name);
// "Giro_yy.dat" -> "Giro".
QString profilnameAus(const QString& dateiname);
// A typed name that can become a file of the data folder: not empty after
// trimming, no \ / : * ? " < > | or control character, not starting with a dot.
bool profilnameZulässig(const QString& name);
