#pragma once
// Form29 "Profil wählen": picks the import profile for the next import, or a
// new format; deletes profiles. The choice goes to `importzustand().profilname`
// ("" after "Abbrechen").

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"

#include <QStringList>

class Form29 : public platform::Form {
public:
    Form29();

    // Fills the list: the new-format entry, then the names; selects `vorauswahl` (0 = the new-format entry).
    void füllen(const QStringList& namen, int vorauswahl);

    void VBUSoftButton1_Click(); // "OK"
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton3_Click(); // "Löschen"
    void VBUSoftButton5_Click(); // "Abbrechen"

    static inline const QString neuesProfil = QStringLiteral("Neues Profil, da neues Format");

    platform::Label Label1{this};
    platform::ComboBox Combo1{this, platform::ComboBox::DropdownList};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};
};
