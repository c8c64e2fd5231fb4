#pragma once
// Balances of many accounts on many days from one pass over the booking file,
// each exactly what `kontostand` gives for that account and day.

#include "common/betrag.h"

#include <QString>
#include <vector>

struct Standabfrage {
    QString konto;
    double stichtag = 0; // OLE date; the balance at the end of that day
};

// One result per query, in query order.
std::vector<Betrag> kontostände(const QString& buchungsdateiPfad, const std::vector<Standabfrage>& abfragen);
std::vector<Betrag> kontostände(const std::vector<Standabfrage>& abfragen);

// Each account's date of its first opening-balance booking in file order, or 0,
// as `anfangsdatum` gives it.
std::vector<double> anfangsdaten(const QString& buchungsdateiPfad, const std::vector<QString>& konten);
std::vector<double> anfangsdaten(const std::vector<QString>& konten);
