#pragma once
// What the entry panel needs of the import assistant and of the search; both
// are defined in exchange/.

#include "common/import_state.h"

class Form1;

// Whether the import assistant is loaded.
bool importassistentGeladen();
// Fills the entry tab on display from the import row on display.
void importKarteiFüllen();
// Text colour of the assistant's ">>" button: green after a save, back to normal after the hand-off.
void importWeiterKnopfGrün();
void importWeiterKnopfNormal();

// Runs the search again with its last criteria and shows the hits in the main
// window's grid.
void sucheWiederholen(Form1& hauptfenster);
