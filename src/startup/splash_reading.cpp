#include "startup/splash_reading.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"

#include <QFileInfo>

namespace {

// The start book, or the first listed book that can be opened in its place.
std::optional<Startbuchersatz> startbuchPrüfen(const QString& datenpfad, const QString& name,
                                               const QStringList& gelistete)
{
    const auto fremd = fremdeDateiBeimÖffnen(datenpfad, name, gelistete);
    if (!fremd) return std::nullopt;
    Startbuchersatz ersatz{name, *fremd, {}};
    for (const QString& buch : gelistete) {
        if (buch == name || enthältVerbotenesZeichen(buch)) continue;
        if (!fremdeDateiBeimÖffnen(datenpfad, buch, gelistete)) {
            ersatz.ersatz = buch;
            break;
        }
    }
    return ersatz;
}

} // namespace

Startdaten startdatenLesen()
{
    auto& z = zustand();
    Startdaten daten;
    QString pfad = buchlistePfad();
    try {
        const QByteArray inhalt = buchlistenInhaltLesen(pfad);
        // Only the first item: an empty list must show as the early end it is.
        QString name = ItemReader(inhalt).text();
        if (enthältVerbotenesZeichen(name)) {
            daten.fehler = Startlesefehler{Laufzeitfehler::DateiNichtGefunden, pfad,
                                           QStringLiteral("Unzulässiger Buchname: ") + name};
            return daten;
        }
        daten.ersatz = startbuchPrüfen(z.datenpfad, name, buchlisteAusInhalt(inhalt).bücher);
        if (daten.ersatz) name = daten.ersatz->ersatz;
        z.buchname = name;
        if (name.isEmpty()) return daten;
        // A settings file that is there but cannot be read (a pipe, a folder, a link) is reported as itself.
        const QFileInfo einstellungen(optionsdateiPfad());
        if (einstellungen.exists() || einstellungen.isSymLink()) {
            pfad = optionsdateiPfad();
            const Optionsbefund befund = optionsdateiBeurteilen(pfad, startzeilen);
            if (befund.fehler) daten.fehler = Startlesefehler{befund.fehler->nummer(), pfad, befund.fehler->meldung()};
        } else {
            pfad = optionsdateiAltPfad();
            if (!altoptionenEinlesen(pfad, 52))
                daten.fehler = Startlesefehler{Laufzeitfehler::EinlesenHinterDateiende, pfad,
                                               QStringLiteral("Einlesen hinter Dateiende.")};
        }
    } catch (const Laufzeitfehler& f) {
        daten.fehler = Startlesefehler{f.nummer(), pfad, f.meldung()};
    }
    return daten;
}

void startbuchNachDerBuchliste(const QString& pfad, const QString& bisher)
{
    try {
        Buchliste liste = buchlisteLesen(pfad);
        if (!liste.aktuell.isEmpty() || liste.bücher.isEmpty()) return;
        liste.aktuell = liste.bücher.contains(bisher) ? bisher : liste.bücher.first();
        buchlisteSchreiben(pfad, liste);
    } catch (const Laufzeitfehler&) {
        // The next reading of the start data tells what is wrong with the list.
    }
}
