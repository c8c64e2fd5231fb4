#include "entry/origin_rules.h"

#include "common/ole_date.h"
#include "entry/recurrence_input.h"

#include <algorithm>
#include <cmath>

namespace ursprungsregeln {

namespace {

// The leading number of a text as a number reader takes it: blanks skipped, digits up to the first other character.
int führendeZahl(const QString& text)
{
    int wert = 0;
    bool ziffern = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && !ziffern) continue;
        if (!c.isDigit()) break;
        ziffern = true;
        wert = wert * 10 + c.digitValue();
    }
    return wert;
}

} // namespace

std::optional<QDate> letzteBuchungVon(const QString& letztebuchung, int laufendesJahr)
{
    if (führendeZahl(letztebuchung.left(2)) <= 0) return std::nullopt;
    return oledate::parse(letztebuchung.left(10).trimmed(), laufendesJahr);
}

int wiederholungen(const QDate& ursprungsdatum, const std::optional<QDate>& letzte, int intervallMonate)
{
    if (!letzte || intervallMonate <= 0) return wiederholungenHöchstens;
    const int monate = 12 * (letzte->year() - ursprungsdatum.year()) + (letzte->month() - ursprungsdatum.month());
    const double gerundet = std::nearbyint(double(monate) / intervallMonate);
    return int(std::clamp<double>(gerundet, 0, wiederholungenHöchstens));
}

} // namespace ursprungsregeln
