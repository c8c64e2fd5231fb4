/*
 * Loads an origin onto its tab: serienende reads the stored last date, and the repetition count
 * comes from calendar months only.
 */
#include "entry/origin_rules.h"

#include "common/series_end.h"
#include "entry/recurrence_input.h"

#include <algorithm>
#include <cmath>

namespace ursprungsregeln {

std::optional<QDate> letzteBuchungVon(const QString& letztebuchung, int laufendesJahr)
{
    return serienende(letztebuchung, laufendesJahr);
}

int wiederholungen(const QDate& ursprungsdatum, const std::optional<QDate>& letzte, int intervallMonate)
{
    if (!letzte || intervallMonate <= 0) return wiederholungenHöchstens;
    const int monate = 12 * (letzte->year() - ursprungsdatum.year()) + (letzte->month() - ursprungsdatum.month());
    // Days are ignored. Ten months at interval 4 gives 2.5, which rounds to 2; a negative month
    // count clamps to 0.
    const double gerundet = std::nearbyint(double(monate) / intervallMonate);
    return int(std::clamp<double>(gerundet, 0, wiederholungenHöchstens));
}

} // namespace ursprungsregeln
