#pragma once
// Amount boxes: the one key filter every amount box of the program shares, the
// reformatting of a box's text and the small plus/minus calculator of the entry
// tabs. QtCore only.

#include "common/amount_key_filter.h"
#include "common/betrag.h"

#include <QString>
#include <optional>


// An amount box's text as the box shows it: read as a number with the given
// separators and written with two decimals and grouping; nullopt when the
// text is no number (the box then leaves it as it is).
std::optional<QString> betragUmformatiert(const QString& text, QChar dezimaltrenner, QChar tausendertrenner);

// The calculator of the entry tabs' amount boxes; its steps show in the caption
// above the box. The operator and first operand are shared by all tabs, the offer
// of a result is the tab's own.
struct Rechner {
    QString rechenzeichen;          // "+", "-" or "" (none pending)
    Betrag rechenwert;              // first operand, or the result after it was taken over
    bool ergebnisAngeboten = false; // the caption offers the result ("... (Enter: Ergebnis einfügen)")
};

// "+" or "-" typed into the box. Starts an operation with the box's amount
// unless a result is on offer; returns the new caption then (the box is to be
// emptied to `nullbetrag`), nullopt when the key starts nothing.
std::optional<QString> rechenzeichenGetippt(Rechner& rechner, int zeichen, const QString& feldtext);

// What a released key does to the box and its caption.
struct RechnerSchritt {
    std::optional<QString> beschriftung; // new caption
    std::optional<QString> feldtext;     // new box text
    bool cursorAnfang = false;           // caret to 0 after the text was set
};

// A key released in the box (VB key code): Enter or a keypad operator takes an
// offered result over, Delete clears box and calculation, any other key but
// Enter shows the running result.
RechnerSchritt rechnerTasteLos(Rechner& rechner, int taste, const QString& feldtext, const QString& währung,
                               const QString& nullbetrag);
