// Stand-ins until the backup window arrives.
#include "startup/main_window.h"

void Form1::mnusicherheitskopie1_Click() {}
void Form1::mnusicherheitskopie2_Click() {}
