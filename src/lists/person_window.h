#pragma once
// Form4 "Personennamen bearbeiten": the persons of the open book, stored in the
// settings file. Every change saves the settings and refills the main window's
// person lists.

#include "lists/list_edit_flow.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/soft_button.h"

class Form4 : public platform::Form {
public:
    Form4();

    void Form_Load() override;

    // Writes the rows into `personen` (the rest of the slots "") and saves the settings.
    void speichern();
    // Rebuilds the list and the main window's person lists from `personen`.
    void tabellefüllen();

    void tab1_DblClick();
    void VBUSoftButton1_Click(); // "Hinzufügen"
    void VBUSoftButton2_Click(); // "Entfernen"
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Ändern"

    platform::FlexGrid tab1{this};
    platform::Frame Frame2{this};
    platform::SoftButton VBUSoftButton1{&Frame2};
    platform::SoftButton VBUSoftButton5{&Frame2};
    platform::SoftButton VBUSoftButton2{&Frame2};
    platform::Frame Frame1{this};
    platform::SoftButton VBUSoftButton3{&Frame1};
    platform::SoftButton VBUSoftButton4{&Frame1};

private:
    // The rows after a change: saved, refilled, its entry selected.
    void übernehmen(const Listenänderung& änderung);
};
