// A window that reaches into the main window's controls: the seam check refuses it.
#include "lists/list_helpers.h"

int through_header() { Form1 form; form.Combo1 = 2; return form.zeilen(); }
