#pragma once
// One import row as the import assistant hands it to the main window: the type
// the seam's operation and the main window's handler share.

#include <QDate>
#include <QString>
#include <optional>

namespace hauptfenster {

// One import row as the import assistant hands it to the open entry tab; a field
// that is not set leaves its control as it is. A name the list lacks falls back to
// the entry of the last booking saved during this import (-1: none).
struct Importwerte {
    std::optional<QDate> datum;
    std::optional<QString> kategorie;
    QString konto;
    int rückfallkonto = -1;
    std::optional<QString> gegenkonto; // transfers only
    QString betrag;
    std::optional<QString> stichwort;
    QString person;
    int rückfallperson = -1;
    std::optional<int> luxusklasse; // -1: none
};

} // namespace hauptfenster
