/*
 * Repeats the search by having the main window refill its grid.
 */
#include "entry/import_hooks.h"

#include "main_window/main_window.h"

void sucheWiederholen(Form1& hauptfenster) { hauptfenster.tabellefüllen(); }
