#include "entry/import_hooks.h"

#include "startup/main_window.h"

void sucheWiederholen(Form1& hauptfenster) { hauptfenster.tabellefüllen(); }
