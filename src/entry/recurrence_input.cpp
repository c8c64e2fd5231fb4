#include "entry/recurrence_input.h"

#include "common/ole_date.h"

namespace {

// Leading number of a text, as a number reader takes it: blanks skipped, digits up to the first other character.
int führendeZahl(const QString& text)
{
    int zahl = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        zahl = zahl * 10 + (c.unicode() - '0');
    }
    return zahl;
}

} // namespace

QString wiederkehrBeschriftung(int k, const QString& kurzdatum)
{
    static const char* const anfänge[] = {"Diese Ausgabe am", "Diese Einnahme am", "Diesen Transfer am"};
    const int tag = führendeZahl(kurzdatum.left(2));
    return QString::fromUtf8(anfänge[k]) + QLatin1Char(' ') + QString::number(tag) + QStringLiteral(". jedes");
}

QDate letzteBuchung(const QDate& buchungsdatum, int wiederholungen, int intervallIndex)
{
    return oledate::addMonths(buchungsdatum, wiederholungen * (intervallIndex + 1));
}

QString letzteBuchungBeschriftung(const QDate& letzte)
{
    return QStringLiteral("Monats") + QString(37, QLatin1Char(' ')) + QStringLiteral("eintragen. Letzte Buchung: ")
        + letzte.toString(QStringLiteral("dd.MM.yyyy"));
}
