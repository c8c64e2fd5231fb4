/*
 * Converts between the account slots, numbered 1 to kontoHöchstzahl, and the sorted lines of the
 * account list, where the preselected account carries standardmarke. kontovorauswahl is a mode
 * character followed by the account name, and "0" when nothing is preselected. Lines keep their
 * mark while the list is edited and lose it when written back into slots.
 */
#include "lists/account_list.h"

#include "lists/list_file.h"
#include "lists/list_names.h"

bool hatStandardmarke(const QString& zeile) { return zeile.endsWith(standardmarke); }

QString ohneStandardmarke(const QString& zeile)
{
    return hatStandardmarke(zeile) ? zeile.left(zeile.size() - standardmarke.size()) : zeile;
}

QStringList kontozeilen(const Kontoslots& kontenalle, const QString& kontovorauswahl)
{
    // The first character is the mode, not part of the name.
    const QString standard = kontovorauswahl.mid(1);
    QStringList zeilen;
    for (int i = 1; i <= kontoHöchstzahl; ++i) {
        const QString& eintrag = kontenalle[i];
        if (ohneNachgestellteLeerzeichen(eintrag).isEmpty()) continue;
        zeilen.append(!standard.isEmpty() && eintrag == standard ? eintrag + standardmarke : eintrag);
    }
    textSortieren(zeilen);
    return zeilen;
}

Kontoslots kontenalleAusZeilen(const QStringList& zeilen)
{
    Kontoslots plätze;
    // Slot 0 keeps its default value, and lines beyond kontoHöchstzahl are dropped.
    for (int i = 0; i < zeilen.size() && i < kontoHöchstzahl; ++i) plätze[i + 1] = ohneStandardmarke(zeilen[i]);
    return plätze;
}

Kontoslots aktiveKonten(const Kontoslots& kontenalle)
{
    Kontoslots plätze;
    for (int i = 1; i <= kontoHöchstzahl; ++i)
        if (!istInaktiv(kontenalle[i])) plätze[i] = kontenalle[i];
    return plätze;
}

QString kontovorauswahlAusZeilen(const QStringList& zeilen, QChar modus)
{
    for (const QString& zeile : zeilen)
        if (hatStandardmarke(zeile)) return modus + ohneStandardmarke(zeile);
    return QStringLiteral("0");
}

bool kontonameVergeben(const QStringList& zeilen, const QString& name, int ausgenommen)
{
    for (int i = 0; i < zeilen.size(); ++i) {
        if (i == ausgenommen) continue;
        const QString zeile = ohneNachgestellteLeerzeichen(ohneStandardmarke(zeilen[i]));
        // An inactive line also blocks its reactivated name, so a new account cannot take the name
        // of one that is only inactive.
        if (zeile == name || (istInaktiv(zeile) && reaktivieren(zeile) == name)) return true;
    }
    return false;
}
