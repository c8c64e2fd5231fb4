#pragma once
// Dates written by other programs (bank exports, pasted text, exported files
// read back): every form the German locale's date conversion reads.

#include <QDate>
#include <QString>
#include <optional>

namespace oledate {

// Reads, with blanks around it and a time of day after it ignored:
//   d.m.yy, d.m.yyyy, d.m. or d.m (this year), also with "/" or "-";
//   yyyy-mm-dd (ISO, also "yyyy/mm/dd", "yyyy.mm.dd", with "T" and a time);
//   m.yyyy (first of the month);
//   "3. November 2026", "3. Nov. 26", "03-Nov-2026", "3 Nov" (German or English
//   month names, a leading weekday allowed), "November 3, 2026".
// Two-digit years follow the shared century rule. nullopt when it is no date.
std::optional<QDate> parseLocaleDate(const QString& text, int currentYear);

} // namespace oledate
