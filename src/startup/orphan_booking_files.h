#pragma once
// Booking files of books the book list does not name. Such a file is left by a
// book whose creation was cut off; joined to a new book of the same name it would
// hand that book bookings that never were its own. It is moved aside, never deleted
// and never joined.

#include <QList>
#include <QString>

struct VerschobeneDatei {
    QString von;  // the place in the data folder
    QString nach; // the place it was moved to
};

// The folder below the data folder that takes the moved files.
QString beiseiteOrdner(const QString& datenpfad);

// Moves the booking file of the book `name` aside when there is one; the book is
// about to be created. Raises a Laufzeitfehler when it cannot be moved.
QList<VerschobeneDatei> buchungsdateiBeiseite(const QString& datenpfad, const QString& name);

// At start: moves aside every booking file whose book the list does not name.
// Nothing happens while the list cannot be read or names no book; a file that
// cannot be moved stays and is not reported.
QList<VerschobeneDatei> verwaisteBuchungsdateienBeiseite(const QString& datenpfad);

// Tells the user which files were moved and where they are now.
void beiseiteMelden(const QList<VerschobeneDatei>& dateien);
