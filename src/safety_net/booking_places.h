#pragma once
// A booking file's records by their places. The program only appends records and changes them in place,
// so a booking of one version of the file lies at the same place in every later one it wrote. QtCore only.

#include <QString>

#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kopienschutz {

// A content's identity, the same in every process: it is kept in the program's notes.
quint64 inhaltskennung(const char* daten, qint64 länge, quint64 anfang);
// The sum of inhaltskennung(record, its length, its number) over `sätze` whole records from number
// `ersteNummer` on, reckoned several records at a time.
quint64 satzkennungenSumme(const char* daten, qint64 sätze, qint64 ersteNummer);
// A record's bytes but its type, which the user's delete alone changes.
quint64 satzkennung(const char* satz);

// Records the program itself replaced in place, each by its place and its identity before.
using Ersetzte = std::set<std::pair<qint64, quint64>>;

// A record at its place: its identity (satzkennung), and whether it is a deleted booking.
struct Stelle {
    quint64 kennung = 0;
    bool gelöscht = false;
    // A booking the program wrote there after a copy was made: every write judges a change from outside
    // first, so what the copy holds there was gone, or the user's to replace, before this change.
    bool späterGeschrieben = false;
};

// The whole records of the file at `pfad` by their places; none for a file that cannot be read.
std::vector<Stelle> stellenVon(const QString& pfad);

// Whether a deleted booking at a booking's place counts as the booking: yes where a change is judged
// against an older copy, for the user may have deleted it since; no where the copy holds what the program
// left, or is to hold the booking itself.
enum class Löschung { giltAlsDa, fehlt };

// The bookings of the copy `kopie` that `datei` lacks, each by its bytes: its sound records that are no
// deleted bookings and whose place in `datei` is gone or holds another record, unless the program itself
// replaced that record there (`ersetzte`) or wrote the one there later (`späterGeschrieben`), or the file
// as the program left it ended before that place (`hinterlassenBis` records, where known). `erhalten`
// counts the bookings of the copy `datei` holds.
std::unordered_set<quint64> verloreneBuchungen(const QString& kopie, const std::vector<Stelle>& datei,
                                               qsizetype* erhalten = nullptr,
                                               Löschung löschung = Löschung::giltAlsDa,
                                               const Ersetzte* ersetzte = nullptr, qint64 hinterlassenBis = -1);

// The whole, live bookings of the file at `pfad` by their bytes, wherever they lie: its sound records that
// are no deleted bookings. A deleted record is never a copy of a live one.
std::unordered_set<quint64> ganzeBuchungen(const QString& pfad);

} // namespace kopienschutz
