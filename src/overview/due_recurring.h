#pragma once
// Occurrences of recurring bookings in the mode "am Buchungstag": created by the
// overview's scan when their day has come, after asking once per occurrence.
// QtCore only.

#include "common/booking_record.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The highest origin record whose link still fits the 16-bit field.
inline constexpr qint64 höchsterUrsprung = 65520;

// Link stored in an occurrence's `wiederkehr`: r + 15 as an unsigned 16-bit value.
qint16 wiederkehrVerweis(qint64 ursprung);
// Origin record of an occurrence's link (value − 15, or value + 65521 when negative).
qint64 ursprungAusVerweis(qint16 verweis);

// Last day of a series from `letztebuchung` ("dd.mm.yyyy" in the first ten
// characters), as a whole day number. None when the first two characters do not
// read as a number above 0, and also when the text is no valid date.
std::optional<qint64> letzterSerientag(const QString& letztebuchung, int aktuellesJahr);

// The question for one occurrence: the text of its type, an empty line, the summary line.
QString wiederkehrFrage(const Buchungssatz& vorkommen, QChar dezimaltrenner, QChar tausendertrenner);

struct Wiederkehrlauf {
    qint64 letzterlauf = 0;                               // day of the last run, exclusive
    qint64 heute = 0;                                     // day the main window was loaded
    std::function<QDate()> systemdatum;                   // asked at every test
    std::function<bool(const QString& frage)> übernehmen; // false only for "No"
};

// The run of the overview: today from the clock, the questions as Yes/No boxes.
Wiederkehrlauf wiederkehrlaufMitRückfrage(qint64 letzterlauf, qint64 heute);

// Offers every due occurrence of the origin at record `nummer` in order and appends
// the accepted ones to the booking file. Returns how many were appended.
int fälligeBuchungenAnbieten(const QString& pfad, qint64 nummer, const Buchungssatz& ursprung,
                             const Wiederkehrlauf& lauf);
