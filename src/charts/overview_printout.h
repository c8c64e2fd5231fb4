#pragma once
// The text printout of the year and the twenty-year overview: title, book line,
// filter lines, one amount line per chart row for the incomes and/or the expenses,
// each block closed by its statistics line. The chart and the difference are not
// printed. Throws platform::PrinterError (or another error) on failure; the job
// is then aborted.

#include "common/betrag.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct Übersichtsausdruck {
    QString titel; // "Jahresübersicht" or "20-Jahresübersicht"
    bool einnahmen = false;
    bool ausgaben = false;
    std::array<QString, 5> filter; // account, person, category, keyword, luxury class as chosen
    QString tagesgrenze;           // the day limit's entry; "" when off
    int leerzeilenNachFiltern = 3;
    int leerzeilenZwischenBlöcken = 4;
    int zeilenspalte = 22;
    int betragsspalte = 38;
    QStringList zeilen; // "Januar 2026:" ... per chart row
    std::vector<Betrag> einnahmenWerte, ausgabenWerte;
    // The statistics rows' captions: minimum, mean, maximum, sum.
    std::array<QString, 4> einnahmenStatistik, ausgabenStatistik;
};

void übersichtDrucken(const Übersichtsausdruck& ausdruck);
