#pragma once
// Whether a booking file can be one the program wrote: whole records only, each as
// the program writes one (buchungssatzSicher; a record of zero bytes is damage, as the
// program never leaves one). One pass in large blocks that decodes a few fields a
// record. QtCore only.

#include "common/booking_record.h"
#include "common/identity_notes.h"

#include <QString>

struct Buchungsdateibefund {
    enum Art { heil, fehlt, leer, abgeschnitten, fremderSatz };
    Art art = heil;
    qint64 sätze = 0;      // whole records
    qint64 fremd = 0;      // number of the first record no version of the program writes
    bool beschädigt() const { return art == abgeschnitten || art == fremderSatz; }
    // Nothing the program could show as bookings: missing, empty or damaged.
    bool unbrauchbar() const { return art != heil; }
};

// Raises error 75 when something lies at `pfad` that is no regular file.
Buchungsdateibefund buchungsdateiPrüfen(const QString& pfad);
// The same, unread while the file keeps the identity it had when found sound; a sound
// file is noted in `vermerke` under its name.
Buchungsdateibefund buchungsdateiPrüfen(const QString& pfad, Kennungsvermerke& vermerke);

// "ist beschädigt: …" and the like, for messages about the file.
QString befundText(const Buchungsdateibefund& befund);
