#include "startup/splash_reading.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "startup/book_list.h"

namespace {

const QString inaktivMarke = QStringLiteral("] - inaktiv -");

qint64 imBereich(ItemReader& r, qint64 min, qint64 max)
{
    const qint64 wert = r.zahl();
    if (wert < min || wert > max) throw Laufzeitfehler(6, QStringLiteral("Überlauf"));
    return wert;
}
int ganzzahl16(ItemReader& r) { return static_cast<int>(imBereich(r, -32768, 32767)); }

} // namespace

bool altoptionenEinlesen(const QString& pfad)
{
    auto& z = zustand();
    ItemReader r = ItemReader::ausDatei(pfad);
    r.textlängeBegrenzen(einstellungstextHöchstlänge);
    try {
        for (int i = 1; i <= 30; ++i) {
            z.kontenalle[i] = r.text();
            if (!z.kontenalle[i].contains(inaktivMarke)) z.konten[i] = z.kontenalle[i];
        }
        for (int i = 1; i <= 8; ++i) z.personen[i] = r.text();
        z.letzterlauf = static_cast<qint32>(imBereich(r, INT32_MIN, INT32_MAX));
        z.passwortmodus = ganzzahl16(r);
        z.passwort = r.text();
        z.währungsindex = ganzzahl16(r);
        z.währung = r.text();
        z.randlinks = ganzzahl16(r);
        z.randoben = ganzzahl16(r);
        z.exporttrennung = ganzzahl16(r);
        z.letztebuchungeinfügen = ganzzahl16(r);
        z.sounds = ganzzahl16(r);
        z.einkaufsschrift = ganzzahl16(r);
        for (int i = 1; i <= 3; ++i) z.zusatzfeldereinblenden[i] = ganzzahl16(r);
    } catch (const Laufzeitfehler& f) {
        if (f.nummer() == Laufzeitfehler::EinlesenHinterDateiende) return false;
        throw;
    }
    return true;
}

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
        if (!dateifehlt(optionsdateiPfad())) {
            pfad = optionsdateiPfad();
            if (!optionenEinlesen(pfad, 214)) return dateiende();
        } else {
            pfad = optionsdateiAltPfad();
            if (!altoptionenEinlesen(pfad)) return dateiende();
        }
    } catch (const Laufzeitfehler& f) {
        return Startlesefehler{f.nummer(), pfad, f.meldung()};
    }
    return std::nullopt;
}
