#pragma once
// Form22 "Stichwörter bearbeiten": the keywords of the open book per category
// and for transfers. Every change writes the keyword file and refreshes the
// main window's keyword list.

#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"

class Form22 : public platform::Form {
public:
    Form22();

    void Form_Load() override;

    // Shown modally on tab `tab` (0 expense, 1 income, 2 transfer) with the
    // first category of each tab chosen; without categories it only says so.
    void zeigen(int tab);
    // Fills the category boxes; false (after the message) when a kind has none.
    bool combofüllen();
    // Fills the three keyword lists and the main window's keyword list.
    void tabellefüllen();

    void Combo1_Click(int index);
    void tab1_DblClick(int index);
    void VBUSoftButton1_Click(); // "Hinzufügen"
    void VBUSoftButton2_Click(); // "Entfernen"
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Ändern"
    void VBUSoftButton6_Click(); // "Gesamte Stichwort-Datei löschen"

    platform::TabStrip kartei{this, 3};
    platform::ControlArray<platform::Label> Label1, Label2;
    platform::ControlArray<platform::ComboBox> Combo1;
    platform::ControlArray<platform::FlexGrid> tab1;
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};
    platform::SoftButton VBUSoftButton6{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton4{this};

private:
    // The owner name of the current tab: its category, or "Transfer".
    QString eigner() const;
    qint16 art() const { return qint16(kartei.Tab() + 1); }
    // The file's entries after a rewrite become the shared list again.
    void neuEinlesen(const QStringList& einträge);
};
