/*
 * Builds the six period-list texts from today's date and the saved free range, works out the first
 * and last day of the month, quarter, half year or year around a date, and scans the booking file
 * for the earliest booking day, where the total period starts.
 */
#include "overview/period_list.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"

QStringList zeitraumeinträge(const QDate& heute, double freibeginn, double freiende)
{
    const QString jahr = QString::number(heute.year());
    // Month 5 gives (5 + 2) / 3 = 2, the second quarter.
    const int quartal = (heute.month() + 2) / 3;
    const int halbjahr = heute.month() <= 6 ? 1 : 2;
    const QString frei = freibeginn != 0 ? QStringLiteral("Zeitraum: ") + oledate::shortText(freibeginn)
            + QStringLiteral(" - ") + oledate::shortText(freiende)
                                         : freiOhneZeitraum;
    return {QStringLiteral("Zeitraum: ") + monatsname(heute.month()) + QLatin1Char(' ') + jahr,
            QStringLiteral("Zeitraum: Quartal %1/%2").arg(quartal).arg(jahr),
            QStringLiteral("Zeitraum: Halbjahr %1/%2").arg(halbjahr).arg(jahr),
            QStringLiteral("Zeitraum: Jahr ") + jahr,
            QStringLiteral("Zeitraum: Gesamt (bis heute)"),
            frei};
}

Zeitraum zeitraumDerArt(int art, const QDate& heute)
{
    int ersterMonat = heute.month();
    int monate = 1;
    switch (art) {
    case 1:
        ersterMonat = (heute.month() - 1) / 3 * 3 + 1;
        monate = 3;
        break;
    case 2:
        ersterMonat = heute.month() <= 6 ? 1 : 7;
        monate = 6;
        break;
    case 3:
        ersterMonat = 1;
        monate = 12;
        break;
    default: break;
    }
    const QDate beginn(heute.year(), ersterMonat, 1);
    // The last day is the first day of the following period minus one: a quarter starting in month
    // 7 plus three months reaches month 10, and one day back is the last day of month 9.
    return {beginn, beginn.addMonths(monate).addDays(-1)};
}

double gesamtzeitraumBeginn(const QString& buchungsdateiPfad, double beginn)
{
    qint64 tag = oledate::dayNumber(beginn);
    buchungsdatei::durchlaufenSchnell(buchungsdateiPfad, [&](qint64, Satzansicht s) {
        if (s.art() == Gelöscht) return true;
        const double datum = s.datum();
        // Day numbers drop the time of day, so only a booking on an earlier day replaces beginn;
        // one on the same day keeps the value passed in.
        if (oledate::dayNumber(datum) < tag) {
            beginn = datum;
            tag = oledate::dayNumber(datum);
        }
        return true;
    });
    return beginn;
}
