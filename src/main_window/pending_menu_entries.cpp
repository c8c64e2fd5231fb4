// Menu entries whose windows do not exist yet: they say so instead of doing
// nothing. Connected before the subsystems connect their own entries, so an
// entry whose window has come is served by it; remove its line here then.

#include "platform/services.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

void nochNichtVerfügbar()
{
    MsgBox(QStringLiteral("Diese Funktion ist noch nicht verfügbar."), vbInformation,
           QStringLiteral("Zelvora-Haushaltsbuch"));
}

} // namespace

void Form1::ausstehendeEinträgeVerbinden()
{
}
