/*
 * Ties recurring occurrences to their origin record. verknüpfung and ursprungVon map an origin's
 * record number to the 16-bit link and back. Links are at least 16 or negative, so they never fall
 * into the origin range of 1 to 12. The removal and writing passes work on the booking file
 * through buchungsdatei: one marks every linked record as deleted, the other appends dated copies
 * of the origin.
 */
#include "entry/recurring_occurrences.h"

#include "common/booking_file.h"
#include "common/ole_date.h"

namespace wiederkehr {

qint16 verknüpfung(qint64 ursprung)
{
    Q_ASSERT(ursprung >= 1 && ursprung <= höchsterUrsprung);
    // For example, origin 1 gives 16, 32752 gives 32767, 32753 gives -32768, and 65520 gives -1.
    return static_cast<qint16>(ursprung > 32752 ? ursprung - 65521 : ursprung + 15);
}

// For example, -1 gives 65520 and 16 gives 1.
qint64 ursprungVon(qint16 wert) { return wert >= 0 ? qint64(wert) - 15 : qint64(wert) + 65521; }

bool istUrsprung(qint16 wert) { return wert >= 1 && wert <= 12; }

bool istVorkommen(qint16 wert) { return wert > 14 || wert < 0; }

QDate vorkommenDatum(const QDate& ursprungsdatum, int k, int intervall)
{
    return oledate::addMonths(ursprungsdatum, k * intervall);
}

QList<qint64> vorkommenEntfernen(const QString& pfad, qint64 ursprung)
{
    const qint16 link = verknüpfung(ursprung);
    // Find them in one block scan, then mark each; the series is short, the file may be long.
    QList<qint64> treffer;
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64 nummer, Satzansicht satz) {
        if (satz.wiederkehr() == link) treffer.append(nummer);
        return true;
    });
    for (const qint64 nummer : treffer) {
        // Each record is read and written back whole, with only its type changed.
        Buchungssatz satz = buchungsdatei::lesen(pfad, nummer);
        satz.art = Gelöscht;
        buchungsdatei::schreiben(pfad, nummer, satz);
    }
    return treffer;
}

QList<qint64> vorkommenSchreiben(const QString& pfad, const Buchungssatz& ursprungssatz, qint64 ursprung, int anzahl)
{
    const QDate beginn = oledate::toQDate(ursprungssatz.datum);
    Buchungssatz satz = ursprungssatz;
    // The copies carry the link in place of the interval, so none of them reads as an origin.
    satz.wiederkehr = verknüpfung(ursprung);
    QList<qint64> nummern;
    for (int k = 1; k <= anzahl; ++k) {
        // Each date is computed from the origin's date, not from the previous occurrence. For
        // example, an origin on the 31st at interval 1 gives the end of the next month, then the
        // 31st again a month later.
        satz.datum = oledate::fromQDate(vorkommenDatum(beginn, k, ursprungssatz.wiederkehr));
        nummern.append(buchungsdatei::anhängen(pfad, satz));
    }
    return nummern;
}

} // namespace wiederkehr
