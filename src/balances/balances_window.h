#pragma once
// Form26 "Kontostände": the balance of every account at the end of a chosen
// day, the sum of the accounts marked in yellow, and their printout.

#include "balances/marked_table.h"
#include "platform/calendar.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

#include <QDate>

class Form26 : public platform::Form {
public:
    Form26();

    void Form_Load() override;
    void Form_Activate() override;
    void Calendar1_DateChange(int index);
    void VBUSoftButton6_Click(int index);
    void berechnen();
    void tab1_Click();
    void VBUSoftButton1_Click();
    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    platform::PictureBox Picture1{this};
    platform::ControlArray<platform::Calendar> Calendar1;
    platform::ControlArray<platform::TextBox> Text2;
    platform::ControlArray<platform::SoftButton> VBUSoftButton6;
    platform::FlexGrid tab1{this};
    platform::TextBox Text1{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton4{this};

    int aktivierungsphase = 0;

    // The chosen day and the marks survive the window.
    struct Zustand {
        QDate stichtag;
        Markierung markierung;
    };
    static Zustand& zustand26();
};
