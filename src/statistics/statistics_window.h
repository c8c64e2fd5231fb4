#pragma once
// Form10: one window for the five statistics; its caption is its mode. The main
// window's menu configures it for a mode and shows it modally; it is unloaded
// when it closes, so every opening starts from the state built here.

#include "platform/chart.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "statistics/header_sort.h"
#include "statistics/statistics_computation.h"

class Form10 : public platform::Form {
public:
    Form10();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // Configures the window for a mode (caption, period, lists, visible controls).
    void einrichten(statistik::Modus modus);

    // Reads the controls, computes and rebuilds grid, chart and value line.
    void tabellefüllen();

    void Combo1_Click();
    void Combo2_Click();
    void Option1_Click();
    void Option2_Click();
    void vbu3_Click();
    void VBU6_Click();
    void vbu3_MouseDown(int button);
    void VBU6_MouseDown(int button);
    void tab1_MouseDown(int button, float y);
    void VBUSoftButton1_Click();
    void VBUSoftButton2_Click();
    void VBUSoftButton5_Click();
    void VBUSoftButton6_Click();

    platform::FlexGrid tab1{this};
    platform::PictureBox Picture2{this};
    platform::Chart dia{&Picture2};
    platform::TextBox Text1{this};
    platform::PictureBox Picture7{this};
    platform::SoftButton vbu3{&Picture7};
    platform::PictureBox Picture6{this};
    platform::SoftButton VBU6{&Picture6};
    platform::OptionButton Option1{this};
    platform::OptionButton Option2{this};
    platform::ControlArray<platform::Label> Label1;
    platform::ComboBox Combo1{this, platform::ComboBox::DropdownList};
    platform::ComboBox Combo2{this, platform::ComboBox::DropdownList};
    platform::PictureBox Picture3{this};
    platform::SoftButton VBUSoftButton2{&Picture3};
    platform::PictureBox Picture1{this};
    platform::Frame Frame1{&Picture1};
    platform::SoftButton VBUSoftButton5{&Frame1};
    platform::SoftButton VBUSoftButton1{&Frame1};
    platform::SoftButton VBUSoftButton6{&Frame1};
    platform::ControlArray<platform::Label> Label2;

    // 1 once the activation has finished; 0 while setting up and from the close request on.
    int bereit = 0;
    statistik::Sortierrichtungen sortierrichtung{};

    // Rows the last computation listed (the empty rows below them stay in place when sorting).
    int gelisteteZeilen() const { return m_gelistet; }

private:
    // The printout of the statistic on display (statistics_printout.cpp).
    void statistikDrucken(platform::Printer& drucker, statistik::Modus modus);
    std::optional<statistik::Modus> modus() const { return statistik::modusAusTitel(Caption()); }
    void navigationsdruck(platform::SoftButton& knopf, int schritt, int button);
    void navigationsklick(platform::SoftButton& knopf, int schritt);
    void navigationstaste(platform::SoftButton& knopf, int schritt, int& keyCode);
    void listeGewählt(platform::ComboBox& liste);
    void ergebnisSchreiben(const statistik::Ergebnis& e, statistik::Modus m);
    void ereignisseVerbinden();

    int m_gelistet = 0;
    bool m_einrichtung = false; // list selections made while setting up compute nothing
    bool m_kreisdiagramm = false; // the pie chart is shown instead of the table
};
