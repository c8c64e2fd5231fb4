#pragma once
// The last word before a snapshot copy of a booking file (start/, ende/, the automatic backup) is
// replaced or dropped: what the copy holds decides, whatever was judged of the file before. A copy that
// holds a booking lying nowhere else is kept aside first, as a loss to be told. QtCore only.

#include "safety_net/booking_contents.h"
#include "common/file_identity.h"

#include <QDateTime>
#include <QString>

namespace kopienschutz {

// The bookings of the copy `kopie` of the booking file `name` of `datenpfad` that would be lost with it:
// its sound, live bookings, by their whole bytes, that lie neither in `ersatz` (the file replacing it;
// empty where the copy just goes), the booking file nor a kept folder, and that the program itself did
// not replace or delete, nor take along with a book it renamed. Nothing is judged of a file the program
// knows nothing of.
qint64 nurInDerKopie(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz);

// The booking file the copy `kopie` (a snapshot's or the automatic backup's) belongs to: the book renamed since
// the copy was made took it along (as noted, else as renamed in this run, or found by the copy's content). The
// file of the copy's name where no book did.
QString dateiDerKopie(const QString& datenpfad, const QString& kopie);

// Removes from `offen` the bookings that lie in a kept folder of any book: a book renamed, or deleted and
// made anew, keeps its losses under the name it had then.
void aufbewahrteStreichen(OffeneBuchungen& offen, const QString& datenpfad);

// The sound, live bookings of `kopie` that lie in none of the files `orte` (an empty path is passed over)
// nor in a kept folder of any book: what would be lost with the copy, whatever is noted of it.
OffeneBuchungen nirgendsSonst(const QString& kopie, const QStringList& orte, const QString& datenpfad);

// Keeps the copy aside first where it holds such bookings. False where that failed: the copy must stay,
// and `fehler` says why.
bool kopieDarfGehen(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz,
                    const QDateTime& zeit, QString* fehler = nullptr);

// Notes what the copy `kopie` just made of the booking file `name` holds, where the file was as judged
// (its identity `quelleVorher` before the copy): the next look at the copy need not read it.
void kopieVermerken(const QString& datenpfad, const QString& name, const QString& kopie,
                    const std::optional<Dateikennung>& quelleVorher);

} // namespace kopienschutz
