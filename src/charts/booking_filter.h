#pragma once
// The booking filter shared by the year and the twenty-year overview: the list
// filters (account, person, category, keyword, luxury class), the expense
// threshold and the amount note above the chart. QtCore only.

#include "common/betrag.h"
#include "common/booking_record.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace jahreswerte {

// " Gesamt" in a filter list: no restriction.
inline const QString gesamt = QStringLiteral(" Gesamt");

struct Listenfilter {
    // Empty optional: the list shows " Gesamt" (or nothing is chosen).
    std::optional<QByteArray> konto, person, kategorie, stichwort;
    int luxusklasse = 0; // 1-3 chosen, 0 any
    // Expenses at or above it are left out; none: the threshold is off.
    std::optional<Betrag> ausgabengrenze;
};

// A filter list's chosen entry as a filter value: none for " Gesamt" or no choice.
std::optional<QByteArray> listenwahl(const QString& gewählt);

// The list tests on account, person, category, keyword and luxury class.
bool listenfilterLässtDurch(const Satzansicht& satz, const Listenfilter& filter);

// The threshold is active when the option's text is worth more than 0.
std::optional<Betrag> ausgabengrenzeAusText(const QString& ausgabengrenze);

// Incomes always count; an expense only below an active threshold. Inline: the twenty-year
// scan asks it for every booking.
inline bool unterAusgabengrenze(const Satzansicht& s, const Listenfilter& f)
{
    return s.art() != Ausgabe || !f.ausgabengrenze || s.betrag() < *f.ausgabengrenze;
}

// The note above the chart once a booking has counted.
QString betragshinweis(const QString& währung, const QString& ausgabengrenze, bool grenzeAktiv);

} // namespace jahreswerte
