/*
 * Converts between QDate and day numbers counted from 30 December 1899, and formats them as short
 * or long day.month.year text. It also parses d.m.y text, applying the century rule to two-digit
 * years.
 */
#include "common/ole_date.h"

#include <QRegularExpression>
#include <cmath>

namespace oledate {

QDate epoch() { return QDate(1899, 12, 30); }

double fromQDate(const QDate& date) { return static_cast<double>(epoch().daysTo(date)); }

QDate toQDate(double value) { return epoch().addDays(dayNumber(value)); }

QDate addMonths(const QDate& date, int months) { return date.addMonths(months); }

int fourDigitYear(int twoDigitYear, int currentYear)
{
    int year = currentYear - currentYear % 100 + twoDigitYear;
    // The year is first placed in the current century, then moved so it lies between 80 years
    // before and 19 years after currentYear: in 2026, "45" stays 2045 and "46" becomes 1946.
    if (year > currentYear + 19) year -= 100;
    else if (year < currentYear - 80) year += 100;
    return year;
}

std::optional<QDate> parse(const QString& text, int currentYear)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,2})[./-](\d{1,2})[./-](\d{2}|\d{4})\s*$)"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QString yearText = match.captured(3);
    int year = yearText.toInt();
    if (yearText.size() == 2) year = fourDigitYear(year, currentYear);
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString shortText(double value) { return toQDate(value).toString(QStringLiteral("dd.MM.yy")); }
QString longText(double value) { return toQDate(value).toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace oledate
