#pragma once
// Form30 "20-Jahresübersicht": incomes, expenses and their difference for twenty
// years, each summed over the same window of days. "Zurück" only hides it.

#include "charts/overview_window.h"
#include "platform/command_button.h"
#include "platform/list_box.h"

class Form30 : public Übersichtsfenster {
public:
    Form30();


    void Command1_Click(int index);
    void List1_Click();
    void List1_Scroll();
    void List2_Scroll();
    void VBUSoftButton1_Click();

    platform::ListBox List1{this};
    platform::ListBox List2{this};
    platform::PictureBox Picture1{this};
    platform::ControlArray<platform::CommandButton> Command1;

    // The year of chart row 1 in the last computation.
    int startjahr = 0;

protected:
    void berechnen(jahreswerte::Stichwortsammler* stichwörter) override;
    void eigenePlatzieren(int w, int h) override;
    void zeitraumZurücksetzen() override;
    int hilfethema() const override { return 161; }

private:
    void tageslisteScrollen();

    bool m_vorwahl = false;
};
