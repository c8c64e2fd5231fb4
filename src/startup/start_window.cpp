#include "startup/start_window.h"

#include "common/runtime_error.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/data_folder.h"

using namespace platform;

void Form19::Form_Load()
{
    if (!systemjahrBestätigt()) services().process->end(0);
    try {
        datenordnerEinrichten();
    } catch (const Laufzeitfehler& fehler) {
        MsgBox(fehler.meldung() + QStringLiteral("\r\n\r\nDas Programm wird beendet."), vbCritical,
               QStringLiteral("Zelvora-Haushaltsbuch"));
        services().process->end(1);
    }
    entladen(this);
}
