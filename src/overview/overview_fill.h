#pragma once
// The overview's rows and balances for one period and account filter, computed
// in one scan of the booking file. QtCore only; the main window writes the result
// into its grid and labels.

#include "common/betrag.h"
#include "common/booking_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Feldtexte;

namespace übersicht {

inline constexpr int zeilengrenze = 21000;
inline constexpr int spalten = 16;

// Colours as BGR integers.
inline constexpr int schwarz = 0;
inline constexpr int rot = 255;
inline constexpr int grün = 32768;
inline constexpr int grau = 8421504;

inline const QString alleKonten = QStringLiteral("Alle Konten");
inline const QString mehrfachauswahlEintrag = QStringLiteral("Konto: Mehrfachauswahl");

struct Kontofilter {
    QString text;           // the account filter's text: "Alle Konten", an account, or the multiple selection
    QStringList angekreuzt; // ticked entries of the multiple selection, in list order
};

struct Zeile {
    std::array<QString, spalten> zellen;
    int textfarbe = schwarz;    // columns 0 to 9
    int betragsfarbe = schwarz; // column 10
    bool ursprung = false;      // origin of a recurring series: column 2 bold
    qint64 tag = 0;             // sort keys: day, then record number
    qint64 nummer = 0;
};

struct Ergebnis {
    std::vector<Zeile> zeilen; // at most `zeilengrenze`, sorted by day and record number
    Betrag anfangsstand;       // every booking before the period
    Betrag zeitraumsumme;      // every booking of the period (also beyond the row limit)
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

// Columns 2 to 13 of a grid row: the booking's fields as the grid shows them.
// Day, record number and sort keys (0, 1, 14, 15) are the caller's.
void satzspaltenFüllen(std::array<QString, spalten>& zellen, const Buchungssatz& satz, Feldtexte& texte,
                       QChar dezimaltrenner, QChar tausendertrenner);

// Header string of the grid ("|" between the columns).
QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2, const QString& währung);

} // namespace übersicht

// "Notwendigkeit", "Standard" or "Luxus" for a luxury class of value 1, 2 or 3, else "".
QString luxusklassentext(const QString& luxusklasse);
// The same for the class number read already.
QString luxusklassentext(double wert);
