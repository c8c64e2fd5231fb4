#pragma once
// The fixed eleven-field import format: the fields of the export (type, date,
// category, account, target account, keyword, extra fields 1 and 2, person,
// luxury class, amount), one record a line separated by Tab or ";", or a run of
// comma-separated items. Reading stops at the first faulty record.

#include "common/booking_record.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace spezialformat {

enum class Trenner { Tab, Semikolon, Komma };

struct Ergebnis {
    std::vector<Buchungssatz> sätze; // the good records before the first faulty one
    int fehlerfeld = 0;              // 1 to 11: the faulty field of record sätze.size() + 1; 0: none
    bool leer = false;               // the file holds no record at all
};

// `vorlage` gives the fields the format does not set (the reserve fields).
Ergebnis lesen(const QByteArray& bytes, Trenner trenner, int aktuellesJahr, const Buchungssatz& vorlage = {});

// The failure message after `anzahl` good records and a fault in field `feld`.
QString fehlertext(qsizetype anzahl, int feld);

} // namespace spezialformat

struct GemeinsamerZustand;

namespace spezialformat {

// The settings file of a book the import creates without the open book's lists:
// 233 lines, defaults and some of the open book's settings; the settings
// reader completes it to 237 lines when the book is read.
QByteArray neueBuchoptionen(const GemeinsamerZustand& offen, qint32 heute);

} // namespace spezialformat
