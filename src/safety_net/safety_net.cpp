/*
 * Thin entry points that read the current time from the platform clock and pass it to
 * kopienschutz, so the copy step and the restore judge and name kept folders by one shared clock.
 */
#include "safety_net/safety_net.h"

#include "platform/services.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/outside_change.h"
#include "safety_net/snapshot_guard.h"

// The entry points of the common library: the copy step and the restore (the write: write_gate.cpp).
namespace sicherheitsnetz {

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
    // Every loaded name loses its guard, but only the paths in eigene are noted as left by the
    // program; the others stay to be judged as changed from outside.
    kopienschutz::freigeben(datenpfad, namen);
}

} // namespace sicherheitsnetz
