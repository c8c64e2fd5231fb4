#pragma once
// Form20: the wealth course, month by month over two years (24 rows) or day by
// day over one month, for one account or all of them, on a chart strip twice as
// wide as its frame that the user pans.

#include "balances/wealth_course.h"
#include "platform/chart.h"
#include "platform/chart_scale.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "platform/timer.h"

#include <vector>

class Form20 : public platform::Form {
public:
    Form20();

    void Form_Load() override;
    void Form_Activate() override;

    // Sets the window up for the month course (help 91) or the day course (help 90).
    void monatsverlaufEinrichten(bool monatlich);

    void tageswerte();
    void diagramm();
    void diagramm1();

    void Combo2_Click();
    void Combo3_Click();
    void Text1_Change();
    void vbu3_MouseDown(int button);
    void VBU6_MouseDown(int button);
    void HScroll1_Change();
    void VBUSoftButton1_Click();
    void VBUSoftButton2_Click();
    void VBUSoftButton5_Click();
    void VBUSoftButton6_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();
    void VBUSoftButton7_Click();

    bool monatsmodus() const { return m_monatlich; }

    platform::PictureBox Picture1{this};
    platform::PictureBox Picture2{&Picture1};
    platform::Chart dia{&Picture2};
    // The chart's value axis, fixed at the frame's left while the strip pans.
    platform::ChartScale Skala{&Picture1};
    platform::ScrollBar HScroll1{Qt::Horizontal, &Picture1};
    platform::OptionButton Option1{&Picture1};
    platform::OptionButton Option2{&Picture1};
    platform::TextBox Text2{&Picture1};
    platform::ControlArray<platform::Label> Label2;
    platform::SoftButton vbu3{this};
    platform::TextBox Text1{this};
    platform::SoftButton VBU6{this};
    platform::ControlArray<platform::Label> Label1;
    platform::ComboBox Combo2{this, platform::ComboBox::DropdownCombo};
    platform::ComboBox Combo3{this, platform::ComboBox::DropdownCombo};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton5{this};
    platform::SoftButton VBUSoftButton6{this};
    platform::SoftButton VBUSoftButton2{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton7{this};
    platform::SoftButton VBUSoftButton4{this};
    platform::Timer Timer1{this};
    platform::Timer Timer2{this};

    int verlaufsjahr = 0;
    Tageswerte werte;
    std::vector<Betrag> diagrammwerte; // the values last plotted, by chart row from 0

private:
    void periodeSchritt(int richtung, int button);
    void zeigen(const std::vector<Betrag>& v, const QStringList& beschriftungen);
    int ersteStelleMitWerten();
    int gewählterMonat() const;
    int gewähltesJahr() const;
    bool m_monatlich = true; // the month course; the day course otherwise
    bool m_aktivierung = false; // the activation's own list changes compute nothing
};
