// A window that goes through the seam.
#include "main_window/main_window_operations.h"

void listeFüllen() { hauptfenster::kontenlistenFüllen(); }
