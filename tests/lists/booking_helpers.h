#pragma once
// Reading back the open test book's bookings, and bookings with keyword and person.

#include "common/booking_file.h"

#include <QList>

inline QList<Buchungssatz> alleSätze()
{
    QList<Buchungssatz> sätze;
    const QString pfad = buchungsdatei::pfad();
    for (qint64 n = 1; n <= buchungsdatei::anzahl(pfad); ++n) sätze.append(buchungsdatei::lesen(pfad, n));
    return sätze;
}

inline Buchungssatz mit(Buchungssatz s, const QString& stichwort, const QString& person = QString())
{
    s.stichwort = stichwort;
    s.person = person;
    return s;
}
