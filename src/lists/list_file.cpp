/*
 * Sorts editor lists and writes a list file whole, with each entry encoded by alsItem and ended by
 * CR LF.
 */
#include "lists/list_file.h"

#include "common/item_writer.h"
#include "platform/flex_grid_sort.h"

#include <algorithm>

void textSortieren(QStringList& liste)
{
    // stable_sort keeps rows with equal keys in their given order.
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return platform::flexTextKey(a) < platform::flexTextKey(b);
    });
}

void listendateiSchreiben(const QString& pfad, const QStringList& einträge)
{
    dateiErsetzen(pfad, listendateiInhalt(einträge));
}

QByteArray listendateiInhalt(const QStringList& einträge)
{
    QByteArray inhalt;
    for (const QString& eintrag : einträge) inhalt += alsItem(eintrag) + "\r\n";
    return inhalt;
}
