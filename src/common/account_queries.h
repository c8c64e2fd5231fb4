#pragma once
// Balance and opening date of an account, computed from the open book's booking file.

#include "common/betrag.h"

#include <QString>

// Balance of the account at the end of the reference day. Names are compared
// without trailing blanks and with case.
Betrag kontostand(const QString& konto, double stichtag);
Betrag kontostand(const QString& buchungsdateiPfad, const QString& konto, double stichtag);

// Date of the account's first opening-balance booking in file order, or 0.
double anfangsdatum(const QString& konto);
double anfangsdatum(const QString& buchungsdateiPfad, const QString& konto);
