#pragma once
// The texts of an entry tab's modes: its save button shows "... speichern" for a
// new booking and "... überschreiben" while a loaded booking is edited. The mode
// itself is kept in Form1 (entry_panel_modes.cpp).

#include <QString>

inline QString buchungsartText(int k)
{
    static const char* const namen[3] = {"Ausgabe", "Einnahme", "Transfer"};
    return QString::fromLatin1(namen[k]);
}
inline QString speichernBeschriftung(int k) { return buchungsartText(k) + QStringLiteral(" speichern"); }
inline QString überschreibenBeschriftung(int k) { return buchungsartText(k) + QStringLiteral(" überschreiben"); }

// Text colour of a disabled delete button.
inline constexpr int graueSchrift = 0x808080;

#include "entry/booking_builder.h"

class Form1;

// The booking as a save on tab k would build it from the tab's controls (a delete needs its `art`).
Buchungseingabe eingabeLesen(const Form1& f, int k);

// Amount, keyword, person and extra fields of tab k empty, not recurring.
void eingabefelderLeeren(Form1& f, int k);
// Every field of entry tab k empty, new-booking mode, the recurrence row as for a new booking.
void eingabetabLeeren(Form1& f, int k);
