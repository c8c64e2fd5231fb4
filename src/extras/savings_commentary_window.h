#pragma once
// Form12 "Der Sparticker": the commentary on one month's expenses, typed line by
// line with a face beside each verdict. "Zurück" hides the window.

#include "extras/random_source.h"
#include "extras/savings_commentary.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "platform/timer.h"

class Form12 : public platform::Form {
public:
    Form12();

    void Form_Load() override;
    void Form_Activate() override;

    void berechnung();
    void Timer1_Timer();
    void vbu3_MouseUp(int button); // "<<"
    void VBU6_MouseUp(int button); // ">>"
    void VBUSoftButton1_Click();   // "Drucken"
    void VBUSoftButton3_Click();   // "Zurück"
    void VBUSoftButton4_Click();   // "Hilfe"

    platform::ControlArray<platform::Label> Label1; // lines 0-6
    platform::PictureBox Picture7{this};
    platform::SoftButton vbu3{&Picture7};
    platform::TextBox Text1{this};
    platform::PictureBox Picture6{this};
    platform::SoftButton VBU6{&Picture6};
    platform::ControlArray<platform::Label> Image1; // faces of lines 0 and 2-6
    platform::PictureBox Text2{this};
    platform::SoftButton VBUSoftButton3{&Text2};
    platform::SoftButton VBUSoftButton1{&Text2};
    platform::SoftButton VBUSoftButton4{&Text2};
    platform::Timer Timer1{this};

    std::array<QString, 7> kommentarzeilen;
    std::array<sparticker::Gesicht, 7> gesichter{};
    int zeilennummer = 0;
    int zeichenzahl = 0;
    // Typing delays and steps; tests put a scripted source here.
    Zufallsquelle zufall = zufallAusUhr();

private:
    void monatsschritt(int schritt, int button);
    void pfeiltaste(platform::SoftButton& knopf, int schritt, int& keyCode);
    void drucken();
};
