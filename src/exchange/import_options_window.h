#pragma once
// Form28 "Import-Optionen": corrects the separator and the header line that the
// analysis found; "Neu laden" analyses the file again with them.

#include "platform/check_box.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

class Form28 : public platform::Form {
public:
    Form28();

    void Form_Activate() override;
    void Option1_MouseUp(int index);
    void Text2_Change();
    void Text2_KeyPress(int& keyAscii);
    void Text2_LostFocus();
    void VBUSoftButton1_Click(); // "Neu laden"
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Abbrechen"
    void VBUSoftButton7_Click(); // "Wenn der Import nicht funktioniert..."

    platform::Frame Frame1{this};
    platform::ControlArray<platform::OptionButton> Option1; // Semikolon, Tab, Komma, Andere:
    platform::TextBox Text1{&Frame1};
    platform::Frame Frame2{this};
    platform::Label Label1{&Frame2};
    platform::TextBox Text2{&Frame2};
    platform::CheckBox Check1{&Frame2};
    platform::SoftButton VBUSoftButton7{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton2{this};

private:
    void ganzWählenBeimKlick(platform::TextBox& box);
    // The settings "Neu laden" would take, checked against the file first.
    bool einstellungenPassen(const QString& trenner, qint32 kopfzeile, int ohnekopfzeile);

    // The box whose text was selected on focus and not yet typed into or clicked.
    platform::TextBox* m_fokusAuswahl = nullptr;
};

// Opens the options modally / closes them when they are open (the assistant's failure path).
void importoptionenZeigen();
void importoptionenSchließen();
