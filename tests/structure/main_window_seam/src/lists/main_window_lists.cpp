// A file that defines a handler of the main window may include its header.
#include "main_window/main_window.h"

void Form1::mnukonten_Click() { Combo1 = 1; }
