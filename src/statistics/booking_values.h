#pragma once
// Booking values: how many bookings the book holds and what they amount to, in
// total, per booking, per month and per day, by type (incomes, expenses,
// transfers) and over all three. One scan; QtCore only.

#include "common/betrag.h"

#include <QString>
#include <array>
#include <optional>

namespace buchungswerte {

// The seven entries of the menu, in menu order.
enum class Auswertung { WertJeTag, WertJeMonat, WertJeBuchung, WertGesamt, AnzahlJeTag, AnzahlJeMonat, AnzahlGesamt };

// Columns: 0 incomes, 1 expenses, 2 transfers, 3 all three.
struct Zählung {
    std::array<qint64, 4> anzahl{};
    std::array<Betrag, 4> summe{};
    std::optional<qint64> ersterTag; // day number of the earliest counted booking
    qint64 heute = 0;
};

// Counts every booking of type 1 to 3 up to today, opening balances left out.
Zählung zählen(const QString& buchungsdatei, qint64 heute);

QString überschrift(Auswertung auswertung);
// "Ausgewertet wurden alle Buchungen der Datenbank "<book>" bis heute."
QString auswertungszeile(const QString& buchname);

// The four cells of an evaluation, in the locale's separators.
std::array<QString, 4> zellen(Auswertung auswertung, const Zählung& zählung, const QString& währung,
                              const QString& nullbetrag, QChar dezimaltrenner, QChar tausendertrenner);

} // namespace buchungswerte
