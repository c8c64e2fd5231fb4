#pragma once
// Form13 "Sparzinsrechner": what a monthly deposit grows to at a yearly rate over
// some years, recomputed at every change. Built when first opened; the currency
// in Label1(1) is taken then and follows the options while it is loaded.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

class Form13 : public platform::Form {
public:
    Form13();

    void Form_Load() override;
    void Form_Activate() override;

    void berechnung1();
    // The currency caption after the amount box.
    void währungSetzen(const QString& währung);

    void Text1_Change();
    void Text1_GotFocus();
    void Text1_KeyPress(int& keyAscii);
    void Text2_Change() { berechnung1(); }
    void Text3_Change() { berechnung1(); }
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"
    void VScroll2_Change();
    void VScroll3_Change();

    platform::ControlArray<platform::Label> Label1;
    platform::TextBox Text1{this};
    platform::TextBox Text2{this};
    platform::ScrollBar VScroll2{Qt::Vertical, this};
    platform::TextBox Text3{this};
    platform::ScrollBar VScroll3{Qt::Vertical, this};
    platform::PictureBox Text4{this};
    platform::SoftButton VBUSoftButton3{&Text4};
    platform::SoftButton VBUSoftButton4{&Text4};
};
