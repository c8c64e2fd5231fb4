#pragma once
// The booking date of the entry tabs: the system's date texts, reading a typed
// date back, the one-character overtype selection of the date box and the
// check of the system's short-date format. QtCore only.

#include <QDate>
#include <QString>
#include <optional>

// The system's long date (e.g. "Donnerstag, 30. September 2000").
QString langesDatum(const QDate& datum);
// The system's short date (e.g. "30.09.2000").
QString kurzesDatum(const QDate& datum);

// Reads a text as a date the way the system's date settings read it: day, month
// and year in the order of the short-date format (separated by '.', '/' or '-';
// a one- or two-digit year by the shared century rule), or the long date.
std::optional<QDate> datumLesen(const QString& text);

// The date as the booking date holds it: written as short date and read back.
QDate kurzZurückgelesen(const QDate& datum);

// Years a typed date may have.
bool jahrErlaubt(const QDate& datum);

// True when the date written "dd.mm.yy" does not read back under the system's
// settings as a date from 1950 to 2050: the short-date format is unfit.
bool datumsformatUngeeignet(const QDate& datum);

// Date box in overtype mode: after a key (VB key code) went up with the caret
// at p, the one character to select next (may be the text's length: nothing).
int datumsfeldAuswahl(const QString& text, int p, int taste);

// Texts of the warnings.
QString datumsformatWarnung();
QString ungültigesJahrText();
QString ungültigesFormatText();
