#pragma once
// The balance forecast: each account's balance at the start of this month plus
// its average monthly change since its opening, for every month up to a target.

#include "common/betrag.h"

#include <QDate>
#include <QString>
#include <vector>

struct Prognose {
    QString konto;
    bool ausgeblendet = false; // less than one complete calendar month since the opening balance
    Betrag wert;
};

// One pass over the booking file for all accounts. `heute` decides the current
// month; `ziel` is any day of the target month.
std::vector<Prognose> hochrechnung(const QString& buchungsdateiPfad, const std::vector<QString>& konten,
                                   const QDate& heute, const QDate& ziel);

// The target month as its text: "Dezember 2027".
QString zielmonatText(const QDate& monat);
// The first day of the month a target text names; invalid when it names none.
QDate zielmonatAusText(const QString& text);
// A step of the target month by `monate` (±1, ±12); a backward step that would
// end before the current month + 3 gives the current month + 2.
QString zielmonatSchritt(const QString& text, int monate, const QDate& heute);
