/*
 * Testbuchung builds a Buchungssatz field by field through chainable setters; the byte helpers lay
 * records end to end in the current layout (Buchungssatz::länge each) or the old one
 * (BuchungssatzAlt::länge), and buchungsdateiSchreiben writes records plus an optional tail to the
 * booking file.
 */
#include "support/bookings.h"

#include "common/booking_file.h"
#include "safety_net/left_behind.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

// Converts the day to the OLE date number and delegates to the numeric constructor.
Testbuchung::Testbuchung(qint16 art, const QDate& tag) : Testbuchung(art, oledate::fromQDate(tag)) {}

Testbuchung::Testbuchung(qint16 art, double datum)
{
    m_satz.art = art;
    m_satz.datum = datum;
    // Text fields are set to empty strings explicitly; fields not listed keep whatever
    // Buchungssatz gives them.
    for (auto* feld : {&m_satz.kategorie, &m_satz.konto1, &m_satz.konto2, &m_satz.person, &m_satz.letztebuchung})
        *feld = QString();
    for (auto* feld : {&m_satz.stichwort, &m_satz.zusatzfeld1, &m_satz.zusatzfeld2}) *feld = QString();
    m_satz.luxusklasse = QString();
}

Testbuchung& Testbuchung::art(qint16 art)
{
    m_satz.art = art;
    return *this;
}

Testbuchung& Testbuchung::kategorie(const QString& text)
{
    m_satz.kategorie = text;
    return *this;
}

Testbuchung& Testbuchung::konto1(const QString& text)
{
    m_satz.konto1 = text;
    return *this;
}

Testbuchung& Testbuchung::konto2(const QString& text)
{
    m_satz.konto2 = text;
    return *this;
}

Testbuchung& Testbuchung::cent(qint64 cent)
{
    m_satz.betrag = Betrag::ausCent(cent);
    return *this;
}

Testbuchung& Testbuchung::stichwort(const QString& text)
{
    m_satz.stichwort = text;
    return *this;
}

Testbuchung& Testbuchung::person(const QString& text)
{
    m_satz.person = text;
    return *this;
}

Testbuchung& Testbuchung::luxusklasse(const QString& text)
{
    m_satz.luxusklasse = text;
    return *this;
}

Testbuchung& Testbuchung::wiederkehr(qint16 wert)
{
    m_satz.wiederkehr = wert;
    return *this;
}

Testbuchung& Testbuchung::wiederkehrmodus(qint16 modus)
{
    m_satz.wiederkehrmodus = modus;
    return *this;
}

Testbuchung& Testbuchung::letztebuchung(const QString& text)
{
    m_satz.letztebuchung = text;
    return *this;
}

Testbuchung& Testbuchung::zusatzfeld1(const QString& text)
{
    m_satz.zusatzfeld1 = text;
    return *this;
}

Testbuchung& Testbuchung::zusatzfeld2(const QString& text)
{
    m_satz.zusatzfeld2 = text;
    return *this;
}

Testbuchung& Testbuchung::reserve1(const QString& text)
{
    m_satz.reserve1 = text;
    return *this;
}

QByteArray buchungsdateiBytes(int anzahl)
{
    // anzahl records, zero-filled first; record i has date number 40000 + i, account K and i
    // cents, written at offset i * Buchungssatz::länge.
    QByteArray bytes(anzahl * qsizetype(Buchungssatz::länge), '\0');
    for (int i = 0; i < anzahl; ++i)
        Buchungssatz(buchung(Ausgabe, 40000 + i).konto1(QStringLiteral("K")).cent(i))
            .inBytes(bytes.data() + qsizetype(i) * Buchungssatz::länge);
    return bytes;
}

QByteArray buchungsdateiVon(const QString& wer)
{
    // Two records with wer as category, date numbers 46000 and 46001, 1250 cents from Bargeld.
    QByteArray bytes(2 * qsizetype(Buchungssatz::länge), '\0');
    for (int i = 0; i < 2; ++i)
        Buchungssatz(buchung(Ausgabe, 46000 + i).kategorie(wer).konto1(QStringLiteral("Bargeld")).cent(1250))
            .inBytes(bytes.data() + qsizetype(i) * Buchungssatz::länge);
    return bytes;
}

// Two whole old records and no partial tail.
QByteArray alteBuchungsdateiVon(const QString& wer) { return zerrisseneAlteBuchungsdatei(wer, 2, 0); }

// Builds anzahl + 1 old records, then keeps anzahl whole ones plus schwanz bytes of the next:
// anzahl 2, schwanz 10 gives 2 * BuchungssatzAlt::länge + 10 bytes.
QByteArray zerrisseneAlteBuchungsdatei(const QString& wer, int anzahl, int schwanz)
{
    QByteArray bytes;
    for (int i = 0; i <= anzahl; ++i) {
        // Blank text fields, zero numbers, as the old program wrote them.
        QByteArray satz(BuchungssatzAlt::länge, ' ');
        qToLittleEndian<qint16>(Ausgabe, satz.data());
        qToLittleEndian<double>(46000 + i, satz.data() + 2);
        // wer goes at offset 10 in Windows-1252, at most 30 bytes; Bargeld at 40, the amount at
        // 173 and two zero numbers at 181 and 183.
        satz.replace(10, std::min<qsizetype>(wer.size(), 30), cp1252::encode(wer).left(30));
        satz.replace(40, 7, "Bargeld");
        qToLittleEndian<qint64>(125000, satz.data() + 173);
        qToLittleEndian<qint16>(0, satz.data() + 181);
        qToLittleEndian<qint16>(0, satz.data() + 183);
        bytes += satz;
    }
    return bytes.left(qsizetype(anzahl) * BuchungssatzAlt::länge + schwanz);
}

void buchungsdateiSchreiben(const QList<Buchungssatz>& sätze, const QByteArray& schwanz)
{
    // Records lie end to end; the file is truncated on opening, so only these bytes and the tail
    // remain.
    QByteArray bytes(sätze.size() * Buchungssatz::länge, '\0');
    for (int i = 0; i < sätze.size(); ++i) sätze[i].inBytes(bytes.data() + i * Buchungssatz::länge);
    QFile datei(buchungsdatei::pfad());
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The write must report every byte, records and tail together.
    QCOMPARE(datei.write(bytes + schwanz), bytes.size() + schwanz.size());
    datei.close();
    // Whole records are what the program itself would have left there.
    if (schwanz.isEmpty()) hinterlassen::geschrieben(datei.fileName());
}
