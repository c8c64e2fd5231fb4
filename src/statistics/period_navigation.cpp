/*
 * Pure text functions that step a period text by year or by month, reading the year from its last
 * four characters.
 */
#include "statistics/period_navigation.h"

#include "common/leading_number.h"
#include "common/shared_procedures.h"

namespace statistik {

namespace {

QString mitJahr(const QString& vorne, int jahr) { return vorne + QLatin1Char(' ') + QString::number(jahr); }

} // namespace

bool jahresform(const QString& text) { return text.startsWith(QLatin1String("Jahr")); }

int jahrAusText(const QString& text) { return int(führendeZahl(text.right(4))); }

QString nachKlick(const QString& text, int schritt)
{
    return jahresform(text) ? mitJahr(QStringLiteral("Jahr"), jahrAusText(text) + schritt) : text;
}

QString nachDruck(const QString& text, int schritt, bool rechteTaste)
{
    if (jahresform(text)) return text;
    const int jahr = jahrAusText(text);
    // Dropping the last five characters (" 2026") keeps the month name. With schritt -1, "März
    // 2026" becomes "März 2025".
    if (rechteTaste) return mitJahr(text.left(std::max<qsizetype>(0, text.size() - 5)), jahr + schritt);
    for (int monat = 1; monat <= 12; ++monat) {
        if (!text.startsWith(monatsname(monat))) continue;
        const int ziel = monat + schritt;
        // The month wraps around the year: "Januar 2026" stepped back gives "Dezember 2025", and
        // "Dezember 2026" stepped forward gives "Januar 2027".
        if (ziel < 1) return mitJahr(monatsname(12), jahr - 1);
        if (ziel > 12) return mitJahr(monatsname(1), jahr + 1);
        return mitJahr(monatsname(ziel), jahr);
    }
    return text;
}

} // namespace statistik
