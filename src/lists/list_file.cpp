#include "lists/list_file.h"

#include "common/item_writer.h"
#include "common/windows1252.h"
#include "platform/flex_grid_sort.h"

#include <algorithm>

void textSortieren(QStringList& liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return platform::flexTextKey(a) < platform::flexTextKey(b);
    });
}

void listendateiSchreiben(const QString& pfad, const QStringList& einträge)
{
    QByteArray inhalt;
    for (const QString& eintrag : einträge) {
        const bool zitieren = eintrag.contains(QLatin1Char(',')) || eintrag.startsWith(QLatin1Char(' '))
            || eintrag.startsWith(QLatin1Char('"'));
        inhalt += zitieren ? '"' + cp1252::encode(eintrag) + '"' : cp1252::encode(eintrag);
        inhalt += "\r\n";
    }
    dateiErsetzen(pfad, inhalt);
}
