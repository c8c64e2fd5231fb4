#pragma once
// The safety net of the booking files, one entry point for each event it watches. Every booking file
// changed from outside is judged before a copy follows it or the program writes into it, and no copy
// (start/, ende/, the automatic backup) goes while it holds a booking that lies nowhere else.
// The write, the copy step and the restore are part of the common library (every writer reaches the
// gate); the start, the opening and the exit, which show boxes, are part of the start-up core.

#include "common/file_identity.h"
#include "safety_net/left_behind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct Ladebefund; // safety_net/damaged_book_check.h

namespace sicherheitsnetz {

// The start, once the open book is read: the start snapshot, then the box where a copy of more bookings
// than the file holds now was set aside.
void beimStart();

// The opening of the open book, before anything of it is written: a booking file missing, damaged or
// emptied gets its box, which offers the restore program.
void beimÖffnen();
// The same judgement of a book taken back into the list, whose box its caller shows (ladebefundMelden)
// with the files it wrote.
Ladebefund beimÖffnen(const QString& datenpfad, const QString& buchname);

// A write into the booking file `pfad` (the gate). First, before anything is written: a change from outside
// is kept aside, so that the write does not make it the program's own.
void vorDemSchreiben(const QString& pfad);
// Then, just before a write replacing or extending the whole file lands: what it will leave (nothing where the
// write failed) and the records it replaces (`wechsel`); or, for the one record `nummer`, its bytes before and after.
void vorDemUmschalten(const QString& pfad, const std::optional<hinterlassen::Stand>& stand,
                      const QList<hinterlassen::Satzwechsel>& wechsel = {});
void vorDemUmschalten(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                      const char* alt, const char* neu);
// Last, once it landed: what the program left (`stand` where the write knows it, `sätze` the whole records it
// added, `wechsel` the records it replaced); the book's copies may follow it again. A file made empty in place
// of a missing one stays guarded.
void geschrieben(const QString& pfad, const std::optional<hinterlassen::Stand>& stand = std::nullopt,
                 const QByteArray& sätze = {}, const QList<hinterlassen::Satzwechsel>& wechsel = {});
void geschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                 const char* neu);
void leerAngelegt(const QString& pfad);

// The program itself removed the data file `pfad` or gave it another name (a book deleted or renamed, an
// import profile deleted or put aside; `mitDemBuch`: its book deleted): the snapshots may drop its copies.
void vomProgrammEntfernt(const QString& pfad, bool mitDemBuch = false);

// A copy step: the snapshot copy `kopie` of the booking file `name` is about to be replaced by `ersatz`, or
// dropped (`ersatz` empty). What it holds has the last word: a copy holding a booking that lies nowhere else
// is kept aside first. False where that failed: the copy stays, and `fehler` says why.
bool kopieDarfGehen(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz,
                    QString* fehler = nullptr);

// The exit: the exit snapshot and the automatic backup, then the open book's file checked for the next start.
void beimBeenden();

// A restore: the restore program loads a kept folder or a backup into the data folder. Before, for each booking
// file `name` the copy `kopie` of a kept folder replaces: true where the load loses nothing of the file.
bool vorDemLaden(const QString& datenpfad, const QString& name, const QString& kopie);
// After: the files `namen` were loaded; those of `eigene` (paths) lost nothing and are the program's own.
void geladen(const QString& datenpfad, const QStringList& namen, const QStringList& eigene);

} // namespace sicherheitsnetz
