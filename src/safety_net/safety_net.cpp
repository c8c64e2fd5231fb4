#include "safety_net/safety_net.h"

#include "common/shared_state.h"
#include "platform/services.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/outside_change.h"
#include "safety_net/snapshot_guard.h"

// The entry points of the common library: the write, the copy step and the restore.
namespace sicherheitsnetz {

void vorDemSchreiben(const QString& pfad) { vorDemSchreibenPrüfen(pfad); }

void vorDemUmschalten(const QString& pfad, const std::optional<hinterlassen::Stand>& stand)
{
    schreibenVormerken(pfad, stand);
}

void vorDemUmschalten(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                      const char* alt, const char* neu)
{
    satzSchreibenVormerken(pfad, vorher, nummer, alt, neu);
}

void geschrieben(const QString& pfad, const std::optional<hinterlassen::Stand>& stand, const QByteArray& sätze,
                 const QList<hinterlassen::Satzwechsel>& wechsel)
{
    buchGespeichertMerken(pfad, stand, sätze, wechsel);
}

void geschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                 const char* neu)
{
    satzGespeichertMerken(pfad, vorher, nummer, alt, neu);
}

void leerAngelegt(const QString& pfad) { leerAngelegtMerken(pfad); }

bool kopieDarfGehen(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz,
                    QString* fehler)
{
    return kopienschutz::kopieDarfGehen(datenpfad, name, kopie, ersatz, platform::services().clock->now(), fehler);
}

bool vorDemLaden(const QString& datenpfad, const QString& name, const QString& kopie)
{
    return kopienschutz::zurückholenVerliertNichts(datenpfad, name, kopie, platform::services().clock->now());
}

void geladen(const QString& datenpfad, const QStringList& namen, const QStringList& eigene)
{
    for (const QString& pfad : eigene) hinterlassen::geschrieben(pfad);
    kopienschutz::freigeben(datenpfad, namen);
}

} // namespace sicherheitsnetz
