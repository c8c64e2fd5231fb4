#pragma once
// Which entry of the overview's account filter the book opens with.

#include <QString>
#include <QStringList>
#include <array>

// Entry of the account filter for `kontovorauswahl`: "0" all accounts (0), "1" the
// standard account's own entry (-1 when it is not listed), anything else the
// last entry (multiple selection). The filter lists "Alle Konten", the active
// accounts in slot order and "Konto: Mehrfachauswahl".
int kontofilterEintrag(const QString& kontovorauswahl, const std::array<QString, 101>& konten,
                       const std::array<QString, 101>& kontenalle, int einträge);

// The account filter's entries: "Alle Konten", the active accounts in slot order, "Konto: Mehrfachauswahl".
QStringList kontofilterEinträge(const std::array<QString, 101>& konten);
