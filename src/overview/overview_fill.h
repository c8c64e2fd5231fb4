#pragma once
// The overview's rows and balances for one period and account filter, computed
// in one scan of the booking file (a large one read in parts side by side). QtCore
// only; the main window writes the result into its grid and labels.

#include "common/betrag.h"
#include "common/booking_record.h"
#include "common/list_files.h"
#include "overview/booking_rows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace übersicht {

inline constexpr int zeilengrenze = 21000;

inline const QString& alleKonten = alleKontenEintrag;
using ::mehrfachauswahlEintrag;

struct Kontofilter {
    QString text;           // the account filter's text: "Alle Konten", an account, or the multiple selection
    QStringList angekreuzt; // ticked entries of the multiple selection, in list order
};

struct Ergebnis {
    Zeilen zeilen;        // at most `zeilengrenze`, sorted by day and record number
    Betrag anfangsstand;  // every booking before the period
    Betrag zeitraumsumme; // every booking of the period (also beyond the row limit)
    Betrag endstand() const { return anfangsstand + zeitraumsumme; }
    bool grenzeErreicht = false; // exactly `zeilengrenze` rows were written
    bool tipp11 = false;         // the file holds more than 90 records and the hint may be shown
};

struct Anfrage {
    QString pfad;
    qint64 beginn = 0; // whole days, both included
    qint64 ende = 0;
    Kontofilter filter;
    bool tipp11erlaubt = false;
    QChar dezimaltrenner = QLatin1Char(',');
    QChar tausendertrenner = QLatin1Char('.');
    // Called for every origin of a recurring series whose mode is not "sofort",
    // before it counts; records it appends are read by the same scan.
    std::function<void(qint64 nummer, const Buchungssatz& ursprung)> ursprungGelesen;
};

Ergebnis berechnen(const Anfrage& anfrage);

// Header string of the grid ("|" between the columns).
QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2, const QString& währung);

} // namespace übersicht
