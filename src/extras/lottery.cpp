/*
 * Simulates the lottery 6 aus 49. ziehen takes a tip and a draw from one random source,
 * gewinnklasse compares them, and gewinn prices the class in marks. woche plays one week into a
 * Lauf, adding prizes in marks and recomputing expenses in euros. erfolg converts the winnings to
 * euros before subtracting. ziehungstag dates each week from the last Saturday.
 */
#include "extras/lottery.h"

#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace lotto {

namespace {

// This is the fixed conversion rate of Deutsche Mark per euro, used by euro() to divide.
constexpr double markJeEuro = 1.95583;

// Distinct numbers 1 to 49 for positions 1 to j.
int neueZahl(const Zufallsquelle& zufall, const std::array<int, 9>& bisher, int j)
{
    // A number is drawn again until it is not among positions 1 to j−1. std::find searches [1, j),
    // and index 0 is never used. At most seven numbers are taken from 49, so the loop ends.
    for (;;) {
        const int zahl = zufallszahl(zufall(), 49, 1);
        if (std::find(bisher.begin() + 1, bisher.begin() + j, zahl) == bisher.begin() + j) return zahl;
    }
}

} // namespace

std::pair<Tipp, Ziehung> ziehen(const Zufallsquelle& zufall)
{
    // Both arrays are indexed 1 to 8 so that positions match the documented draw order; index 0
    // stays 0.
    std::array<int, 9> tipp{}, ziehung{};
    for (int j = 1; j <= 8; ++j) {
        tipp[j] = neueZahl(zufall, tipp, j);
        ziehung[j] = neueZahl(zufall, ziehung, j);
    }
    // The eighth distinct numbers were already drawn inside the loop, so they have used up random
    // values. Only after that are they replaced by a Superzahl.
    tipp[8] = zufallszahl(zufall(), 10, 1);
    ziehung[8] = zufallszahl(zufall(), 10, 1);

    std::pair<Tipp, Ziehung> ergebnis;
    // Only positions 1 to 6 become the tip's numbers. The tip's seventh number is drawn but not
    // used.
    std::copy(tipp.begin() + 1, tipp.begin() + 7, ergebnis.first.zahlen.begin());
    ergebnis.first.superzahl = tipp[8];
    std::copy(ziehung.begin() + 1, ziehung.begin() + 7, ergebnis.second.zahlen.begin());
    // The draw's seventh number is distinct from its six, so it can serve as Zusatzzahl.
    ergebnis.second.zusatzzahl = ziehung[7];
    ergebnis.second.superzahl = ziehung[8];
    return ergebnis;
}

int gewinnklasse(const Tipp& tipp, const Ziehung& ziehung)
{
    const auto getippt = [&](int zahl) {
        return std::find(tipp.zahlen.begin(), tipp.zahlen.end(), zahl) != tipp.zahlen.end();
    };
    // treffer counts the drawn numbers that also appear in the tip. For example, five matches with
    // the Zusatzzahl among the tip's numbers give class 3. The Superzahl counts only with six
    // matches, and two matches give 0 even with the Zusatzzahl.
    const int treffer = int(std::count_if(ziehung.zahlen.begin(), ziehung.zahlen.end(), getippt));
    const bool zusatz = getippt(ziehung.zusatzzahl);
    switch (treffer) {
    case 6: return tipp.superzahl == ziehung.superzahl ? 1 : 2;
    case 5: return zusatz ? 3 : 4;
    case 4: return zusatz ? 5 : 6;
    case 3: return zusatz ? 7 : 8;
    default: return 0;
    }
}

Betrag gewinn(int klasse)
{
    // Ten-thousandths of a mark.
    static constexpr qint64 preise[] = {0,       52000000000, 4661272000, 436994000, 27052000,
                                        1664000, 406000,      243600,     100000};
    // Index 0 of preise is never read; classes outside 1 to 8 get a default Betrag. For example,
    // class 8 is 100000 ten-thousandths, that is 10 DM, and class 1 is 5,200,000 DM.
    return klasse >= 1 && klasse <= 8 ? Betrag::ausZehntausendsteln(preise[klasse]) : Betrag();
}

// Prices are in cents: 75 per tip plus 25 per week. For 12 tips that is 900 + 25 = 925 cents, or
// 9,25 EUR.
Betrag wochenpreis(int tipps) { return Betrag::ausCent(75 * qint64(tipps) + 25); }

QString tippangebot(int tipps, QChar dezimaltrenner)
{
    const QString preis = betragFormat(wochenpreis(tipps), betragsmusterSchlicht, dezimaltrenner, QChar());
    if (tipps == 1) return QStringLiteral("1 Tipp pro Woche = ") + preis + QStringLiteral(" EUR");
    return QString::number(tipps) + QStringLiteral(" Tipps pro Woche = ") + preis + QStringLiteral(" EUR");
}

void woche(Lauf& lauf, int tipps, const Zufallsquelle& zufall)
{
    ++lauf.wochenzahl;
    // Expenses are recomputed as the week's price times the week count, not added up. They are
    // right only while the tip count stays fixed for the whole run. For 12 tips in week 3 they
    // come to 27,75 EUR.
    lauf.ausgaben = Betrag::ausZehntausendsteln(wochenpreis(tipps).zehntausendstel() * lauf.wochenzahl);
    for (int t = 0; t < tipps; ++t) {
        // Each tip gets a draw of its own, so tips within one week are compared with different
        // draws.
        const auto [tipp, ziehung] = ziehen(zufall);
        const int klasse = gewinnklasse(tipp, ziehung);
        if (klasse == 0) continue;
        ++lauf.rangzähler[klasse];
        lauf.gesamtgewinn += gewinn(klasse);
    }
}

QDate ziehungstag(const QDate& heute, qint32 woche)
{
    const QDate samstag = oledate::toQDate(letztersamstag(oledate::fromQDate(heute)));
    // Week 1 is seven days after the last Saturday, and each further week adds seven days.
    return samstag.addDays(7 * qint64(woche));
}

double euro(Betrag mark) { return mark.alsDouble() / markJeEuro; }

QString euroText(double euro)
{
    // The euro value is rounded to the nearest ten-thousandth before formatting.
    return betragFormat(Betrag::ausZehntausendsteln(std::llround(euro * 10000)), betragsmusterTabelle)
        + QStringLiteral(" EUR");
}

// For example, 10 DM of winnings is about 5.11 EUR. Against 9.25 EUR of expenses that gives about
// −4.14.
double erfolg(const Lauf& lauf) { return euro(lauf.gesamtgewinn) - lauf.ausgaben.alsDouble(); }

} // namespace lotto
