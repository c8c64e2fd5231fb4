#pragma once
// form21 "Lotto-Marathon": the lottery played week by week, one week a timer
// tick, with the hits of each prize class and the run's totals. Nothing is stored.

#include "extras/lottery.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "platform/timer.h"

class form21 : public platform::Form {
public:
    form21();

    void Form_Load() override;
    void Form_Activate() override;

    void Timer1_Timer() { berechnung(); }
    void berechnung();
    void löschen();
    void Command1_Click();       // "Start" / "Pause" / "Fortsetzung"
    void Command2_Click();       // "Stopp"
    void command5_Click();       // "Löschen"
    void VBUSoftButton3_Click(); // "Zurück"
    void VBUSoftButton4_Click(); // "Hilfe"

    platform::PictureBox Picture1{this};
    platform::ComboBox Combo1{&Picture1, platform::ComboBox::DropdownList};
    platform::PictureBox Picture2{this};
    platform::CommandButton Command1{&Picture2};
    platform::CommandButton Command2{&Picture2};
    platform::CommandButton Command5{&Picture2};
    platform::PictureBox Picture5{this};
    platform::PictureBox Picture6{this};
    platform::ControlArray<platform::Label> Label10;
    platform::ControlArray<platform::PictureBox> Line1;
    platform::Label Label1{this};
    platform::PictureBox Text1{this};
    platform::SoftButton VBUSoftButton3{&Text1};
    platform::SoftButton VBUSoftButton4{&Text1};
    platform::Timer Timer1{this};

    lotto::Lauf lauf;
    int läuft = 0;
    // A run is under way, running or paused ("Pause" / "Fortsetzung"); not begun shows "Start".
    bool begonnen = false;
    QString startdatum;
    // Draws; tests put a scripted source here.
    Zufallsquelle zufall;

private:
    int tipps() const { return Combo1.ListIndex() + 1; }
    void ergebnisZeigen();
    void schlussklang();
};
