#pragma once
// The five statistics of the statistics window: sums per day, person, category,
// pair of keyword and category, or luxury class over one period, computed in one
// scan of the booking file. QtCore only; the window writes the result into its
// grid, pie chart and value line.

#include "common/betrag.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace statistik {

enum class Modus { Tag, Person, Kategorie, Stichwort, Luxus };

// The window's caption names its mode; any other caption names none.
std::optional<Modus> modusAusTitel(const QString& titel);
QString titel(Modus modus);

// Grid columns of a mode: header layout ("|" between the headers) and widths in twips.
struct Spaltenbild {
    QString kopf;
    std::vector<int> breiten;
    int namensspalte = 1; // the row's name (the date in day statistics)
    int betragsspalte = 2;
    int schlüsselspalte = 0; // hidden: the sum as a number
};
Spaltenbild spaltenbild(Modus modus, const QString& währung);

// The period as the window shows it: "Dezember 2026" (day statistics) or "Jahr 2026"
// plus the month list's item ("Gesamtes Jahr" or a month name).
struct Zeitraum {
    int jahr = 0;
    int monat = 0;    // 1-12; 0 in the year modes: the whole year; -1: a text naming no month
    QString jahrKurz; // last two characters of the period text, for the day rows
};
Zeitraum zeitraumAusText(Modus modus, const QString& zeitraumtext, const QString& monatseintrag);

struct Anfrage {
    QString pfad; // the booking file
    Modus modus = Modus::Kategorie;
    Zeitraum zeitraum;
    bool einnahmen = false; // "Einnahmen" chosen, else "Ausgaben"; not read for luxury classes
    QString person;         // day statistics: only this person's bookings; "" all
    int luxusklasse = 0;    // day statistics: only this class (1-3); 0 all
    QStringList personen;   // slots 1..100 in order, "" for a free slot
    QStringList kategorien; // slots 1..80 of the chosen column, "" for a free or inactive slot
    QString nullbetrag = QStringLiteral("0,00");
};

struct Zeile {
    QString name;      // date, person, category, keyword or class
    QString kategorie; // keyword statistics: the pair's category
    Betrag summe;
    bool betragZeigen = true;     // a person row without a name shows no amount
    std::optional<double> balken; // percent of the amount cell; none for a sum of 0
};

struct Segment {
    Betrag wert;
    QString beschriftung;
};

struct Ergebnis {
    std::vector<Zeile> zeilen; // the listed rows in grid order (largest sum first where sorted)
    int zeilenanzahl = 1;      // grid rows: header, listed rows and empty rows below them
    // The pie's slices; none in day statistics, where the chart is left as it was.
    std::optional<std::vector<Segment>> kreis;
    QString maximum, minimum, mittelwert, summe; // the value line's texts
};

Ergebnis berechnen(const Anfrage& anfrage);

// The slice label of a value: name + " (12,3%)", or name + " (0,0 %)" when the total is not above 0.
QString segmentbeschriftung(const QString& name, Betrag wert, Betrag gesamt, QChar dezimaltrenner);

} // namespace statistik
