#pragma once
// The random walks' model of the safety net: for each book the bookings the program left in its
// booking file, those it left there at an exit, and those lost from outside and not told yet; and
// where on the disk a booking lies. A booking is known by its note, unique in a walk.

#include "common/booking_record.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct Modellbuch {
    QStringList namen;          // every name it had, the current one last
    QSet<QString> hinterlassen; // what the program last left in its booking file
    QSet<QString> gesichert;    // left at an exit and not removed by the user since
    QSet<QString> geschrieben;  // saved by the program and not removed by the user since
    QSet<QString> unerzählt;    // lost from outside from what the program left, not told yet
    QSet<QString> unrettbar;    // lost from outside where no copy held them (none yet, or all removed from outside)
    bool berührt = false;       // its booking file changed from outside since its last opening
    bool verlustSeitBox = false; // an act from outside lost bookings since its last box
    bool schonErzählt = false;   // a box told a loss of it once
    // The loss box a start showed before it was killed, perhaps before it noted the box: the next opening may
    // show it again, whole.
    QString abgebrocheneBox;
    bool gelöscht = false;      // the user deleted it
    // What its last box told: the folder it named and the bookings lost then.
    QString erzählterOrdner;
    QSet<QString> erzählt;

    QString name() const { return namen.last(); }
};

// The booking with this note, as the walk enters it.
Buchungssatz satzFür(const QString& notiz);
// The key the walk knows a record by: its note; an occurrence of a recurring booking its note and day
// ("W12@16.05.26"); an account's opening balance the account's name. Empty for records of no walk's booking.
// A booking a rename of a list entry rewrote in place is another one: its key gets the number of its
// version ("W12/2"), the first version keeps the bare key.
QString grundschlüssel(const Buchungssatz& satz);
// The bytes a booking was saved with: the first ones learnt from a file for its key, else those of
// `satzFür`. A note is saved once in a walk; a new walk forgets them all.
QByteArray satzBytes(const QString& schlüssel);
// Learns the bytes of the record of `pfad` holding the key, sound and not deleted, unless known already.
void satzLernen(const QString& pfad, const QString& schlüssel);
// Learns `bytes` as a version of the booking of `schlüssel` (any version of it); returns its key.
QString fassungLernen(const QString& schlüssel, const QByteArray& bytes);
// Learns the occurrences of the walk's recurring bookings `pfad` holds, not known yet: whole, not
// deleted, a known version of their origin but for their day and link. Returns their keys.
QSet<QString> vorkommenLernen(const QString& pfad);
void gelernteSätzeVergessen();
// The note of a key: without its version and day.
QString notizVon(const QString& schlüssel);
// The keys of `schlüssel` of the note of `einer`: its versions and its occurrences. A record of that note
// whose bytes were changed from outside is another booking: the user's delete of it leaves the original lost.
QSet<QString> derselbenNotiz(const QSet<QString>& schlüssel, const QString& einer);
// The notes of the bookings a file holds as they were saved: whole records of those bytes.
QSet<QString> buchungenIn(const QString& pfad);
// The same of a file's bytes.
QSet<QString> buchungenInBytes(const QByteArray& bytes);
// Whether a booking the overview showed is lost: a sound record of `vorher`, not deleted, that no longer
// lies at its place in `nachher`. A record changed from outside that still reads as a booking is one.
bool gezeigteBuchungVerloren(const QByteArray& vorher, const QByteArray& nachher);
// Its whole bookings: sound records that are not deleted.
qint64 nichtGelöschte(const QString& pfad);
// The bytes of those records.
QSet<QByteArray> nichtGelöschteSätze(const QString& pfad);
// Whether the booking file is missing, empty or not whole records the program writes.
bool nichtHeil(const QString& pfad);
// The same of a file's bytes.
bool nichtHeilInBytes(const QByteArray& bytes);

// The folders of one walk's installation.
struct Walkordner {
    QString wurzel;

    QString daten() const;
    QString datei(const QString& name) const; // in the data folder
    QString buchungsdatei(const QString& buch) const { return datei(buch + QStringLiteral("_db.dat")); }
    QString sicherung() const;                // the automatic backup's folder
    QString eigeneSicherung(int nummer) const; // a backup the user made by hand
    // The folders kept aside below aufbewahrt/, oldest first, with the book each one's note names.
    QMap<QString, QString> aufbewahrte() const;
    // Every place a booking of a book that had these names may lie: its booking file, its copies at
    // start, at exit and in the automatic backup, and in each kept folder.
    QStringList orte(const QStringList& namen) const;
    // The data folder's files by name, with their bytes.
    QMap<QString, QByteArray> datendateien() const;
};
