#pragma once
// The fixed reference table of average monthly household expenses by category
// for four kinds of household (a national household survey). QtCore only.

#include <QString>
#include <array>

namespace durchschnitt {

inline constexpr int haushaltsarten = 4;
inline constexpr int kategorienanzahl = 15;

struct Zeile {
    const char* kategorie;
    std::array<int, haushaltsarten> euro;
    std::array<int, haushaltsarten> zehntelProzent; // 7,5 % = 75
};

extern const std::array<const char*, haushaltsarten> haushalte;
extern const std::array<Zeile, kategorienanzahl> zeilen;
extern const std::array<int, haushaltsarten> summen; // euro per household kind

// "1.033 €", "7,5%"
QString eurotext(int euro);
QString prozenttext(int zehntelProzent);

} // namespace durchschnitt
