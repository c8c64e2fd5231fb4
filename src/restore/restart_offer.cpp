/*
 * Puts the restart question below the caller's first line and, on Yes, starts zlv8 from the
 * program folder.
 */
#include "restore/restart_offer.h"

#include "common/shared_procedures.h"
#include "platform/services.h"

namespace Sicherheitskopie {

bool neustartanbieten(const QString& titel, const QString& ersteZeile)
{
    using namespace platform;
    const QString frage = ersteZeile
        + QStringLiteral("\r\n\r\nSoll nun das Zelvora-Haushaltsbuch gestartet und das "
                         "Sicherheitskopie-Programm beendet werden?");
    if (MsgBox(frage, vbYesNo | vbQuestion, titel) != vbYes) return false;
    // The start's result is not checked, so every Yes returns true.
    services().shell->startProgram(programmordner() + QStringLiteral("/zlv8"));
    return true;
}

} // namespace Sicherheitskopie
