#pragma once
// Form8 "Suche / Filter": one criterion, optionally a year or month; the hits
// replace the period overview in the main window's grid. Hidden after use, so
// its controls keep the last search for the reruns after a save.

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

class Form8 : public platform::Form {
public:
    Form8();

    void Form_Load() override;
    void Form_Activate() override;
    void Check1_Click();
    void vbu3_Click(); // "<<"
    void VBU6_Click(); // ">>"
    void VBUSucheButton_Click();
    void VBUSoftButton5_Click(); // "Abbrechen"
    void VBUSoftButton2_Click(); // "Hilfe"

    // The search menu's criteria: each shows the one input its criterion needs
    // under the heading `überschrift`, filled, then the dialog modally.
    // A name of `namen` (sorted, each once); with none the box `nichtsDa` instead.
    void namenAnbieten(const QString& überschrift, const QStringList& namen, const QString& nichtsDa);
    // One of fixed entries (booking kind, luxury class), the first chosen.
    void einträgeAnbieten(const QString& überschrift, const QStringList& einträge);
    // A text to look for, empty.
    void suchtextAnbieten(const QString& überschrift);
    // "Über", "Unter" or "Genau" an amount, starting at `nullbetrag`.
    void betragAnbieten(const QString& überschrift, const QString& nullbetrag);

    platform::Label Label1{this};
    platform::TextBox Text2{this};
    platform::ComboBox Combo2{this, platform::ComboBox::DropdownList};
    platform::ComboBox Combo3{this, platform::ComboBox::DropdownList};
    platform::ComboBox Combo1{this, platform::ComboBox::DropdownList};
    platform::TextBox Text3{this};
    platform::CheckBox Check1{this};
    platform::SoftButton vbu3{this};
    platform::TextBox Text1{this};
    platform::SoftButton VBU6{this};
    platform::ComboBox Combo4{this, platform::ComboBox::DropdownCombo};
    platform::SoftButton VBUSucheButton{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};

private:
    // Shows exactly one input of the criterion (the others hidden).
    enum class Eingabe { Text2, Combo2, Combo3, Betrag };
    void eingabeZeigen(const QString& überschrift, Eingabe eingabe);

    // The criterion offered last: its heading names the test the search applies.
    QString m_überschrift;
    Eingabe m_eingabe = Eingabe::Text2;
};
