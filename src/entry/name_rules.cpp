/*
 * Pure rules for the name fields, working on a keyword array whose slot 0 is unused and whose
 * filled slots run from 1 up to the first empty slot. Prefix listing and completion feed the
 * keyword box, the check and the normalising decide what is learned, and the learning fills the
 * next free slot.
 */
#include "entry/name_rules.h"

#include "common/booking_file.h"
#include "common/windows1252.h"

#include <algorithm>

QStringList stichwörterMitPräfix(const Stichwortliste& liste, const QString& präfix)
{
    QStringList rest;
    // The walk stops at the first empty slot, so entries after a gap are not offered.
    for (int i = 1; i < int(liste.size()) && !liste[i].isEmpty(); ++i)
        if (liste[i].startsWith(präfix)) rest << liste[i].mid(präfix.size());
    return rest;
}

QString stichwortVervollständigen(const QStringList& einträge, const QString& getippt)
{
    QString text = getippt;
    const qsizetype l = getippt.size();
    if (l == 0) return text;
    for (const QString& eintrag : einträge)
        if (eintrag.left(text.size()) == text) text = eintrag;
    return text.left(stichwortLänge);
}

QString stichwortFehler(const QString& text)
{
    if (text.startsWith(QLatin1Char(' ')))
        return QStringLiteral("Ein Stichwort darf nicht mit einem Leerzeichen beginnen.");
    if (text.startsWith(QLatin1Char('\''))) return QStringLiteral("Ein Stichwort darf nicht mit einem ' beginnen.");
    if (text.startsWith(QLatin1Char('-'))) return QStringLiteral("Ein Stichwort darf nicht mit einem - beginnen.");
    return QString();
}

QString gespeichertesStichwort(const QString& text)
{
    decltype(Buchungssatz::stichwort) feld;
    feld = text;
    return feld.text();
}

Stichwortstand stichwortLernen(Stichwortliste& liste, const QString& eintrag)
{
    // Slots are compared only up to the first empty one, which then takes the entry; ListeVoll
    // means all 5000 were filled and none was equal.
    for (int i = 1; i < int(liste.size()); ++i) {
        if (liste[i] == eintrag) return Stichwortstand::Bekannt;
        if (liste[i].isEmpty()) {
            liste[i] = eintrag;
            return Stichwortstand::Neu;
        }
    }
    return Stichwortstand::ListeVoll;
}

QString standardkonto(const QString& tabkonto, int letzteskonto, const QString& kontovorauswahl)
{
    // The tab's account wins only when letzteskonto is exactly 1; for example, a preset of
    // "*Kasse" gives "Kasse".
    if (!tabkonto.isEmpty() && letzteskonto == 1) return tabkonto;
    return kontovorauswahl.mid(1);
}

std::optional<Buchungssatz> letzteBuchungDerKategorie(const QString& pfad, const QString& kategorie, qint16 art,
                                                      int höchstens)
{
    const QByteArray name = cp1252::encode(kategorie);
    std::optional<Buchungssatz> gefunden;
    // Returning false stops at the first match, the newest one, because the walk runs backwards.
    buchungsdatei::rückwärtsDurchlaufen(pfad, höchstens, [&](qint64, Satzansicht satz) {
        if (satz.art() != art || satz.kategorie() != QByteArrayView(name)) return true;
        gefunden.emplace();
        gefunden->ausBytes(satz.daten());
        return false;
    });
    return gefunden;
}

int kategorieklang(const QString& kategorie)
{
    if (kategorie == QLatin1String("Haustiere")) return 34;
    if (kategorie == QLatin1String("Taschengeld")) return 35;
    if (kategorie == QLatin1String("Schule") || kategorie == QLatin1String("Kindergarten")
        || kategorie == QLatin1String("Kita"))
        return 37;
    return 0;
}
