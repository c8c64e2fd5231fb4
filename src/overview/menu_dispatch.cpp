// The toolbar: each button does what its menu entry does.

#include "common/shared_procedures.h"
#include "main_window/main_window.h"

void Form1::VBUSoftButton1_Click(int index)
{
    switch (index) {
    case 0: mnusicherheitskopie1_Click(); break;
    case 1: mnuimport1_Click(); break;
    case 8: hilfe(4); break;
    case 10: programmBeenden(); break;
    default: break; // the windows behind the other buttons come with their subsystems
    }
}
