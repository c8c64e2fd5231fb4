/*
 * Builds the recurrence row's captions and computes its last booking date for the row's handlers.
 */
#include "entry/recurrence_input.h"

#include "common/leading_number.h"
#include "common/ole_date.h"

QString wiederkehrBeschriftung(int k, const QString& kurzdatum)
{
    static const char* const anfänge[] = {"Diese Ausgabe am", "Diese Einnahme am", "Diesen Transfer am"};
    // A short date starting "07" gives day 7, so the caption reads "… am 7. jedes".
    const int tag = führendeGanzzahl(kurzdatum.left(2));
    return QString::fromUtf8(anfänge[k]) + QLatin1Char(' ') + QString::number(tag) + QStringLiteral(". jedes");
}

QDate letzteBuchung(const QDate& buchungsdatum, int wiederholungen, int intervallIndex)
{
    // Index 2 ("3.") with 4 repetitions adds 12 months; index -1 adds none.
    return oledate::addMonths(buchungsdatum, wiederholungen * (intervallIndex + 1));
}

QString letzteBuchungPräfix()
{
    return QStringLiteral("Monats") + QString(37, QLatin1Char(' ')) + QStringLiteral("eintragen. Letzte Buchung: ");
}

QString letzteBuchungBeschriftung(const QDate& letzte)
{
    return letzteBuchungPräfix() + letzte.toString(QStringLiteral("dd.MM.yyyy"));
}
