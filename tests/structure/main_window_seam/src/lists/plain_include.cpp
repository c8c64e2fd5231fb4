// A window that reaches into the main window's controls: the seam check refuses it.
#include "main_window/main_window.h"

int plain_include() { Form1 form; form.Combo1 = 2; return form.zeilen(); }
