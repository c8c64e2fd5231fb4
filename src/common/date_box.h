#pragma once
// The overtype date boxes (the entry tabs' booking date, the account set-up's
// start date, the free period's two boxes): one character is selected and each
// digit typed replaces it. How a dot completes a day or month typed as one
// digit is this one rule for all of them. QtCore only.

#include <QChar>
#include <QString>
#include <array>
#include <optional>

// Order of day ('d'), month ('M') and year ('y') in a date pattern.
std::array<QChar, 3> datumsreihenfolge(const QString& muster);

// A dot typed right after a digit typed at the first place of the day or month
// ends that part there, the digit taking a leading zero ("8." becomes "08.").
// `ziffer` is where that digit was typed, `muster` the box's date pattern.
// Returns the new text and the caret behind the part, or nothing when the dot
// changes nothing.
struct Datumsfeldpunkt {
    QString text;
    int p = 0;
};
std::optional<Datumsfeldpunkt> datumsfeldPunkt(const QString& text, int ziffer, const QString& muster);

// What a date box remembers between two typed characters: where a digit went.
class Datumsfeldtasten {
public:
    // A character typed with the selection starting at `p`: for a dot right behind
    // a digit just typed, what datumsfeldPunkt makes of it.
    std::optional<Datumsfeldpunkt> getippt(int zeichen, const QString& text, int p, const QString& muster);
    // The caret moved another way (an arrow, a click): the next dot follows no digit.
    void vergessen() { m_ziffer = -1; }

private:
    int m_ziffer = -1;
};
