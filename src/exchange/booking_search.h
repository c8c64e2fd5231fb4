#pragma once
// The search of the search dialog: every booking of the book that meets one
// criterion, optionally within one year or one month, as rows of the overview
// grid with a signed total. QtCore only; the main window writes the result.

#include "common/betrag.h"
#include "overview/overview_fill.h"

#include <QString>

namespace suche {

inline constexpr int zeilengrenze = übersicht::zeilengrenze;

// The dialog's controls as the search reads them. The criterion is told by
// `überschrift` (Label1's caption); each test applies when the caption equals
// its criterion's caption, so an extra field named "Person" applies both.
struct Anfrage {
    QString pfad;
    QString überschrift;
    QString zusatzname1, zusatzname2; // names of the extra fields
    QString währung;
    int listenindex = 0;      // Combo3: booking type or luxury class entry
    QString auswahl;          // Combo2: account, category or person
    QString suchtext;         // Text2
    int betragsvergleich = 0; // Combo1: 0 "Über", 1 "Unter", 2 "Genau"
    Betrag betrag;            // Text3's value
    bool zeitraum = false;    // Check1
    int jahr = 0;             // from Text1
    int monat = 0;            // 1 to 12, 0 for "Gesamtes Jahr"
    QChar dezimaltrenner = QLatin1Char(',');
    QChar tausendertrenner = QLatin1Char('.');
};

struct Ergebnis {
    übersicht::Zeilen zeilen{übersicht::Zeilenart::suche}; // at most `zeilengrenze`, by date, then in file order
    Betrag summe;                                          // over the rows shown
    bool grenzeErreicht = false;                           // `zeilengrenze` hits were kept
};

// 57 blanks, "Betrag in " and the currency.
QString betragsüberschrift(const QString& währung);

Ergebnis suchen(const Anfrage& anfrage);

// The caption of the result (without the period) and the period part.
QString zeitraumtext(bool zeitraum, const QString& jahrtext, const QString& monatseintrag);

} // namespace suche
