// Menu "&Optionen": the options window.
#include "main_window/main_window.h"
#include "startup/options_window.h"

void Form1::mnuoptionen_Click() { optionenZeigen(); }
