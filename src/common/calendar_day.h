#pragma once
// Calendar days of stored day numbers without QDate, for scans that split the date
// of every record.

#include <QtGlobal>

namespace oledate {

// Year, month and day of a whole-day number as dayNumber gives it, the same as
// epoch().addDays(number) in the years 100 to 9999; scans call it for every record.
struct Kalendertag {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
};
constexpr Kalendertag kalendertag(qint64 tagnummer)
{
    // Days counted from 1.3.0000 in eras of 400 years, so the leap day ends each year.
    const qint64 z = tagnummer + 693899;
    const qint64 ära = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 tagInÄra = z - ära * 146097;
    const qint64 jahrInÄra = (tagInÄra - tagInÄra / 1460 + tagInÄra / 36524 - tagInÄra / 146096) / 365;
    const qint64 tagImJahr = tagInÄra - (365 * jahrInÄra + jahrInÄra / 4 - jahrInÄra / 100);
    const qint64 m = (5 * tagImJahr + 2) / 153; // 0 for March
    const int monat = int(m < 10 ? m + 3 : m - 9);
    return {int(jahrInÄra + ära * 400 + (monat <= 2)), monat, int(tagImJahr - (153 * m + 2) / 5 + 1)};
}

} // namespace oledate
