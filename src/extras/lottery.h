#pragma once
// The lottery 6 aus 49 played week by week: draws, prize classes and the run's
// totals. Prizes are average amounts in Deutsche Mark; the play costs the stated
// 0,75 EUR per tip and 0,25 EUR per week.

#include "common/betrag.h"
#include "extras/random_source.h"

#include <QDate>
#include <QString>
#include <array>

namespace lotto {

struct Tipp {
    std::array<int, 6> zahlen{};
    int superzahl = 0;
};

struct Ziehung {
    std::array<int, 6> zahlen{};
    int zusatzzahl = 0;
    int superzahl = 0;
};

// Draws one tip and the draw it is compared with, in the order the numbers are
// taken: tip number j, then draw number j, for j = 1 to 8 (number 7 of the draw is
// the Zusatzzahl, number 8 of both is then replaced by a Superzahl 1 to 10).
std::pair<Tipp, Ziehung> ziehen(const Zufallsquelle& zufall);

// 1 to 8, or 0 for fewer than three matches.
int gewinnklasse(const Tipp& tipp, const Ziehung& ziehung);

// Prize of class 1 to 8 in Deutsche Mark.
Betrag gewinn(int klasse);

// "1 Tipp pro Woche = 1,00 EUR", "12 Tipps pro Woche = 9,25 EUR".
QString tippangebot(int tipps, QChar dezimaltrenner);
// Price of a week with that many tips, in euros.
Betrag wochenpreis(int tipps);

struct Lauf {
    qint32 wochenzahl = 0;
    std::array<qint64, 9> rangzähler{}; // 1 to 8
    Betrag gesamtgewinn;                // Deutsche Mark
    Betrag ausgaben;                    // euros
};

// The week's tips, each against a draw of its own; the week count grows by one.
void woche(Lauf& lauf, int tipps, const Zufallsquelle& zufall);

// Draw date of week n: the Saturday after the last one on or before `heute`, n − 1 weeks on.
QDate ziehungstag(const QDate& heute, qint32 woche);

// Amounts as the window shows them, always in euros.
double euro(Betrag mark);
QString euroText(double euro);
// Winnings in euros minus expenses.
double erfolg(const Lauf& lauf);

} // namespace lotto
