#pragma once
// The table of the balance and forecast windows: one row per account and a sum
// row over the rows the user marked in yellow, with a bar per amount. Which rows
// were marked outlives the window, so a later opening marks them again.

#include "common/betrag.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class FlexGrid;
}

struct Markierung {
    int auswahlgetroffen = 0; // 1 once the user clicked an account row
    std::array<int, 102> markierung{};
};

inline const QString summenzeileText = QStringLiteral("Summe der gelb markierten Konten");

// Header, alignments and the yellow of marked rows. A click and every change of the
// marks by keys or mouse run `geklickt`, so the sum follows the rows however marked.
void markierteTabelleEinrichten(platform::FlexGrid& tab, const QString& betragskopf,
                                const std::function<void()>& geklickt);
// Rebuilds the rows: records the marks of the rows shown, marks the new rows as
// recorded (all of them until the user has chosen), sums the marked ones.
void markierteTabelleFüllen(platform::FlexGrid& tab, Markierung& m,
                            const std::vector<std::pair<QString, Betrag>>& zeilen, int kontobreite);
// A click on a row: an account row records the user's choice (true: compute
// again); the sum row marks the recorded rows again (false).
bool markierteTabelleGeklickt(platform::FlexGrid& tab, Markierung& m);
// Names of the accounts in slot order (slots whose name is empty are passed over).
std::vector<QString> aktiveKonten();
