// Stand-in until the info window arrives.
#include "startup/main_window.h"

void Form1::mnuinfo_Click() {}
