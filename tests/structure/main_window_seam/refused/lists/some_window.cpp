// A window that reaches into the main window's controls: the seam check refuses it.
#include "main_window/main_window.h"

void listeFüllen() { platform::fenster<Form1>().Combo1.Clear(); }
