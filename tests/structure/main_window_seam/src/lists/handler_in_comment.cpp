// A window that reaches into the main window's controls: the seam check refuses it.
#include "main_window/main_window.h"
// Form1::mnukonten_Click() is not defined here.
const char* const name = "Form1::mnukonten_Click";

int handler_in_comment() { Form1 form; form.Combo1 = 2; return form.zeilen(); }
