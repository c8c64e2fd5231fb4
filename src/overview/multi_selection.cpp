/*
 * Converts between a tick list and the stored "0"/"1" text; mehrfachauswahlHaken reads what
 * mehrfachauswahlAusHaken writes, and a tick list longer than 100 is kept whole, not cut.
 */
#include "overview/multi_selection.h"

QString mehrfachauswahlAusHaken(const QList<bool>& haken)
{
    QString text;
    text.reserve(std::max<qsizetype>(haken.size(), mehrfachauswahlLänge));
    for (bool an : haken) text += an ? QLatin1Char('1') : QLatin1Char('0');
    while (text.size() < mehrfachauswahlLänge) text += QLatin1Char('0');
    return text;
}

bool mehrfachauswahlHaken(const QString& mehrfachauswahl, int eintrag)
{
    return eintrag >= 0 && eintrag < mehrfachauswahl.size() && mehrfachauswahl[eintrag] == QLatin1Char('1');
}
