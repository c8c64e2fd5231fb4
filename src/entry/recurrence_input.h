#pragma once
// The recurrence row of an entry tab, read as one German sentence:
// "Diese Ausgabe am 21. jedes" [1.] "Monats ... eintragen. Letzte Buchung: 28.12.2004".
// QtCore only.

#include <QDate>
#include <QString>

// Further bookings the scroll bar offers after the first one.
inline constexpr int wiederholungenHöchstens = 36;

// Caption of the tick box of tab k (0 expense, 1 income, 2 transfer): the day is
// the number that the short date text begins with.
QString wiederkehrBeschriftung(int k, const QString& kurzdatum);

// The last booking: the booking date plus repetitions times the interval in
// months, in one step (the day is clamped to the end of a shorter month).
// The interval is the list index of "1." .. "12." plus 1; no choice (-1) adds nothing.
QDate letzteBuchung(const QDate& buchungsdatum, int wiederholungen, int intervallIndex);

// Text of the label behind the interval list; its last 10 characters are the date.
QString letzteBuchungBeschriftung(const QDate& letzte);
// "Monats" + 37 blanks + "eintragen. Letzte Buchung: ", before the last-booking date.
QString letzteBuchungPräfix();
