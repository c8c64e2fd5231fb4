#pragma once
// One row of an import file as the assistant shows it: the contents of the
// ten input fields under the current column choices, the position text and
// the entry tab the row's booking type points to. Pure functions.

#include "exchange/import_analysis.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The ten input fields of the assistant's grid (rows 1 to 10); the last one,
// "Extra-Feld", has no column choice.
constexpr int anzahlEingabefelder = 10;
extern const std::array<const char*, anzahlEingabefelder> eingabefeldnamen;

// Grid rows whose contents decide the booking type.
constexpr int zeileBuchungsart = 1;
constexpr int zeileBuchungsdatum = 2;
constexpr int zeileKategorie = 3;
constexpr int zeileKonto = 4;
constexpr int zeileGegenkonto = 5;
constexpr int zeileBetrag = 6;
constexpr int zeileStichwort = 7;
constexpr int zeilePerson = 8;
constexpr int zeileLuxusklasse = 9;

struct Zeileninhalt {
    QStringList zeilenfelder;                         // the row's fields
    std::array<QString, anzahlEingabefelder> inhalte; // contents cells, blanks trimmed, one protective apostrophe removed
    std::optional<Importproblem> problem;             // more than 101 fields
};

// Cuts the line and picks, per choice, the field at the chosen position.
Zeileninhalt zeileninhalt(const QString& zeile, const QString& trenner,
                          const std::array<int, anzahlSpaltenwahlen>& auswahl, qint32 zeilennummer);

// The column decision for the column chosen for the amount (`spaltenDezimaltrenner`) over the data
// rows from the line at index `ersteZeile` on, `anzahl` of them: the transfer and the profile check
// read its amounts by it.
QChar betragsspalteDezimaltrenner(const importtext::Zeilen& dateizeilen, const QString& trenner,
                                  const std::array<int, anzahlSpaltenwahlen>& auswahl, qint32 ersteZeile,
                                  qint32 anzahl);

// "Buchung n von N"; the first data row is number 1 with and without header line.
QString positionstext(qint32 importbuchung, qint32 buchungsanzahl, int ohnekopfzeile);

// The main window's entry tab (1 expense, 2 income, 3 transfer) for a row of
// this type and amount, starting from the tab open now (0 = overview).
int buchungsartTab(const QString& typ, const QString& betrag, int aktuellerTab);

// Tooltip of the assistant's grid at a horizontal mouse position in twips.
QString rastertipp(double xTwips, qint32 importbuchung);
