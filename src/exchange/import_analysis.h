#pragma once
// The analysis of an import file: separator, header line, column titles, the
// nine column choices with their preselection and the number of data rows.
// A pure function over the file's bytes; what went wrong is listed with the
// line it concerns, and the first entry ends the analysis.

#include "exchange/import_text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The nine column choices, in the order of the assistant's grid rows.
constexpr int anzahlSpaltenwahlen = 9;

struct Importeinstellungen {
    QString trenner;        // "" = detect
    qint32 kopfzeile = 0;   // 1-based; 0 = detect
    int ohnekopfzeile = 0;  // 1 = no header line
    bool mitProfil = false; // the choices come from `spaltenzuordnung`
    // The choices come from a profile kept for another file: a date or amount column whose cells
    // hold something, but no date or amount in any data row, fails the analysis.
    bool gespeichertesProfil = false;
    std::array<int, anzahlSpaltenwahlen> spaltenzuordnung{};
};

struct Importproblem {
    int nummer = 0; // the failure's number as the failure box shows it
    QString text;   // German description
    int zeile = 0;  // 1-based line of the file it concerns, 0 for the whole file
};

// A failure as the failure box's title shows it: the number (with a leading
// blank when not negative), " / ", the description.
QString importfehlertext(int nummer, const QString& beschreibung);

struct Importanalyse {
    importtext::Zeilen dateizeilen;               // the file's lines
    QString trenner;                              // the separator in use
    std::array<int, 4> trennerzähler{};           // [1..3] counts of ";", Tab, "," when detected
    qint32 kopfzeile = 0;                         // 1-based header line (first data line without one)
    qint32 importzeile = 0;                       // index of the first data line
    qint32 importbuchung = 0;                     // 1 with a header line, 0 without
    QStringList überschriften;                    // the header's cells, empty ones in place
    QStringList listeneinträge;                   // what each choice offers: titles or "Eingabefeld n", then ""
    std::array<int, anzahlSpaltenwahlen> auswahl; // chosen list position per choice, -1 none
    qint32 buchungsanzahl = 0;                    // data rows from the first data line to the first empty line
    QList<Importproblem> probleme;

    Importanalyse() { auswahl.fill(-1); }
    bool fehlgeschlagen() const { return !probleme.isEmpty(); }
    // The failure in the form the failure box shows: " 9 / text".
    QString fehlertext() const;
};

// The file's bytes; a file that cannot be read raises Laufzeitfehler.
QByteArray importdateiLesen(const QString& pfad);

Importanalyse importdateiAnalysieren(const QByteArray& bytes, const Importeinstellungen& einstellungen);

// The separator detection alone: ";", Tab or "," by their counts within the
// text's first 2000 characters (and one beyond); ties go to the earlier one.
struct Trennererkennung {
    QString trenner;
    std::array<int, 4> zähler{};
};
Trennererkennung trennerErkennen(const QString& text);

// The keyword preselection over the header titles: per choice the list
// position of the best-matching title, -1 for none.
std::array<int, anzahlSpaltenwahlen> spaltenVorauswählen(const QStringList& titel);

// Whether a line after `importzeile` can still be shown (stepping forward).
bool nächsteZeileVorhanden(const importtext::Zeilen& dateizeilen, qint32 importzeile);
