#pragma once
// The small modeless window "Zelvora-Tipp" in the top right corner of the screen.

#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/soft_button.h"

class Form25 : public platform::Form {
public:
    Form25();

    void Form_Load() override;
    void VBUSoftButton1_Click();

    platform::Label Label1{this};
    platform::CheckBox Check1{this};
    platform::CheckBox Check2{this};
    platform::Frame Frame1{this};
    platform::SoftButton VBUSoftButton1{&Frame1};
};

// Shows hint n; callers test `tippsanzeigen` and the hint's flag first.
void tippzeigen(int nummer);
