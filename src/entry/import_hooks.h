#pragma once
// What the entry panel needs of the import assistant and of the search. The
// import functions are defined with the assistant (exchange/); the search hook
// stands in until the search window exists.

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
// window's grid. Without the search window the period is shown again.
void sucheWiederholen(Form1& hauptfenster);
