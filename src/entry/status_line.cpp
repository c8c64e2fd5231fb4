// The status line of an entry tab slides in from the right after a save.

#include "main_window/main_window.h"

void Form1::Timer5_Timer()
{
    const int tab = kartei.Tab();
    // On the overview the slide waits; it goes on with the tab opened next.
    if (tab < 1 || tab > 3) return;
    const int j = tab - 1;
    Text8[j].setLeft(Text8[j].Left() - 500);
    if (Picture12[j].Left() + 250 >= Text8[j].Left()) Timer5.setInterval(0);
}
