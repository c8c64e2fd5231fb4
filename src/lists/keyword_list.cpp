/*
 * Keeps the keyword list in two forms: the 5000 slots in memory, read up to the first empty one,
 * and the keyword file, which may hold more. Owner matching by longest prefix underlies both
 * listing a category's keywords and carrying entries across a category rename. The file functions
 * read the whole file and change exact matches. They then either write the file themselves or hand
 * the new content to a callback that replaces it together with the booking file.
 */
#include "lists/keyword_list.h"

#include "common/list_files.h"
#include "lists/list_file.h"
#include "lists/list_names.h"

#include <QFile>

QString stichwortEigner(const QString& eintrag, const QStringList& eigner)
{
    // Only a strictly longer name wins, so among names of equal length the first listed stays.
    // Example: with owners "Transfer", "Haus" and "Haushalt", the entry "HaushaltStrom" gives
    // "Haushalt" and "Miete" gives "".
    QString bester;
    for (const QString& name : eigner)
        if (!name.isEmpty() && name.size() > bester.size() && eintrag.startsWith(name)) bester = name;
    return bester;
}

QStringList stichwörterVon(const Stichwortslots& liste, const QString& eigner, const QStringList& alleEigner)
{
    QStringList stichwörter;
    // Without this check, an empty owner would match every entry that no name begins, since
    // stichwortEigner returns "" for those.
    if (eigner.isEmpty()) return stichwörter;
    for (int i = 1; i <= stichwortHöchstzahl && !liste[i].isEmpty(); ++i)
        if (stichwortEigner(liste[i], alleEigner) == eigner) stichwörter.append(liste[i].mid(eigner.size()));
    textSortieren(stichwörter);
    return stichwörter;
}

QStringList stichwortEignerAusKategorien(const std::array<std::array<QString, 2>, 81>& kategorienalle, int tab)
{
    QStringList eigner{QStringLiteral("Transfer")};
    for (int i = 1; i <= 80; ++i)
        for (int k = 0; k <= 1; ++k) {
            if (tab != 2 && k != tab) continue;
            const QString name = ohneNachgestellteLeerzeichen(klarname(kategorienalle[i][k]));
            // Names are taken without trailing blanks and each is listed once, so a name used in
            // both columns appears once on the transfer tab.
            if (!name.isEmpty() && !eigner.contains(name)) eigner.append(name);
        }
    return eigner;
}

QStringList stichworteinträge(const Stichwortslots& liste)
{
    QStringList einträge;
    for (int i = 1; i <= stichwortHöchstzahl && !liste[i].isEmpty(); ++i) einträge.append(liste[i]);
    return einträge;
}

void stichwortslotsSetzen(Stichwortslots& liste, const QStringList& einträge)
{
    // Entries past 5000 are dropped. Slots past the list are cleared, so no old entry is left
    // behind after the new ones.
    for (int i = 1; i <= stichwortHöchstzahl; ++i) liste[i] = i <= einträge.size() ? einträge[i - 1] : QString();
}

QStringList stichworteinträgeFürKategorienamen(const QStringList& einträge, const QString& alt, const QString& neu,
                                               const QStringList& eignerVorher, bool altBleibt)
{
    // Empty or identical names change nothing.
    if (alt.isEmpty() || neu.isEmpty() || alt == neu) return einträge;
    QStringList ergebnis, dazu;
    for (const QString& eintrag : einträge) {
        if (stichwortEigner(eintrag, eignerVorher) != alt) {
            ergebnis.append(eintrag);
            continue;
        }
        // Example: with alt "Haus" and neu "Wohnung", "HausMiete" becomes "WohnungMiete".
        // "HaushaltStrom" is left alone when "Haushalt" is among the owners.
        const QString umbenannt = neu + eintrag.mid(alt.size());
        if (!altBleibt) {
            ergebnis.append(umbenannt);
            continue;
        }
        ergebnis.append(eintrag);
        // With altBleibt, ["HausMiete"] becomes ["HausMiete", "WohnungMiete"]. The copy goes after
        // all kept entries and is added only once.
        if (!einträge.contains(umbenannt) && !dazu.contains(umbenannt)) dazu.append(umbenannt);
    }
    return ergebnis + dazu;
}

namespace {

QStringList dateieinträge(const QString& pfad)
{
    // A missing file reads as no entries.
    return QFile::exists(pfad) ? stichwortdateiAlleLesen(pfad) : QStringList();
}

} // namespace

QStringList stichworteinträgeUmbenennen(const QString& pfad, const QString& alt, const QString& neu)
{
    QStringList einträge = dateieinträge(pfad);
    for (QString& eintrag : einträge)
        if (eintrag == alt) eintrag = neu;
    listendateiSchreiben(pfad, einträge);
    return einträge;
}

QStringList stichworteinträgeEntfernen(const QString& pfad, const QString& eintrag)
{
    QStringList einträge = dateieinträge(pfad);
    einträge.removeAll(eintrag);
    listendateiSchreiben(pfad, einträge);
    return einträge;
}

QStringList stichworteintragÄndern(const QString& pfad, const QString& alt, const QString& neu,
                                   const std::function<void(const listenscan::Listendateien&)>& buchungenUmbenennen)
{
    QStringList einträge = dateieinträge(pfad);
    for (QString& eintrag : einträge)
        if (eintrag == alt) eintrag = neu;
    // The file is not written here. The callback gets its new content so that it is replaced in
    // the same step as the booking file, and if the callback throws, no list is returned.
    buchungenUmbenennen({{pfad, listendateiInhalt(einträge)}});
    return einträge;
}
