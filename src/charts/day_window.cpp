/*
 * Maps the days of the leap year 2004 onto the day lists' entries, counting backward from 31
 * December as entry 0. It also turns each preset button into a from-entry and a to-entry; the
 * button table holds each preset's caption, tooltip and layout.
 */
#include "charts/day_window.h"

namespace tagesfenster {

const Knopf vorwahlknöpfe[19] = {
    {"Jan.", "", 720, 465, 3465},
    {"Feb.", "", 720, 465, 2970},
    {"Mrz.", "", 720, 465, 2460},
    {"Apr.", "", 720, 465, 1965},
    {"Mai", "", 720, 465, 1470},
    {"Jun.", "", 720, 465, 960},
    {"Jul.", "", 990, 465, 3465},
    {"Aug.", "", 990, 465, 2970},
    {"Sep.", "", 990, 465, 2460},
    {"Okt.", "", 990, 465, 1965},
    {"Nov.", "", 990, 465, 1470},
    {"Dez.", "", 990, 465, 960},
    {"1. Quartal", "Quartal 1", 1320, 960, 3465},
    {"2. Quartal", "Quartal 2", 1320, 960, 2460},
    {"3. Quartal", "Quartal 3", 1320, 975, 1470},
    {"4. Quartal", "Quartal 4", 1590, 960, 3465},
    {"komplettes Jahr", "", 1590, 1965, 2460},
    {"01.01. bis heute", "", 1920, 1480, 3465},
    {"heute bis 31.12.", "", 1920, 1465, 1965},
};

QStringList listeneinträge()
{
    QStringList t;
    const QDate silvester(2004, 12, 31);
    // The index equals the number of days back from 31 December. 2004 is used because it has a 29
    // February.
    for (int i = 0; i < einträge; ++i) t << silvester.addDays(-i).toString(QStringLiteral("dd.MM."));
    return t;
}

int eintrag(int monat, int tag)
{
    const QDate d(2004, monat, tag);
    // Example: 1 March is day 61 of 2004, so its entry is 366 - 61 = 305. A day that does not
    // exist, such as 31 April, gives -1.
    return d.isValid() ? einträge - d.dayOfYear() : -1;
}

std::pair<int, int> vorwahl(int index, const QDate& heute)
{
    // The lists run backward, so the from-entry is the larger number. Example: index 0 (January)
    // gives {365, 335}.
    if (index >= 0 && index < 12) {
        const int monat = index + 1;
        return {eintrag(monat, 1), eintrag(monat, QDate(2004, monat, 1).daysInMonth())};
    }
    // Only today's month and day are used, so its year does not matter.
    const int heuteEintrag = eintrag(heute.month(), heute.day());
    switch (index) {
    case 12: return {eintrag(1, 1), eintrag(3, 31)};
    case 13: return {eintrag(4, 1), eintrag(6, 30)};
    case 14: return {eintrag(7, 1), eintrag(9, 30)};
    case 15: return {eintrag(10, 1), eintrag(12, 31)};
    case 17: return {eintrag(1, 1), heuteEintrag};
    case 18: return {heuteEintrag, eintrag(12, 31)};
    // Index 16 and any index outside 0 to 18 land here and give the whole year, entries 365 to 0.
    default: return {eintrag(1, 1), eintrag(12, 31)};
    }
}

} // namespace tagesfenster
