// Help menu "&Info": the splash window shown as the info box.
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/splash_window.h"

void Form1::mnuinfo_Click() { platform::fenster<Form18>().alsInfoZeigen(); }
