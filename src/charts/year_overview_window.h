#pragma once
// Form9 "Jahresübersicht": incomes, expenses and their difference month by month
// for one year. The main window shows it modally; "Zurück" only hides it, so its
// controls keep their state between openings.

#include "charts/overview_window.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

class Form9 : public Übersichtsfenster {
public:
    Form9();


    void Check4_Click();
    void List1_Scroll();
    void vbu3_Click();
    void VBU6_Click();
    void VBUSoftButton1_Click();

    platform::PictureBox Picture7{this};
    platform::SoftButton vbu3{&Picture7};
    platform::TextBox Text1{this};
    platform::PictureBox Picture6{this};
    platform::SoftButton VBU6{&Picture6};
    platform::PictureBox Picture1{this};
    platform::CheckBox Check4{&Picture1};
    platform::ListBox List1{this};
    platform::PictureBox Picture2{this};

protected:
    void berechnen(jahreswerte::Stichwortsammler* stichwörter) override;
    void eigenePlatzieren(int w, int h) override;
    void zeitraumZurücksetzen() override;
    int hilfethema() const override { return 56; }

private:
    void jahrSchritt(int schritt);
    void jahrTaste(platform::SoftButton& knopf, int schritt, int& keyCode);
    int jahr() const;
};
