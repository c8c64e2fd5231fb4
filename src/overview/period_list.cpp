#include "overview/period_list.h"

#include "common/ole_date.h"
#include "common/shared_procedures.h"

QStringList zeitraumeinträge(const QDate& heute, double freibeginn, double freiende)
{
    const QString jahr = QString::number(heute.year());
    const int quartal = (heute.month() - 1) / 3 + 1;
    const int halbjahr = (heute.month() - 1) / 6 + 1;
    const QString frei = freibeginn != 0
        ? QStringLiteral("Zeitraum: ") + oledate::shortText(freibeginn) + QStringLiteral(" - ") + oledate::shortText(freiende)
        : QStringLiteral("Zeitraum: Frei         -");
    return {QStringLiteral("Zeitraum: ") + monatsname(heute.month()) + QLatin1Char(' ') + jahr,
            QStringLiteral("Zeitraum: Quartal %1/%2").arg(quartal).arg(jahr),
            QStringLiteral("Zeitraum: Halbjahr %1/%2").arg(halbjahr).arg(jahr),
            QStringLiteral("Zeitraum: Jahr ") + jahr,
            QStringLiteral("Zeitraum: Gesamt (bis heute)"),
            frei};
}
