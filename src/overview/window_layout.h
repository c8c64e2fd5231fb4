#pragma once
// The main window's layout file: widths of the overview's columns 0 to 11, the
// window's state, position and size, one value a line, and the default widths
// the reset button restores. QtCore only.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace fensterlayout {

inline constexpr int layoutwerte = 17;

// Default widths of columns 0 to 11 for the grid's outer width (twips), the
// table font and the switches of the optional columns (`aktiv`[1..5]).
std::array<int, 12> standardbreiten(double gitterbreite, bool großeSchrift, const std::array<int, 7>& aktiv);

// Whether a stored width lies outside its column's tolerance around the default.
bool außerhalbToleranz(int spalte, double gelesen, int standard, bool großeSchrift);

struct Fensterlage {
    int zustand = 0; // 0 normal, 1 minimised, 2 maximised
    double links = 0, oben = 0, höhe = 0, breite = 0;
};

// The file's 17 lines; a window that is not normal is stored as "-1" four times.
QByteArray schreiben(const std::array<int, 12>& breiten, const Fensterlage& lage);

// The values of a layout file, 17 positions. A value the file does not hold
// reads as -1; a value that is no number is nullopt (it changes nothing).
std::vector<std::optional<double>> lesen(const QByteArray& inhalt);

// The layout file of the earlier version converted: its first 13 values with
// two zero-width columns inserted after the sixth (15 lines; missing values -1).
QByteArray altesLayoutUmwandeln(const QByteArray& alt);

} // namespace fensterlayout
