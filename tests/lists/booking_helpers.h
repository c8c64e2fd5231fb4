#pragma once
// Reading back the open test book's bookings.

#include "common/booking_file.h"

#include <QList>

inline QList<Buchungssatz> alleSätze()
{
    QList<Buchungssatz> sätze;
    const QString pfad = buchungsdatei::pfad();
    for (qint64 n = 1; n <= buchungsdatei::anzahl(pfad); ++n) sätze.append(buchungsdatei::lesen(pfad, n));
    return sätze;
}
