/*
 * Turns the stored preselection into an index into the list that kontofilterEinträge builds: "Alle
 * Konten" first, then the filled slots 1 to 100, then the multiple-selection entry last.
 */
#include "startup/account_selection.h"

#include "common/list_files.h"

int kontofilterEintrag(const QString& kontovorauswahl, const std::array<QString, 101>& konten,
                       const std::array<QString, 101>& kontenalle, int einträge)
{
    const QChar modus = kontovorauswahl.isEmpty() ? QLatin1Char('0') : kontovorauswahl.at(0);
    if (modus == QLatin1Char('0')) return 0;
    if (modus != QLatin1Char('1')) return einträge - 1;
    const QString standard = kontovorauswahl.mid(1);
    int inaktiv = 0;
    // Slot i lands at entry i minus the inactive slots up to it, so slot 3 with slot 2 inactive
    // gives entry 2.
    for (int i = 1; i <= 100; ++i) {
        if (istInaktiv(kontenalle[i])) ++inaktiv;
        if (!konten[i].isEmpty() && konten[i] == standard) return i - inaktiv;
    }
    // No filled slot matches the text after the leading "1".
    return -1;
}

QStringList kontofilterEinträge(const std::array<QString, 101>& konten)
{
    QStringList einträge{alleKontenEintrag};
    for (int i = 1; i <= 100; ++i)
        if (!konten[i].isEmpty()) einträge << konten[i];
    einträge << mehrfachauswahlEintrag;
    return einträge;
}
