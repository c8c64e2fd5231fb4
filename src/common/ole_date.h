#pragma once
// Dates as stored: a day count with fraction since 30.12.1899 (0 = "no date").

#include <QDate>
#include <QString>
#include <cmath>
#include <optional>

namespace oledate {

QDate epoch(); // 30.12.1899

double fromQDate(const QDate& date);
// The calendar day of a stored date; time of day is dropped.
QDate toQDate(double value);
// The value is finite and lies in the years 100 to 9999. Inline with dayNumber: every
// scan asks it of every record.
inline bool isDate(double value)
{
    // 1.1.100 to 31.12.9999; anything else (NaN, infinity, 1e308 from a damaged file) is no date.
    constexpr double erster = -657434, letzter = 2958466;
    return value > erster - 1 && value < letzter;
}
// Whole-day number of a stored date (the day part, also for negative values).
// A value that is not finite or lies outside the years 100 to 9999 gives 0, no date.
inline qint64 dayNumber(double value) { return isDate(value) ? static_cast<qint64>(std::trunc(value)) : 0; }

// Adds months and clamps to the end of a shorter month (31.01. + 1 = 28./29.02.).
QDate addMonths(const QDate& date, int months);

// Century of a two-digit year: within 80 years before and 19 after the current year.
int fourDigitYear(int twoDigitYear, int currentYear);

// Reads "d.m.yy" or "d.m.yyyy" (also with '/' or '-'); nullopt when it is no date.
std::optional<QDate> parse(const QString& text, int currentYear);

QString shortText(double value); // "dd.mm.yy"
QString longText(double value);  // "dd.mm.yyyy"

} // namespace oledate
