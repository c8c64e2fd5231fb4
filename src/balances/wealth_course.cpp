/*
 * Builds a day-by-day balance table for a two-year window from one pass over the booking file,
 * then derives the series the charts plot and their statistics. tageswerte adds each booking's
 * effect to its day's turnover, then turns the turnovers into running balances. monatswerte,
 * tageswerteDesMonats and verlaufsstatistik only read that table. geteilt does their rounded
 * divisions in ten-thousandths.
 */
#include "balances/wealth_course.h"

#include "common/balance_rule.h"
#include "common/booking_file_scan.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <QDate>

Tageswerte tageswerte(const QString& pfad, const QString& konto, int jahr)
{
    Tageswerte w;
    const bool alle = konto == alleKontenEintrag;
    const QByteArray name = kontoschlüssel(konto);
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        const qint16 art = satz.art();
        // Deleted records and bookings that do not touch the chosen account are skipped. Bookings
        // after the selected year fall through every branch and count nowhere.
        if (art == Gelöscht) return true;
        const Betrag änderung = alle ? wirkungAufAlleKonten(art, satz.betrag())
                                     : wirkungAufKonto(art, satz.konto1(), satz.konto2(), name, satz.betrag());
        if (änderung.istNull()) return true;
        const QDate tag = oledate::toQDate(satz.datum());
        if (tag.year() < jahr - 1) w.anfangsstand += änderung;
        else if (tag.year() == jahr - 1) w.tagesumsatz[size_t(tag.month())][size_t(tag.day())] += änderung;
        else if (tag.year() == jahr) w.tagesumsatz[size_t(tag.month() + 12)][size_t(tag.day())] += änderung;
        return true;
    });
    // The running sum walks all 31 slots of every month. Slots a month lacks, such as 30 February,
    // never receive turnover from a real QDate, so they repeat the previous day's balance.
    Betrag stand = w.anfangsstand;
    w.tagesstand[1][0] = stand;
    for (size_t m = 1; m <= 24; ++m)
        for (size_t d = 1; d <= 31; ++d) {
            stand += w.tagesumsatz[m][d];
            w.tagesstand[m][d] = stand;
        }
    return w;
}

Betrag geteilt(Betrag a, qint64 n)
{
    const qint64 z = a.zehntausendstel();
    // Integer division truncates toward zero, so the rounding adjusts away from zero. For z=35,
    // n=10: q=3, r=5, doppelt=10 equals n and q is odd, so q becomes 4. For z=25, q=2 stays, and
    // for z=-35, q=-3 becomes -4.
    qint64 q = z / n;
    const qint64 r = z % n;
    // Round the quotient to the nearest, halves to even.
    const qint64 doppelt = 2 * (r < 0 ? -r : r);
    if (doppelt > n || (doppelt == n && (q % 2) != 0)) q += (z < 0) ? -1 : 1;
    return Betrag::ausZehntausendsteln(q);
}

std::array<Betrag, 25> monatswerte(const Tageswerte& w, int art, int jahr)
{
    std::array<Betrag, 25> werte{};
    const Betrag grenze = Betrag::ausCent(999999900);
    for (size_t m = 1; m <= 24; ++m) {
        const auto& tage = w.tagesstand[m];
        Betrag v;
        switch (art) {
        case Maximalwerte:
            // From the first day on, so an account below zero shows its true highest balance.
            v = tage[1];
            for (size_t d = 2; d <= 31; ++d) v = std::max(v, tage[d]);
            break;
        case Minimalwerte:
            // grenze is a sentinel above any expected balance. A month whose minimum equals it
            // plots 0.
            v = grenze;
            for (size_t d = 1; d <= 31; ++d) v = std::min(v, tage[d]);
            if (v == grenze) v = Betrag();
            break;
        case Mittelwerte: {
            // Window month m maps to a real calendar month: m=14 is February of the selected year.
            // Only the month's real days are summed and divided, so the repeated slots do not skew
            // the mean.
            const int tageImMonat = QDate(m <= 12 ? jahr - 1 : jahr, int((m - 1) % 12 + 1), 1).daysInMonth();
            Betrag summe;
            for (size_t d = 1; d <= size_t(tageImMonat); ++d) summe += tage[d];
            v = geteilt(summe, tageImMonat);
            break;
        }
        // The previous month's slot 31 always holds that month's last balance, because missing
        // days repeat it.
        case Monatsanfangsbestände: v = m == 1 ? w.anfangsstand : w.tagesstand[m - 1][31]; break;
        case Monatsendbestände: v = tage[31]; break;
        default: break;
        }
        werte[m] = v;
    }
    return werte;
}

std::vector<Betrag> tageswerteDesMonats(const Tageswerte& w, int monat, int jahr)
{
    std::vector<Betrag> werte;
    const int tage = QDate(jahr, monat, 1).daysInMonth();
    // The selected year's months sit at window months 13 to 24, hence the +12.
    for (int d = 1; d <= tage; ++d) werte.push_back(w.tagesstand[size_t(monat + 12)][size_t(d)]);
    return werte;
}

Verlaufsstatistik verlaufsstatistik(const std::vector<Betrag>& werte)
{
    Verlaufsstatistik s;
    if (werte.empty()) return s;
    s.maximum = werte.front();
    bool minimumGesetzt = false;
    Betrag summe;
    qint64 anzahl = 0;
    for (const Betrag& v : werte) {
        // The maximum covers every value, zeros included, while the minimum and mean skip zeros.
        // For {0, 5, -3}: maximum 5, minimum -3, mean geteilt(2, 2) = 1.
        s.maximum = std::max(s.maximum, v);
        if (!v.istNull()) {
            if (!minimumGesetzt || v < s.minimum) s.minimum = v;
            minimumGesetzt = true;
            summe += v;
            ++anzahl;
        }
    }
    // Non-zero values that cancel out, such as {5, -5}, leave no mean. The window then shows its
    // zero amount instead.
    if (anzahl > 0 && !summe.istNull()) {
        s.mittelVorhanden = true;
        s.mittel = geteilt(summe, anzahl);
    }
    return s;
}
