#pragma once
// The savings commentary for one month: seven lines of German text and a face
// beside each line that carries a verdict. Sums are exact currency sums.

#include "common/betrag.h"

#include <QString>
#include <array>
#include <map>

namespace sparticker {

enum class Gesicht { Keins, Traurig, Neutral, Lächelnd, Lachend };

struct Monatssummen {
    Betrag gesamt;
    Betrag luxus;
};

struct Monatsstatistik {
    Monatssummen gewählt;
    std::map<int, Monatssummen> andere; // by year × 100 + month; the chosen month is never listed
};

// The expenses of the chosen month and of every other month of the booking file.
// Opening balances, incomes, transfers and deleted slots do not count.
Monatsstatistik einlesen(const QString& buchungsdatei, int monat, int jahr);

struct Kommentar {
    std::array<QString, 7> zeilen;
    std::array<Gesicht, 7> gesichter{}; // line 1 shares the row of line 0 and has none
};

Kommentar kommentieren(const Monatsstatistik& statistik, int monat, int jahr, const QString& währung);

// Both steps for the month text of the window ("September 2000"); a text without
// a month name gives the commentary of an empty month.
Kommentar berechnung(const QString& buchungsdatei, const QString& monatstext, const QString& währung);

} // namespace sparticker
