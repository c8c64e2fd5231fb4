#pragma once
// A booking file under the name of a book being imported. Such a file is left by
// an import whose creation of the book was cut off; joined to the import it would
// double its bookings. It is moved aside, never deleted and never joined.

#include <QList>
#include <QString>

struct VerschobeneDatei {
    QString von;  // the place in the data folder
    QString nach; // the place it was moved to
};

// The folder below the data folder that takes the moved files.
QString beiseiteOrdner(const QString& datenpfad);

// Moves the booking file of the book `name` aside when there is one; the book is
// about to be imported into. Raises a Laufzeitfehler when it cannot be moved.
QList<VerschobeneDatei> buchungsdateiBeiseite(const QString& datenpfad, const QString& name);

// Tells the user which files were moved and where they are now.
void beiseiteMelden(const QList<VerschobeneDatei>& dateien);
