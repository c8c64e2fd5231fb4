#pragma once
// Stepping the overview period with the arrow buttons and "A": the chosen
// entry's text and the period move together. QtCore only.

#include <QDate>
#include <QString>

namespace zeitraumschritt {

// Mouse buttons as the arrows report them.
inline constexpr int linkeTaste = 1;
inline constexpr int rechteTaste = 2;

struct Stand {
    QString text;      // the chosen entry's text
    double beginn = 0; // first and last day as stored dates
    double ende = 0;
};

// One press on an arrow of the period list: `richtung` -1 back, +1 forward.
// Entry 4 (total) and an unknown entry return the state unchanged.
Stand schritt(int eintrag, const Stand& stand, int richtung, int taste, const QDate& heute);

// Whether "A" shows after a step: the text differs from today's period text of
// the type (entries 0 to 3), or today lies outside the range (entry 5).
bool zurückZeigen(int eintrag, const Stand& stand, const QDate& heute);

// Entry 5's text for a range: "Zeitraum: dd.mm.yy - dd.mm.yy".
QString freitext(double beginn, double ende);

// The free range moved by its own length (left button), with the end read back
// from its "dd.mm.yy" text when `textprüfung` (a forward arrow press).
Stand freiVerschieben(const Stand& stand, int richtung, bool textprüfung, const QDate& heute);

// "A" on the free range: moves it range by range until it contains today. A
// range that ends before it starts is first shortened to its first day.
Stand freiZumHeutigenTag(Stand stand, const QDate& heute);

} // namespace zeitraumschritt
