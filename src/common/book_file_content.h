#pragma once
// What a data file holds, told from its first bytes and its length: old bookings (records
// of 215 bytes), bookings (records of 717 bytes) or text (settings, a list). It tells whose
// file a name two books share is, where the names cannot. QtCore only.

#include <QString>

enum class Dateiinhalt {
    unbestimmt,    // missing, empty, no regular file, or bytes that tell nothing
    alteBuchungen, // whole 215-byte records that read as old bookings
    Buchungen,     // records of 717 bytes
    Text,          // lines without a zero byte
};

// Reads no further than the first few records, so a large booking file costs one small read.
Dateiinhalt dateiinhalt(const QString& pfad);

// Whether a whole record of 717 bytes, or of 215 for an old one, reads as the program writes one: a
// type and a date, an amount a household book can hold and a recurrence mode. A record of zero bytes
// is none: the program never leaves one.
bool buchungssatzSicher(const char* satz);
bool alterBuchungssatzSicher(const char* satz);
