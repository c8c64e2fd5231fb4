#pragma once
// Sicherheitskopie::Form8 "Laden von Anwendungsdaten einer Vorversion": copies
// the data folder of an earlier installation (another subfolder of the user's
// application-data folder) into the current data folder.

#include "platform/label.h"
#include "restore/folder_choice_window.h"

namespace Sicherheitskopie {

class Form8 : public Ordnerwahlfenster {
public:
    Form8();

    void Form_Load() override;
    void Form_Activate() override;
    void VBUSoftButton1_Click(); // "Laden"

    platform::Label Label2{this};
};

} // namespace Sicherheitskopie
