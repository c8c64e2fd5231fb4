// Stand-in for pasting copied bookings until the paste arrives.

#include "platform/services.h"
#include "main_window/main_window.h"

void Form1::mnueinfügen_Click() { platform::MsgBox(QStringLiteral("Diese Funktion ist noch nicht verfügbar.")); }
