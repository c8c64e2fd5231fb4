/*
 * Reads the end date of a series from the first ten characters; a two-digit year takes its century
 * from laufendesJahr.
 */
#include "common/series_end.h"

#include "common/leading_number.h"
#include "common/ole_date.h"

std::optional<QDate> serienende(const QString& letztebuchung, int laufendesJahr)
{
    if (führendeZahl(letztebuchung.left(2)) <= 0) return std::nullopt;
    return oledate::parse(letztebuchung.left(10).trimmed(), laufendesJahr);
}
