#pragma once
// Sicherheitskopie::Form7 "Sicherheitskopie": restores a manual backup from a
// folder the user picks, preselecting the folder named in `sich.dat`.

#include "restore/folder_choice_window.h"

namespace Sicherheitskopie {

class Form7 : public Ordnerwahlfenster {
public:
    Form7();

    void Form_Load() override;
    void Form_Activate() override;
    void VBUSoftButton1_Click(); // "Laden"
};

} // namespace Sicherheitskopie
