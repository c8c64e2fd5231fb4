#pragma once
// Form2 "Kategorien bearbeiten": the expense and income categories of the open
// book. Every change writes the tab's list file and refills the main window's
// category lists.

#include "lists/list_edit_flow.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"

class Form2 : public platform::Form {
public:
    Form2();

    void Form_Load() override;

    // Refills both lists and the main window's category lists from the shared lists.
    void tabellefüllen();
    // Shown modally on tab `spalte` (0 expenses, 1 incomes), filled anew from the shared lists.
    void zeigen(int spalte);

    void kartei_Click();
    void tab1_DblClick(int index);
    void tab1_RowColChange(int index);
    void VBUSoftButton1_Click(); // "Hinzufügen"
    void VBUSoftButton2_Click(); // "Entfernen"
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Ändern"
    void VBUSoftButton6_Click(); // inactive / active again

    platform::TabStrip kartei{this, 2};
    platform::ControlArray<platform::FlexGrid> tab1;
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};
    platform::SoftButton VBUSoftButton6{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton4{this};

private:
    platform::FlexGrid& liste() { return tab1[kartei.Tab()]; }
    // The rows of the current tab after a change: written, refilled, its entry selected.
    void übernehmen(const Listenänderung& änderung);
    void beschriftungSetzen(int index);
};
