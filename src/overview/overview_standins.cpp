// Stand-ins until the column layout and the summary panel
// arrive: default column widths, no saved layout, no panel refill.

#include "common/shared_state.h"
#include "main_window/main_window.h"

#include <cmath>

namespace {

// Default widths of columns 0 to 11 for the grid's width: fixed date, type,
// luxury class and amount; the other shown columns share the rest.
void standardbreitenSetzen(Form1& f)
{
    const auto& z = zustand();
    const bool groß = z.großeschrift != 0;
    const int breite = f.tab1.Width();
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += z.zusatzfeldaktiv[i] == 1 ? 1 : 0;
    const int d0 = groß ? 810 : 735;
    const int d2 = groß ? 1005 : 795;
    const int d9 = z.zusatzfeldaktiv[5] == 1 ? (groß ? 1395 : 1125) : 0;
    const int d10 = groß ? 1380 : 1125;
    const int anteil = static_cast<int>(std::nearbyint(double(breite - (d0 + d2 + d9 + d10)) / (n + 2)));
    int d[12] = {d0, 0, d2, anteil, 0, 0, 0, 0, 0, d9, d10, 0};
    for (int c = 5; c <= 8; ++c) d[c] = z.zusatzfeldaktiv[c - 4] == 1 ? anteil : 0;
    d[4] = breite - (d[0] + d[2] + d[3] + d[5] + d[6] + d[7] + d[8] + d[9] + d[10] + 295);
    for (int c = 0; c <= 11; ++c) f.tab1.setColWidth(c, d[c]);
}

} // namespace

void Form1::resiz() {}
void Form1::resiz1() { standardbreitenSetzen(*this); }
void Form1::VBUSoftButton4_Click() { standardbreitenSetzen(*this); }
void Form1::minitabfüllen() {}
