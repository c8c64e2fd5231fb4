// The main window's own files include its header.
#include "main_window/main_window.h"
