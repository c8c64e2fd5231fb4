#include "safety_net/safety_net.h"

#include "common/shared_state.h"
#include "safety_net/damaged_book_check.h"
#include "safety_net/snapshots.h"

// The entry points of the start-up core: the start, the opening and the exit, which show boxes.
namespace sicherheitsnetz {

void beimStart()
{
    sichstart();
    wenigerBuchungenMelden();
}

void beimÖffnen() { buchungsdateiPrüfenVorDemLaden(); }

Ladebefund beimÖffnen(const QString& datenpfad, const QString& buchname)
{
    return buchungsdateiVorDemLaden(datenpfad, buchname);
}

void beimBeenden()
{
    sichende();
    buchungsdateiFürDenNächstenStartPrüfen();
    hinterlassen::laufBeendet(zustand().datenpfad);
}

} // namespace sicherheitsnetz
