#pragma once
// What the entry panel needs of the import assistant and of the search, until
// those windows exist. Each hook is the one place to connect them later.

class Form1;

// The state the import assistant shares with the save handlers.
struct Importzustand {
    int importübernahme = 0; // 1 once rows are taken over one by one
    int importkonto = -1;    // list position of the last saved account, -1 none
    int importperson = -1;   // list position of the last saved person, -1 none
};
Importzustand& importzustand();

// Whether the import assistant is loaded (it does not exist yet: never).
bool importassistentGeladen();
// Fills the entry tab on display from the import row on display.
void importKarteiFüllen();
// Moves the import assistant to its next row and fills the entry tab with it.
void importNächsteZeile();
// Text colour of the assistant's ">>" button: green after a save, back to normal after the hand-off.
void importWeiterKnopfGrün();
void importWeiterKnopfNormal();

// Runs the search again with its last criteria and shows the hits in the main
// window's grid. Without the search window the period is shown again.
void sucheWiederholen(Form1& hauptfenster);
