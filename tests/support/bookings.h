#pragma once
// Booking records and booking files for tests.

#include "common/booking_record.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A booking record built field by field: kind and day first, then only what the
// test is about, e.g. `buchung(Ausgabe, tag).konto1("Girokonto").cent(1250)`.
// Every text field a save writes starts blank, as after a save; the reserve
// fields keep their zero bytes. Converts to the `Buchungssatz` it holds.
class Testbuchung {
public:
    Testbuchung(qint16 art, const QDate& tag);
    Testbuchung(qint16 art, double datum); // an OLE day number

    Testbuchung& art(qint16 art);
    Testbuchung& kategorie(const QString& text);
    Testbuchung& konto1(const QString& text);
    Testbuchung& konto2(const QString& text);
    Testbuchung& cent(qint64 cent);
    Testbuchung& stichwort(const QString& text);
    Testbuchung& person(const QString& text);
    Testbuchung& luxusklasse(const QString& text);
    Testbuchung& wiederkehr(qint16 wert);
    Testbuchung& wiederkehrmodus(qint16 modus);
    Testbuchung& letztebuchung(const QString& text);
    Testbuchung& zusatzfeld1(const QString& text);
    Testbuchung& zusatzfeld2(const QString& text);
    Testbuchung& reserve1(const QString& text);

    operator Buchungssatz() const { return m_satz; }

private:
    Buchungssatz m_satz;
};

inline Testbuchung buchung(qint16 art, const QDate& tag) { return Testbuchung(art, tag); }
inline Testbuchung buchung(qint16 art, double datum) { return Testbuchung(art, datum); }

// The bytes of a booking file of `anzahl` expenses, one a day from OLE day 40000 on.
QByteArray buchungsdateiBytes(int anzahl);

// A booking file (records of 717 bytes) or an old one (215 bytes) of two expenses whose
// category names `wer`, so that a moved file is recognised by its bytes.
QByteArray buchungsdateiVon(const QString& wer);
QByteArray alteBuchungsdateiVon(const QString& wer);
// An old booking file of `anzahl` such expenses, then the first `schwanz` bytes of one more, as a
// crash of the old program left it.
QByteArray zerrisseneAlteBuchungsdatei(const QString& wer, int anzahl, int schwanz);

// Writes the records as the whole booking file of the open book, as the program leaves it, or
// followed by `schwanz` (bytes of a torn last record, as a crash leaves it).
void buchungsdateiSchreiben(const QList<Buchungssatz>& sätze, const QByteArray& schwanz = QByteArray());
