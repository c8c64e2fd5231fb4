#pragma once
// Form7 "Sicherheitskopie": the manual backup of the data files into a folder the
// user picks. Loaded for each use and unloaded after a backup or "Abbrechen".

#include "platform/folder_field.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"

class Form7 : public platform::Form {
public:
    Form7();

    void Form_Load() override;
    void Form_Activate() override;

    void VBUSoftButton1_Click(); // "Speichern"
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Abbrechen"
    void chooseFolderButton_Click();

    platform::Label Label1{this};
    platform::FolderField folderBox{this};
    platform::SoftButton chooseFolderButton{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};

private:
    void sichern();
};
