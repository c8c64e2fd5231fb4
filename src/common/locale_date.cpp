/*
 * Reads dates written in many common forms. It first strips a trailing time of day and a leading
 * weekday, then tries numeric patterns (year first, day first, month and year), and finally
 * patterns with a German or English month name. Each candidate goes through datum, which rejects
 * impossible dates and years below 100. Missing and two-digit years go through jahrAus.
 */
#include "common/locale_date.h"

#include "common/ole_date.h"

#include <QRegularExpression>

namespace oledate {

namespace {

// Month names and abbreviations, German and English, lower case.
int monatAusName(const QString& wort)
{
    static const struct {
        const char* name;
        int monat;
    } namen[] = {
        {"januar", 1},    {"jänner", 1},   {"january", 1},  {"jan", 1},     {"februar", 2},  {"february", 2},
        {"feb", 2},       {"märz", 3},     {"maerz", 3},    {"march", 3},   {"mär", 3},      {"mrz", 3},
        {"mar", 3},       {"april", 4},    {"apr", 4},      {"mai", 5},     {"may", 5},      {"juni", 6},
        {"june", 6},      {"jun", 6},      {"juli", 7},     {"july", 7},    {"jul", 7},      {"august", 8},
        {"aug", 8},       {"september", 9}, {"sept", 9},    {"sep", 9},     {"oktober", 10}, {"october", 10},
        {"okt", 10},      {"oct", 10},     {"november", 11}, {"nov", 11},   {"dezember", 12}, {"december", 12},
        {"dez", 12},      {"dec", 12},
    };
    // Each name is converted from UTF-8 so that entries with umlauts such as "märz" compare
    // correctly. An unknown word yields 0, which mitName rejects.
    const QString klein = wort.toLower();
    for (const auto& n : namen)
        if (klein == QString::fromUtf8(n.name)) return n.monat;
    return 0;
}

// A leading day of the week ("Dienstag, ", "Di. ", "Tue "), German or English.
bool istWochentag(const QString& wort)
{
    static const char* const namen[] = {"montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag",
                                        "sonnabend", "sonntag", "mo", "di", "mi", "do", "fr", "sa", "so",
                                        "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
                                        "sunday", "mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    const QString klein = wort.toLower();
    for (const char* n : namen)
        if (klein == QLatin1String(n)) return true;
    return false;
}

std::optional<QDate> datum(int jahr, int monat, int tag)
{
    const QDate d(jahr, monat, tag);
    // A year below 100 is refused even when the date is valid, so "0026-01-05" gives nullopt
    // rather than the year 26.
    if (!d.isValid() || jahr < 100) return std::nullopt;
    return d;
}

// A year as written: two digits (or one) by the century rule, four as they stand.
std::optional<int> jahrAus(const QString& text, int currentYear)
{
    // A missing year means the current one, and a one- or two-digit year goes through the century
    // rule: in 2026, "50" becomes 1950. Three digits are refused.
    if (text.isEmpty()) return currentYear;
    if (text.size() <= 2) return fourDigitYear(text.toInt(), currentYear);
    if (text.size() == 4) return text.toInt();
    return std::nullopt;
}

} // namespace

std::optional<QDate> parseLocaleDate(const QString& text, int currentYear)
{
    // A time of day after the date ("10:15", "10:15:30.5", ISO "T10:15:00+01:00", "Uhr", "PM") is dropped.
    static const QRegularExpression uhrzeit(QStringLiteral(
        R"((?:T|\s+)\d{1,2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?\s*(?:Uhr|[AaPp]\.?[Mm]\.?)?\s*(?:Z|[+-]\d{2}:?\d{2})?$)"));
    QString t = text.trimmed();
    const auto zeit = uhrzeit.match(t);
    // The time is matched only at the end, so "3.11.2026 10:15 Uhr" is cut to "3.11.2026" before
    // the date patterns run.
    if (zeit.hasMatch()) t = t.left(zeit.capturedStart()).trimmed();
    static const QRegularExpression wochentag(QStringLiteral(R"(^(\p{L}{2,})\.?,?\s+)"));
    // The leading word is dropped only if it is a weekday name, so in "November 3, 2026" the month
    // stays.
    if (const auto m = wochentag.match(t); m.hasMatch() && istWochentag(m.captured(1))) t = t.mid(m.capturedLength());
    if (t.isEmpty()) return std::nullopt;

    static const QRegularExpression jahrZuerst(
        QStringLiteral(R"(^(\d{4})\s*([./-])\s*(\d{1,2})\s*\2\s*(\d{1,2})$)"));
    // The backreference demands the same separator twice, so "2026-11/03" does not match here.
    if (const auto m = jahrZuerst.match(t); m.hasMatch())
        return datum(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());

    static const QRegularExpression tagZuerst(
        QStringLiteral(R"(^(\d{1,2})\s*[./-]\s*(\d{1,2})(?:\s*[./-]\s*(\d{1,4})?)?$)"));
    // A trailing separator with no year, as in "3.11.", leaves group 3 empty, and the current year
    // is used. A three-digit year makes the whole parse fail instead of falling through to the
    // later patterns.
    if (const auto m = tagZuerst.match(t); m.hasMatch()) {
        const auto jahr = jahrAus(m.captured(3), currentYear);
        if (!jahr) return std::nullopt;
        return datum(*jahr, m.captured(2).toInt(), m.captured(1).toInt());
    }

    static const QRegularExpression monatJahr(QStringLiteral(R"(^(\d{1,2})\s*[./-]\s*(\d{4})$)"));
    // This is reached for text like "11.2026", which the day-first pattern cannot take because its
    // second group holds at most two digits. It gives 1 November 2026.
    if (const auto m = monatJahr.match(t); m.hasMatch()) return datum(m.captured(2).toInt(), m.captured(1).toInt(), 1);

    // Month names: day and month, or month and day.
    static const QRegularExpression tagName(
        QStringLiteral(R"(^(\d{1,2})\.?\s*[-\s]\s*(\p{L}{3,})\.?(?:\s*[-\s,]\s*(\d{2}|\d{4}))?$)"));
    static const QRegularExpression nameTag(
        QStringLiteral(R"(^(\p{L}{3,})\.?\s+(\d{1,2})\.?(?:,?\s+(\d{4}))?$)"));
    auto mitName = [&](const QString& tag, const QString& name, const QString& jahrtext) -> std::optional<QDate> {
        const int monat = monatAusName(name);
        const auto jahr = jahrAus(jahrtext, currentYear);
        if (monat == 0 || !jahr) return std::nullopt;
        return datum(*jahr, monat, tag.toInt());
    };
    // Day-then-name is tried first: "3. Nov. 26" gives day 3, month 11 and, in 2026, the year
    // 2026.
    if (const auto m = tagName.match(t); m.hasMatch()) return mitName(m.captured(1), m.captured(2), m.captured(3));
    if (const auto m = nameTag.match(t); m.hasMatch()) return mitName(m.captured(2), m.captured(1), m.captured(3));
    return std::nullopt;
}

} // namespace oledate
