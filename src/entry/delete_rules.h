#pragma once
// Deleting a booking in the booking file: the record stays as a dead slot with
// `art` 4; deleting an origin takes every record linked to it along. QtCore only.

#include "common/booking_record.h"

#include <QList>
#include <QString>

namespace löschregeln {

// Whether record `nummer` lies in a file of `anzahl` whole records.
inline bool datensatzVorhanden(qint64 nummer, qint64 anzahl) { return nummer >= 1 && nummer <= anzahl; }

// Whether the occurrences of an origin at record `nummer` can be found by their
// link: above the highest linkable record the link would be 0 (every single
// booking's value) or another origin's, so such an origin has none to delete.
bool vorkommenAuffindbar(qint64 nummer);

// Writes `satz` at `nummer` with `art` 4 and, when `mitVorkommen` and the link
// can find them, marks every record linked to it deleted as well (deleted ones
// included, their other fields as read). Returns the linked records marked.
QList<qint64> buchungLöschen(const QString& pfad, qint64 nummer, Buchungssatz satz, bool mitVorkommen);

} // namespace löschregeln
