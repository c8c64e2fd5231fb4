#pragma once
// The copied bookings (`Kopiertext`: a header line, then per booking CR LF and
// eleven fields each followed by a TAB) read back for pasting into the month on
// display, every name checked against the book's lists.

#include "common/booking_record.h"
#include "common/shared_state.h"

#include <QDate>
#include <QString>
#include <vector>

struct Einfügeergebnis {
    std::vector<Buchungssatz> sätze; // every booking of the text, when all of them are good
    QString fehlertitel;             // "" when all are good
    QString fehlertext;
    bool gut() const { return fehlertitel.isEmpty(); }
};

// Checks every booking before any is taken: one refused booking refuses the
// paste. `monat` is a day of the month to paste into; `vorlage` gives the
// fields the text does not set.
Einfügeergebnis kopiertextLesen(const QString& text, const QDate& monat, const GemeinsamerZustand& listen,
                                QChar dezimaltrenner, QChar tausendertrenner, const Buchungssatz& vorlage = {});
