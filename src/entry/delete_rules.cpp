/*
 * Deletes a booking by rewriting its record with the deleted type at the same number. When asked,
 * and when the origin lies within the linkable range, it then has the recurring-occurrence code
 * remove the records linked to it.
 */
#include "entry/delete_rules.h"

#include "common/booking_file.h"
#include "entry/recurring_occurrences.h"

namespace löschregeln {

// Record numbers start at 1; above wiederkehr::höchsterUrsprung no link can point to the record.
bool vorkommenAuffindbar(qint64 nummer) { return nummer >= 1 && nummer <= wiederkehr::höchsterUrsprung; }

QList<qint64> buchungLöschen(const QString& pfad, qint64 nummer, Buchungssatz satz, bool mitVorkommen)
{
    // satz is a copy taken by value, so the caller's record keeps its type.
    satz.art = Gelöscht;
    buchungsdatei::schreiben(pfad, nummer, satz);
    // The record itself is written first in every case; an empty list means no linked records were
    // marked.
    if (!mitVorkommen || !vorkommenAuffindbar(nummer)) return {};
    return wiederkehr::vorkommenEntfernen(pfad, nummer);
}

} // namespace löschregeln
