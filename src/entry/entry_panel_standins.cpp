// Stand-ins until the entry panel arrives: its layout and the save handlers.
#include "startup/main_window.h"

void Form1::kartei_Click(int) {}
void Form1::vbu10_Click() {}
void Form1::vbu15_Click() {}
void Form1::vbu20_Click() {}
