/*
 * Converts a booking file of old fixed-size records into the new record layout. It reads the old
 * bytes, drops all-zero records at the end and copies each field into a new record. It then writes
 * the result in one replacement, telling the safety net and the left-behind record about the write
 * before and after it.
 */
#include "common/old_booking_file.h"

#include "common/booking_file.h"
#include "common/booking_record.h"
#include "common/item_writer.h"
#include "safety_net/left_behind.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "safety_net/safety_net.h"

#include <QFile>

#include <algorithm>
#include <vector>

QByteArray altbuchungenLesen(const QString& altPfad)
{
    QFile alt(altPfad);
    if (!alt.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(altPfad, alt);
    return alt.readAll();
}

Buchungsdateibefund altesBuchungsformatUmwandeln(const QString& altPfad, const QString& neuPfad)
{
    const QByteArray altBytes = altbuchungenLesen(altPfad);
    // Integer division leaves out a torn tail: 1000 bytes hold 4 records of 215 bytes, with 140
    // bytes left over.
    qsizetype anzahl = altBytes.size() / BuchungssatzAlt::länge;
    // Records of zero bytes at the end are room a crash grew the file by, no bookings.
    const auto nurNullbytes = [&](qsizetype i) {
        const QByteArrayView satz(altBytes.constData() + i * BuchungssatzAlt::länge, BuchungssatzAlt::länge);
        return std::all_of(satz.begin(), satz.end(), [](char c) { return c == '\0'; });
    };
    while (anzahl > 0 && nurNullbytes(anzahl - 1)) --anzahl;

    std::vector<Buchungssatz> sätze(static_cast<size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i) {
        BuchungssatzAlt a;
        a.ausBytes(altBytes.constData() + i * BuchungssatzAlt::länge);
        Buchungssatz& n = sätze[size_t(i)]; // extra and reserve fields stay zero bytes
        n.art = a.art;
        n.datum = a.datum;
        n.kategorie.ausBytes(a.kategorie.bytes().data());
        n.konto1.ausBytes(a.konto1.bytes().data());
        n.konto2.ausBytes(a.konto2.bytes().data());
        n.person.ausBytes(a.person.bytes().data());
        n.luxusklasse.ausBytes(a.luxusklasse.bytes().data());
        n.letztebuchung.ausBytes(a.letztebuchung.bytes().data());
        QByteArray stichwort = a.stichwort.bytes().toByteArray();
        stichwort.append(QByteArray(100 - stichwort.size(), ' '));
        n.stichwort.ausBytes(stichwort.constData());
        n.betrag = a.betrag;
        n.wiederkehr = a.wiederkehr;
        n.wiederkehrmodus = a.wiederkehrmodus;
    }
    QByteArray neu;
    buchungsdatei::sätzeAnfügen(neu, sätze);
    // The new file appears whole or not at all, so a failed conversion is tried again next start.
    sicherheitsnetz::vorDemSchreiben(neuPfad);
    const hinterlassen::Stand stand = hinterlassen::standVonBytes(neu.constData(), neu.size());
    // The state the new bytes will have is noted as pending before the replacement. It is
    // withdrawn with nullopt if the replacement throws, and confirmed by geschrieben only after it
    // has succeeded.
    hinterlassen::vorgemerkt(neuPfad, stand);
    try {
        dateiErsetzen(neuPfad, neu);
    } catch (const Laufzeitfehler&) {
        hinterlassen::vorgemerkt(neuPfad, std::nullopt);
        throw;
    }
    hinterlassen::geschrieben(neuPfad, stand);
    Buchungsdateibefund befund{Buchungsdateibefund::heil, anzahl};
    // Only a torn tail marks the result abgeschnitten; trimmed zero records lower the count but
    // leave it heil.
    if (altBytes.size() % BuchungssatzAlt::länge != 0) befund.art = Buchungsdateibefund::abgeschnitten;
    return befund;
}
