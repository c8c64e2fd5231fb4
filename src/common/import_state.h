#pragma once
// The state of an import that outlives the assistant window: the profile
// reader, the options window, the entry panel's save handlers and the assistant
// all reach it. Separator, header line, no-header flag, column choices and the
// profile name keep their values from one import to the next within one run.

#include <QString>
#include <QStringList>
#include <array>

struct Importzustand {
    QString importdatei;                   // full path of the file chosen for the import
    std::array<QString, 12> importtrenner; // [10] the separator in use ("" = detect); [1..3] ";", Tab, ","
    std::array<int, 4> trennerzähler{};    // [1..3] occurrences of the candidates during detection
    qint32 importzeile = 0;                // 0-based line index of the row on display
    qint32 importbuchung = 0;              // ordinal of the row on display among the data rows
    qint32 kopfzeile = 0;                  // 1-based header line; 0 = detect
    int ohnekopfzeile = 0;                 // 1 = the file has no header line
    QStringList profildateien;             // file names of the profiles found at the last start
    int profilanzahl = 0;
    QString profilname;                     // profile in use, "" for none
    std::array<int, 11> spaltenzuordnung{}; // [0..8] column choices read from a profile
    int importkonto = -1;                   // list position of the account last saved during this import
    int importperson = -1;                  // list position of the person last saved during this import
    int importübernahme = 0;                // 1 once rows are handed over one by one
};

Importzustand& importzustand();
// Back to the start values (for tests).
void importzustandZurücksetzen();
