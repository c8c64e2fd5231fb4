// Stand-in until the options dialog arrives.
#include "startup/main_window.h"

void Form1::mnuoptionen_Click() {}
