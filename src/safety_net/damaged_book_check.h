#pragma once
// The open book's booking file checked before anything of the book is written.

#include "common/booking_file_check.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the check found and whether it is worth a word: a file missing where the
// book list names the book, damaged, or empty while a snapshot copy holds bookings.
struct Ladebefund {
    Buchungsdateibefund datei;
    bool melden = false;
};
Ladebefund buchungsdateiVorDemLaden(const QString& datenpfad, const QString& buchname);

// The box's text for a finding worth a word. It names the snapshots ("start", "ende") whose copy
// holds the bookings, `schnappschüsse` (both where the copies were not judged), the folder
// `aufbewahrung` where the copy with the bookings before is kept, when there is one, and the files
// `geschrieben` already (a book taken back), which "Ja" leaves as they are, the bookings of the
// kept copy where known, and `weitere`: the book's other kept folders named. `rat` tells how to use the folder
// `aufbewahrung` where loading it is not the advice; `beiNein` is a further folder "Nein" keeps a copy in.
QString ladebefundText(const QString& pfad, const QString& buchname, const Buchungsdateibefund& befund,
                       const std::optional<QStringList>& schnappschüsse, const QString& aufbewahrung = QString(),
                       const QStringList& geschrieben = {}, qint64 aufbewahrteBuchungen = -1,
                       const QString& weitere = QString(), const QString& rat = QString(),
                       const QString& beiNein = QString(), qint64 beiNeinBuchungen = -1);

// The box after "Neues Haushaltsbuch": its title and text.
struct Meldungstext {
    QString titel;
    QString text;
};
// Made anew, or taken back where the book lay in the data folder (`zurückgeholt`): nothing new was
// made of it but the files it lacked (`angelegt`). Where its booking file `fehlt` (or cannot be
// read), it is open without bookings, and every file written (`geschrieben`) is named.
Meldungstext neuesBuchText(const QString& name, bool zurückgeholt, const QString& fehlt, const QStringList& angelegt,
                           const QStringList& geschrieben);

// Checks the open book. A finding worth a word gets a box that offers the restore
// program: Yes starts it and ends this program, No opens the book as it is, its
// snapshot copies guarded until the user saves into it again.
void buchungsdateiPrüfenVorDemLaden();
// That box for the finding `befund` on the open book's booking file `pfad` (its old booking file,
// for a book taken back in the old format), the files `geschrieben` already named.
void ladebefundMelden(const Buchungsdateibefund& befund, const QString& pfad, const QStringList& geschrieben = {});

// Where a snapshot set aside a copy of more bookings than the open book's booking file holds now
// (cut from outside, an older version or backup put back), a box tells where that copy lies, once.
void wenigerBuchungenMelden();

// When the book is closed: its booking file, if it changed, is checked now and noted
// sound, so the next start need not read it. Damage found is told by that start.
void buchungsdateiFürDenNächstenStartPrüfen();
