#pragma once
// Reading an origin back onto its tab: where its series ends and how many
// repetitions the scroll bar shows. QtCore only.

#include <QDate>
#include <QString>
#include <optional>

namespace ursprungsregeln {

// The stored last date of an origin, when its first two characters read as a
// number above 0 and its first ten characters as a date.
std::optional<QDate> letzteBuchungVon(const QString& letztebuchung, int laufendesJahr);

// Repetitions from the origin's date to its last date: the months between them
// divided by the interval, to the nearest integer (a half to the even one), at
// most 36; 36 when there is no last date.
int wiederholungen(const QDate& ursprungsdatum, const std::optional<QDate>& letzte, int intervallMonate);

} // namespace ursprungsregeln
