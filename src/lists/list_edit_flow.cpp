/*
 * Runs the add, change, remove and toggle dialogues over a list's rows, driven by a Listenart that
 * supplies the texts, the name rules, the limit and the usage lookup. Each returns the rows as
 * they should be stored, with the entry to select, or nothing when the user cancels or a rule
 * refuses. Storing is left to the caller.
 */
#include "lists/list_edit_flow.h"

#include "platform/services.h"

using namespace platform;

bool listeVoll(const QStringList& zeilen, const Listenart& art)
{
    // A limit of 0 turns the check off; with höchstzahl 30, 30 rows are full and 29 are not.
    if (art.höchstzahl == 0 || zeilen.size() < art.höchstzahl) return false;
    MsgBox(art.voll);
    return true;
}

bool inaktivNichtÄndern(const QString& zeile, const Listenart& art)
{
    if (art.inaktivÄndern.isEmpty() || !istInaktiv(zeile)) return false;
    MsgBox(art.inaktivÄndern, vbExclamation, art.ändernTitel);
    return true;
}

bool entfernenBestätigt(const QString& name, listenscan::Nutzung nutzung, const Listenart& art)
{
    // With the example book loaded, any use (not only Verwendet) blocks removal, and that message
    // comes before the list's own.
    if (nutzung != listenscan::Nutzung::Frei && beispielbuchGeladen()) {
        melden(beispielbuchMeldung());
        return false;
    }
    if (nutzung == listenscan::Nutzung::Verwendet) {
        melden(art.verwendet);
        return false;
    }
    return MsgBox(art.löschfrage.arg(name), vbYesNo | vbQuestion) == vbYes;
}

std::optional<Listenänderung> eintragHinzufügen(const QStringList& zeilen, const Listenart& art)
{
    if (listeVoll(zeilen, art)) return std::nullopt;
    const QString name = nameErfragen(art.hinzufügenFrage, art.hinzufügenTitel, QString(),
                                      [&](const QString& n) { return nameprüfen(n, art.hinzufügenRegeln, zeilen); });
    if (name.isEmpty()) return std::nullopt;
    return Listenänderung{zeilen + QStringList{name}, name, QString(), name};
}

std::optional<Listenänderung> eintragÄndern(const Listenstand& stand, const Listenart& art)
{
    if (stand.zeile < 0) return std::nullopt;
    const QString alt = stand.zeilen[stand.zeile];
    if (inaktivNichtÄndern(alt, art)) return std::nullopt;
    // Without ändernGegenVorhandene no rows are passed, so only characters, the list's own names,
    // the leading blank and the length are checked.
    const QStringList vorhandene = art.ändernGegenVorhandene ? stand.zeilen : QStringList();
    const QString neu = nameErfragen(art.ändernFrage, art.ändernTitel, alt,
                                     [&](const QString& n) { return nameprüfen(n, art.ändernRegeln, vorhandene); });
    if (neu.isEmpty()) return std::nullopt;
    Listenänderung änderung{stand.zeilen, neu, alt, neu};
    änderung.zeilen[stand.zeile] = neu;
    return änderung;
}

std::optional<Listenänderung> eintragEntfernen(const Listenstand& stand, const Listenart& art)
{
    if (stand.zeile < 0) return std::nullopt;
    const QString& zeile = stand.zeilen[stand.zeile];
    const QString name = art.name ? art.name(zeile) : zeile;
    // nutzung is called without a null check, so every Listenart used for removal must set it.
    if (!entfernenBestätigt(name, art.nutzung(name), art)) return std::nullopt;
    Listenänderung änderung{stand.zeilen, QString(), name, QString()};
    änderung.zeilen.removeAt(stand.zeile);
    // Otherwise gewählt stays empty; it also stays empty after removing the only row.
    if (art.nachEntfernenLetzte && !änderung.zeilen.isEmpty()) änderung.gewählt = änderung.zeilen.last();
    return änderung;
}

std::optional<Listenänderung> eintragUmschalten(const Listenstand& stand)
{
    if (stand.zeile < 0) return std::nullopt;
    const QString alt = stand.zeilen[stand.zeile];
    // Toggles without a dialogue: an inactive row loses its marker and an active one gains it.
    const QString neu = istInaktiv(alt) ? reaktivieren(alt) : inaktivSetzen(alt);
    Listenänderung änderung{stand.zeilen, neu, alt, neu};
    änderung.zeilen[stand.zeile] = neu;
    return änderung;
}
