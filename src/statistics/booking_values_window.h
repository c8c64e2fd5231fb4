#pragma once
// Form23 "Buchungswerte": the four values of one booking-value evaluation. The
// main window's menu handlers fill it and show it modally; it is unloaded when it
// closes.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "statistics/booking_values.h"

class Form23 : public platform::Form {
public:
    Form23();

    void Form_Load() override;
    // Headline, evaluation line and cells of an evaluation.
    void anzeigen(buchungswerte::Auswertung auswertung, const buchungswerte::Zählung& zählung);

    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    platform::Label Label1{this};
    platform::Label Label2{this};
    platform::ControlArray<platform::Label> Label3;
    platform::ControlArray<platform::Label> Label4;
    platform::PictureBox Text1{this};
    platform::SoftButton VBUSoftButton3{&Text1};
    platform::SoftButton VBUSoftButton4{&Text1};
};
