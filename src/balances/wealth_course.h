#pragma once
// The wealth course: day by day balances of one account, or of all accounts,
// over the previous and the selected year, and the values the charts plot.

#include "common/betrag.h"
#include "common/list_files.h" // alleKontenEintrag

#include <QString>
#include <array>
#include <vector>

struct Tageswerte {
    Betrag anfangsstand; // before 1 January of the previous year
    // Window month m (1-12 the previous year, 13-24 the selected one), day d (1-31);
    // index 0 of either carries nothing. Days a month lacks repeat its last day's balance.
    std::array<std::array<Betrag, 32>, 25> tagesumsatz{};
    std::array<std::array<Betrag, 32>, 25> tagesstand{};
};

// One pass over the booking file. `konto` is compared with trailing blanks cut;
// alleKontenEintrag means every account.
Tageswerte tageswerte(const QString& buchungsdateiPfad, const QString& konto, int jahr);

// Kinds of the monthly chart, by their list position.
enum Auswertungsart : int { Maximalwerte, Minimalwerte, Mittelwerte, Monatsanfangsbestände, Monatsendbestände };

// Values of months 1 to 24 (index 0 unused); an unknown kind plots 0.
std::array<Betrag, 25> monatswerte(const Tageswerte& werte, int art, int jahr);
// Balances at the end of each day of `monat` of the selected year (index 0 = day 1).
std::vector<Betrag> tageswerteDesMonats(const Tageswerte& werte, int monat, int jahr);

struct Verlaufsstatistik {
    Betrag minimum; // lowest value other than 0, or 0
    Betrag maximum; // highest value
    bool mittelVorhanden = false;
    Betrag mittel; // sum over the values other than 0, divided by their number
};
Verlaufsstatistik verlaufsstatistik(const std::vector<Betrag>& werte);

// a / n in ten-thousandths, halves to even.
Betrag geteilt(Betrag a, qint64 n);
