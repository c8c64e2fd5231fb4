#include "startup/splash_reading.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "startup/book_list.h"

#include <QFileInfo>

std::optional<Startlesefehler> startdatenLesen()
{
    auto& z = zustand();
    QString pfad = buchlistePfad();
    const auto dateiende = [&pfad] {
        return Startlesefehler{Laufzeitfehler::EinlesenHinterDateiende, pfad,
                               QStringLiteral("Einlesen hinter Dateiende.")};
    };
    try {
        // Only the first item: an empty list must show as the early end it is.
        const QString name = ItemReader::ausDatei(pfad).text();
        if (enthältVerbotenesZeichen(name))
            return Startlesefehler{Laufzeitfehler::DateiNichtGefunden, pfad,
                                   QStringLiteral("Unzulässiger Buchname: ") + name};
        z.buchname = name;
        // A settings file that is there but cannot be read (a pipe, a folder, a link) is reported as itself.
        const QFileInfo einstellungen(optionsdateiPfad());
        if (einstellungen.exists() || einstellungen.isSymLink()) {
            pfad = optionsdateiPfad();
            const Optionsbefund befund = optionsdateiBeurteilen(pfad, startzeilen);
            if (befund.fehler) return Startlesefehler{befund.fehler->nummer(), pfad, befund.fehler->meldung()};
        } else {
            pfad = optionsdateiAltPfad();
            if (!altoptionenEinlesen(pfad, 52)) return dateiende();
        }
    } catch (const Laufzeitfehler& f) {
        return Startlesefehler{f.nummer(), pfad, f.meldung()};
    }
    return std::nullopt;
}
