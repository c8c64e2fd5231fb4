#pragma once
// The one-time conversion of an old 215-byte booking file into the 717-byte form.

#include "common/booking_file_check.h"

#include <QByteArray>
#include <QString>

// The old booking file's bytes, as the conversion reads them; raises error 75 when it cannot be read.
QByteArray altbuchungenLesen(const QString& altPfad);

// Writes every whole old record as the record of the same number in the new file
// (keywords padded to 100 characters, new fields zero bytes). The old file stays.
// Returns the old file's whole records, `abgeschnitten` where it ends inside a record.
Buchungsdateibefund altesBuchungsformatUmwandeln(const QString& altPfad, const QString& neuPfad);
