#pragma once
// Form16 "Durchschnittliche Ausgaben": the fixed reference table of average
// household expenses. "Zurück" only hides it.

#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"

class Form16 : public platform::Form {
public:
    Form16();

    void Form_Load() override;

    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    platform::Label Label1{this};
    platform::PictureBox Picture1{this};
    platform::FlexGrid tabelle{&Picture1};
    platform::PictureBox Text1{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton4{this};
};
