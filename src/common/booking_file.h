#pragma once
// The booking file `<datenpfad>/<buchname>_db.dat`: records of 717 bytes numbered
// from 1, no header. The record count is the file length / 717; a torn tail is
// ignored and overwritten by the next append. Readers never create the file.

#include "common/booking_record.h"
#include "common/runtime_error.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace buchungsdatei {

QString pfad(); // of the open book

// Raises error 75 naming the file when something lies at the path that is no
// regular file (a folder, a pipe, a link to nowhere): opening a pipe would block,
// and creating through a dangling link would write elsewhere.
void dateiartPrüfen(const QString& pfad);

qint64 anzahl(const QString& pfad);

// Record n (1-based) of the file; raises error 62 past the last record.
Buchungssatz lesen(const QString& pfad, qint64 nummer);
// Writes record n, creating the file when it is missing.
void schreiben(const QString& pfad, qint64 nummer, const Buchungssatz& satz);
// Appends and returns the new record number.
qint64 anhängen(const QString& pfad, const Buchungssatz& satz);

// The file's bytes (empty when it is missing).
QByteArray inhalt(const QString& pfad);
// Replaces the file at once through the one whole-file write: after a failure
// (a full disk too) or a crash it holds either its old bytes or `bytes`, never a mix.
void ersetzen(const QString& pfad, const QByteArray& bytes);
// Creates the missing file empty, as opening it for random access does.
void anlegen(const QString& pfad);
// Appends all records or none; a torn tail is dropped. A missing file is created
// only when there is something to append. While the records are written a journal
// beside the file (`<book>_db.anhang.journal`), on disk before the file grows, names
// the file and holds its length before and after: after a crash the next start cuts
// a torn append back (abgebrocheneAnhängeZurücknehmen). The journal is gone when this
// returns nothing; when it cannot be removed, the records are written all the same and
// the error 75 naming it is returned, for the user to remove it by hand.
std::optional<Laufzeitfehler> alleAnhängen(const QString& pfad, const std::vector<Buchungssatz>& sätze);
// Takes back every append of the data folder that a crash cut off: only in the very
// file the journal names (not one another program put in its place, nor a linked
// file outside the data folder), and only when its length lies between the two the
// journal holds. Every journal read goes.
void abgebrocheneAnhängeZurücknehmen(const QString& datenpfad);
// The journal of an append to the booking file `pfad`.
QString anhangsjournalPfad(const QString& pfad);
// Changes every whole record in file order and replaces the file at once through
// dateiErsetzen, leaving the snapshot guard alone; a missing file or one without a
// whole record stays as it is.
void alleUmschreiben(const QString& pfad, const std::function<void(Buchungssatz&)>& ändern);

// Changes with `ändern` every one of `anzahl` whole records at `daten` that `passt`
// picks (every one without a filter) and returns how many. `geändert`, where given,
// learns each changed record's index and its bytes before and after.
qint64 sätzeÄndern(char* daten, qint64 anzahl, const std::function<bool(Satzansicht)>& passt,
                   const std::function<void(Buchungssatz&)>& ändern,
                   const std::function<void(qint64 index, const char* alt, const char* neu)>& geändert = {});
// Puts the records after the last whole record of the bytes, dropping a torn tail.
void sätzeAnfügen(QByteArray& bytes, const std::vector<Buchungssatz>& sätze);

// Calls `besuch` for every whole record in file order, reading in large blocks;
// the file length is taken again at the end, so records appended meanwhile are read.
// `besuch` returns false to stop. Returns the number of the last record visited (0: none).
// A missing file has no records.
qint64 durchlaufen(const QString& pfad, const std::function<bool(qint64 nummer, Satzansicht satz)>& besuch);

// The same as a template, so hot loops inline their visitor.
template <typename Besuch>
qint64 durchlaufenSchnell(const QString& pfad, Besuch&& besuch);

// Calls `besuch` for the last `höchstens` whole records, the newest first, until it
// returns false. A missing file has no records.
void rückwärtsDurchlaufen(const QString& pfad, qint64 höchstens,
                          const std::function<bool(qint64 nummer, Satzansicht satz)>& besuch);

} // namespace buchungsdatei

#include "common/booking_file_scan.h"
