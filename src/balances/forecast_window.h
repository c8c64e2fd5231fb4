#pragma once
// Form32 "Vermögen - Prognose": each account's balance projected to a target
// month from its average monthly change, and the sum of the marked accounts.

#include "balances/marked_table.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

class Form32 : public platform::Form {
public:
    Form32();

    void Form_Load() override;
    void hochrechnen();
    void Text1_Change();
    void vbu3_MouseDown(int button);
    void VBU6_MouseDown(int button);
    void tab1_Click();
    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    platform::PictureBox Image1{this};
    platform::Label Label3{this};
    platform::SoftButton vbu3{this};
    platform::TextBox Text1{this};
    platform::SoftButton VBU6{this};
    platform::FlexGrid tab1{this};
    platform::Label Label1{this};
    platform::TextBox Text3{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton4{this};

    // The marks survive the window.
    static Markierung& markierung32();

private:
    void schritt(int monate);
};
