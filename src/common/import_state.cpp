/*
 * One function-static instance; resetting assigns a default-constructed Importzustand over it.
 */
#include "common/import_state.h"

Importzustand& importzustand()
{
    static Importzustand zustand;
    return zustand;
}

void importzustandZurücksetzen() { importzustand() = Importzustand(); }
