#pragma once
// A booking file's bookings by their content, wherever they lie: what a copy holds decides whether it may
// go, never a place or a count. QtCore only.

#include <QString>

#include <unordered_map>
#include <unordered_set>

namespace kopienschutz {

// A record by its whole bytes, its type included: a deleted record is never a copy of a live one.
quint64 satzinhalt(const char* satz);

// The bookings of a copy still to be found elsewhere: each by its whole bytes (satzinhalt), with its
// identity but its type (satzkennung), which the program's own replacements are noted by.
using OffeneBuchungen = std::unordered_map<quint64, quint64>;

// The sound, live bookings of the file at `pfad` (none for a file that cannot be read).
OffeneBuchungen lebendeBuchungen(const QString& pfad);
// Removes from `offen` every booking the file at `pfad` holds live, at any place.
void gehalteneStreichen(OffeneBuchungen& offen, const QString& pfad);
// Removes from `offen` every booking whose identity is one of `kennungen`.
void kennungenStreichen(OffeneBuchungen& offen, const std::unordered_set<quint64>& kennungen);

} // namespace kopienschutz
