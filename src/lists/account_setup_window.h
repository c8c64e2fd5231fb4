#pragma once
// Form24 "Konto einrichten": name, start date and opening balance of a new
// account or of the account being changed, opened by the account editor Form3,
// which is handed the account once its entries are sound.

#include "common/date_box.h"
#include "lists/booking_name_scans.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

#include <QString>
#include <QStringList>
#include <functional>

class Form24 : public platform::Form {
public:
    Form24();

    // What "Speichern" hands a sound account to; the window closes when it returns.
    using Übernahme = std::function<void(const QString& name, const listenscan::Anfangsbestand& bestand)>;
    // Shown modally for a new account, or for account `altname` in row `zeile` of
    // `konten` with its last opening balance; a name another row holds is refused.
    void neuZeigen(const QStringList& konten, Übernahme übernehmen);
    void ändernZeigen(const QString& altname, const QStringList& konten, int zeile, Übernahme übernehmen);

    void Form_Load() override;
    void Form_Activate() override;

    void Command1_Click();
    void Option1_Click();
    void Option1_MouseDown();
    void Option2_Click();
    void Option2_MouseDown();
    void Text1_GotFocus();
    void Text1_KeyPress(int& keyAscii);
    void Text2_Change();
    void Text2_GotFocus();
    void Text2_KeyPress(int& keyAscii);
    void Text3_Click();
    void Text3_GotFocus();
    void Text3_KeyDown(int& keyCode, int shift);
    void Text3_KeyPress(int& keyAscii);
    void Text3_KeyUp(int& keyCode, int shift);
    void Text3_LostFocus();
    void VBUSoftButton1_Click(); // "Speichern"
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Abbrechen"

    platform::Label Label3{this};
    platform::Label Label1{this};
    platform::TextBox Text1{this};
    platform::Label Label6{this};
    platform::Label Label5{this};
    platform::TextBox Text3{this};
    platform::Label Label2{this};
    platform::Label Label4{this};
    platform::OptionButton Option1{this};
    platform::OptionButton Option2{this};
    platform::TextBox Text2{this};
    platform::SoftButton Command1{this};
    platform::Frame Frame1{this};
    platform::SoftButton VBUSoftButton1{&Frame1};
    platform::SoftButton VBUSoftButton5{&Frame1};
    platform::SoftButton VBUSoftButton2{&Frame1};

private:
    // The editor's rows, the row being changed (-1: a new account) and who takes the result.
    QStringList konten;
    int geändert = -1;
    Übernahme übernehmen;
    // Where the digit just typed into the date box went, until the caret moves another way.
    Datumsfeldtasten m_datumstasten;
    // The date box as a date; shows the warning and puts today in when it is none.
    bool datumPrüfen();
};
