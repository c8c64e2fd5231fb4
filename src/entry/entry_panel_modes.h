#pragma once
// The mode of an entry tab lies in its save button's caption: "... speichern"
// for a new booking, "... überschreiben" while a loaded booking is edited.

#include <QApplication>
#include <QPalette>
#include <QString>

#include "platform/twips.h"

inline QString buchungsartText(int k)
{
    static const char* const namen[3] = {"Ausgabe", "Einnahme", "Transfer"};
    return QString::fromLatin1(namen[k]);
}
inline QString speichernBeschriftung(int k) { return buchungsartText(k) + QStringLiteral(" speichern"); }
inline QString überschreibenBeschriftung(int k) { return buchungsartText(k) + QStringLiteral(" überschreiben"); }

// Text colour of a disabled delete button.
inline constexpr int graueSchrift = 0x808080;
// The system's button-text colour (BGR).
inline int knopftextfarbe() { return platform::qcolorToBgr(QApplication::palette().color(QPalette::ButtonText)); }

// "Monats" + 37 blanks + "eintragen. Letzte Buchung: ", before the last-booking date.
inline QString letzteBuchungPräfix()
{
    return QStringLiteral("Monats") + QString(37, QLatin1Char(' ')) + QStringLiteral("eintragen. Letzte Buchung: ");
}

#include "entry/booking_builder.h"
#include "main_window/main_window.h"

inline platform::SoftButton& speicherknopf(const Form1& f, int k)
{
    platform::SoftButton* knöpfe[3] = {f.vbu10.get(), f.vbu15.get(), f.vbu20.get()};
    return *knöpfe[k];
}
inline platform::SoftButton& löschknopf(const Form1& f, int k)
{
    platform::SoftButton* knöpfe[3] = {f.vbu11.get(), f.vbu16.get(), f.vbu21.get()};
    return *knöpfe[k];
}
inline bool imÜberschreibmodus(const Form1& f, int k)
{
    return speicherknopf(f, k).Caption() == überschreibenBeschriftung(k);
}

// New-booking mode: caption "... speichern", delete button disabled and grey, no record loaded.
inline void neuerBuchungsmodus(Form1& f, int k)
{
    speicherknopf(f, k).setCaption(speichernBeschriftung(k));
    löschknopf(f, k).setEnabled(false);
    löschknopf(f, k).setForeColor(graueSchrift);
    f.bearbeiteterDatensatz[k] = 0;
}

// The booking as a save on tab k would build it from the tab's controls (a delete needs its `art`).
Buchungseingabe eingabeLesen(const Form1& f, int k);

// Amount, keyword, person and extra fields of tab k empty, not recurring.
void eingabefelderLeeren(Form1& f, int k);
// Every field of entry tab k empty, new-booking mode, the recurrence row as for a new booking.
void eingabetabLeeren(Form1& f, int k);
