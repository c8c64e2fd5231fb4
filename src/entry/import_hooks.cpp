#include "entry/import_hooks.h"

#include "startup/main_window.h"

Importzustand& importzustand()
{
    static Importzustand zustand;
    return zustand;
}

bool importassistentGeladen() { return false; }

void importKarteiFüllen() {}

void importNächsteZeile() { importzustand().importübernahme = 1; }

void importWeiterKnopfGrün() {}

void importWeiterKnopfNormal() {}

void sucheWiederholen(Form1& hauptfenster) { hauptfenster.tabellefüllen(); }

// The hand-off after a save: the next import row comes 2 s later, once the
// save has cleared the panel.
void Form1::Timer7_Timer()
{
    importNächsteZeile();
    importWeiterKnopfNormal();
    Timer7.setInterval(0);
}
