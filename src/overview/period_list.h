#pragma once
// The six entries of the overview's period list, in their fixed order, and the
// periods of its types. QtCore only.

#include <QDate>
#include <QString>
#include <QStringList>

QStringList zeitraumeinträge(const QDate& heute, double freibeginn, double freiende);

// Text of entry 5 while no free range was ever applied.
inline const QString freiOhneZeitraum = QStringLiteral("Zeitraum: Frei         -");

struct Zeitraum {
    QDate beginn;
    QDate ende; // included
};

// The month (0), quarter (1), half year (2) or year (3) that contains `heute`.
Zeitraum zeitraumDerArt(int art, const QDate& heute);

// Start of the total period: the earliest date of a booking that is not deleted
// when it lies on an earlier day than `beginn`, else `beginn`. Whole records only.
double gesamtzeitraumBeginn(const QString& buchungsdateiPfad, double beginn);
