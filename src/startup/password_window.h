#pragma once
// Form15: asks for the book's password at start, and sets or changes it from the menu.

#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"

class Form15 : public platform::Form {
public:
    Form15();

    void Form_Load() override;
    void Form_Activate() override;

    // The two uses: the start-up prompt and the menu.
    void fürStartVorbereiten();
    void fürMenüVorbereiten();

    void Check1_Click();
    void passok();
    void VBUSoftButton2_Click();
    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    // Set by "Abbrechen" during the start-up prompt; the book loader then ends the program.
    bool startAbgebrochen() const { return m_startAbgebrochen; }

    platform::Frame Frame1{this};
    platform::TextBox Text1{&Frame1};
    platform::Frame Frame2{this};
    platform::TextBox Text3{&Frame2};
    platform::CheckBox Check1{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton2{this};
    platform::SoftButton VBUSoftButton3{this};
    platform::SoftButton VBUSoftButton4{this};

private:
    void passwortTaste(platform::TextBox& feld, int& keyAscii);
    void neuEingeben(const QString& meldung);
    // Settings are not written during the start-up prompt: a wrong or cancelled
    // entry must leave the file (and its date of the last run) as it was.
    static bool darfSpeichern();

    bool m_startAbgebrochen = false;
};

enum class Startpasswort { Richtig, Falsch, Abgebrochen };

// The start-up prompt and its test; says so when the password is wrong.
Startpasswort startpasswortAbfragen();
