#pragma once
// Form19: the program's first window, never shown. It settles the data folder and
// hands over to the splash window.

#include "platform/form.h"

class Form19 : public platform::Form {
public:
    void Form_Load() override;
};

// What the program sets up before its first window, once a QApplication exists:
// German standard dialogs, the standard font, the services. The start runs
// through hidden windows and boxes, and a book switch unloads the main window
// for a moment: the program ends when its last window is unloaded, not when a
// window closes.
void programmEinrichten();
