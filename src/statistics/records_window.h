#pragma once
// Form11: the records of the book, the mode named by the caption its caller sets.
// Every activation computes the three lines anew; "Zurück" only hides the window.

#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"

class Form11 : public platform::Form {
public:
    Form11();

    void Form_Load() override;
    void Form_Activate() override;

    void VBUSoftButton1_Click();
    void VBUSoftButton2_Click();

    platform::Label Label1{this};
    platform::Label Label2{this};
    platform::Label Label3{this};
    platform::Label Label4{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton2{this};
};
