#pragma once
// The twenty-year overview's window of days: two lists of the 366 days of a leap
// year, "31.12." (entry 0) down to "01.01." (entry 365), and the preset buttons
// that scroll them. QtCore only.

#include <QDate>
#include <QStringList>
#include <utility>

namespace tagesfenster {

inline constexpr int einträge = 366;

// "31.12.", "30.12.", ... "01.01."
QStringList listeneinträge();
// Entry of a day and month (29 February included); -1 for no such day.
int eintrag(int monat, int tag);
// Day of the leap year (1 = 1 January) of an entry.
inline int tagImJahr(int eintrag) { return einträge - eintrag; }

// From-list and to-list entries of preset button 0 to 18 ("Jan." ... "heute bis 31.12.").
std::pair<int, int> vorwahl(int index, const QDate& heute);

struct Knopf {
    const char* beschriftung;
    const char* tipp;
    int top, breite, abstandRechts; // left on resize: W - abstandRechts
};
extern const Knopf vorwahlknöpfe[19];

} // namespace tagesfenster
