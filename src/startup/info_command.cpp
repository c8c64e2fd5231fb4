// Help menu "&Info": the splash window becomes the info box by its visible "OK".
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/splash_window.h"

void Form1::mnuinfo_Click()
{
    Form18& info = platform::fenster<Form18>();
    info.VBUSoftButton2.setVisible(true);
    info.Show(platform::vbModal);
}
