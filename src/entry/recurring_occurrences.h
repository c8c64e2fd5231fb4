#pragma once
// Monthly recurring bookings in the booking file: an origin record carries the
// interval (1-12 months), the mode and the last date; every further date is an
// ordinary record whose `wiederkehr` links back to the origin. QtCore only.

#include "common/booking_record.h"

#include <QDate>
#include <QList>
#include <QString>

namespace wiederkehr {

// Highest record number whose link still fits into the 16-bit field.
inline constexpr qint64 höchsterUrsprung = 65520;
// `wiederkehrmodus` of an origin whose occurrences are written at once.
inline constexpr qint16 sofort = 1;

// Link stored in the occurrences of the origin at record r (1 ... höchsterUrsprung):
// r + 15 as an unsigned 16-bit value, kept in its two's-complement pattern.
qint16 verknüpfung(qint64 ursprung);
// Origin record number of an occurrence's link (the inverse of verknüpfung).
qint64 ursprungVon(qint16 verknüpfung);

bool istUrsprung(qint16 wert);  // 1 ... 12 (13 and 14 are read as an origin by the tab loader only)
bool istVorkommen(qint16 wert); // above 14 or below 0

// Date of the k-th occurrence: the origin's date plus k × interval months,
// clamped to the end of a shorter month (never from the previous occurrence).
QDate vorkommenDatum(const QDate& ursprungsdatum, int k, int intervall);

// Removal pass of an overwritten origin: every record linked to it, deleted or
// not, is written back as deleted. Returns the records marked.
QList<qint64> vorkommenEntfernen(const QString& pfad, qint64 ursprung);

// Writing pass of a "sofort" origin: appends `anzahl` occurrences, each a copy
// of the origin with its own date and the link. Returns their record numbers.
// The caller has checked the origin against höchsterUrsprung.
QList<qint64> vorkommenSchreiben(const QString& pfad, const Buchungssatz& ursprungssatz, qint64 ursprung, int anzahl);

} // namespace wiederkehr
