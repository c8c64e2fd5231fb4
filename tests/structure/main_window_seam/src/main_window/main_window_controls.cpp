// The main window's own files include its header.
#include "main_window/main_window.h"

#include "main_window/main_window_operations.h"

void hauptfenster::kontenlistenFüllen() { Form1().zeilen(); }
