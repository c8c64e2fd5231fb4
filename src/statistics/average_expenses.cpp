/*
 * Holds the reference table of average monthly household spending, with one row per category
 * giving euro amounts and shares for each kind of household. It also formats those values as
 * German-style euro and percent text.
 */
#include "statistics/average_expenses.h"

namespace durchschnitt {

// Column order for every euro, zehntelProzent and summen array.
const std::array<const char*, haushaltsarten> haushalte = {"Alleinlebende", "Alleinerziehende", "Paare ohne Kinder",
                                                           "Paare mit Kind(ern)"};

// A share is the row's euro over its column total in tenths of a percent, rounded: 204 of 2704 is
// 7.54 %, stored as 75.
const std::array<Zeile, kategorienanzahl> zeilen = {{
    {"Nahrungsmittel, Getränke und Tabakwaren", {204, 306, 414, 520}, {75, 121, 81, 86}},
    {"Bekleidung und Schuhe", {64, 101, 121, 189}, {24, 40, 24, 31}},
    {"Wohnen, Energie und Wohnungsinstandhaltung", {667, 753, 1033, 1142}, {247, 299, 202, 188}},
    {"Innenausstattung, Haushaltsgeräte und -gegenstände", {79, 70, 194, 195}, {29, 28, 38, 32}},
    {"Gesundheit", {60, 83, 143, 107}, {22, 33, 28, 18}},
    {"Verkehr", {189, 199, 456, 492}, {70, 79, 89, 81}},
    {"Post und Telekommunikation", {47, 64, 67, 87}, {17, 25, 13, 14}},
    {"Freizeit, Unterhaltung und Kultur", {166, 161, 309, 362}, {61, 64, 61, 60}},
    {"Bildungswesen", {5, 38, 6, 68}, {2, 15, 1, 11}},
    {"Beherbergungs- und Gaststättendienstleistungen", {86, 81, 199, 194}, {32, 32, 39, 32}},
    {"Andere Waren und Dienstleistungen", {62, 73, 105, 127}, {23, 29, 21, 21}},
    {"Versicherungsbeiträge", {79, 88, 160, 197}, {29, 35, 31, 32}},
    {"Tilgung und Verzinsung von Krediten", {171, 125, 268, 706}, {63, 50, 53, 116}},
    {"Bildung von Sach- und Geldvermögen", {720, 303, 1403, 1555}, {266, 120, 275, 256}},
    {"Sonstige Ausgaben", {105, 74, 225, 135}, {39, 29, 44, 22}},
}};

// 2704 is the sum of the first column's 15 euro amounts.
const std::array<int, haushaltsarten> summen = {2704, 2519, 5103, 6076};

// Inserts a dot every three digits from the right: 1033 has 4 digits, so one dot goes before index
// 1, giving "1.033 €"; numbers below 1000 get none.
QString eurotext(int euro)
{
    QString ziffern = QString::number(euro);
    for (int stelle = ziffern.size() - 3; stelle > 0; stelle -= 3) ziffern.insert(stelle, QLatin1Char('.'));
    return ziffern + QStringLiteral(" €");
}

// Integer division and remainder split off the tenth: 75 gives 7 and 5.
QString prozenttext(int zehntelProzent)
{
    return QString::number(zehntelProzent / 10) + QLatin1Char(',') + QString::number(zehntelProzent % 10)
        + QLatin1Char('%');
}

} // namespace durchschnitt
