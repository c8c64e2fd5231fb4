#pragma once
// Sicherheitskopie::Form1 "Sicherheitskopie laden": the restore program's start
// window. It settles the data folder when it loads, restores the household
// book's start or exit snapshot, and opens the two other restore dialogs.

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"

namespace Sicherheitskopie {

class Form1 : public platform::Form {
public:
    Form1();

    void Form_Load() override;
    // The dialogs stay loaded while hidden; they go with the start window.
    void Form_Unload(int& cancel) override;

    void VBUSoftButton1_Click(); // start snapshot
    void VBUSoftButton2_Click(); // exit snapshot
    void VBUSoftButton3_Click(); // a manual backup: Form7
    void VBUSoftButton4_Click(); // "Beenden"
    void VBUSoftButton5_Click(); // "Hilfe"
    void VBUSoftButton6_Click(); // an earlier installation: Form8

    // Every restore writes into this folder (without trailing separator).
    QString datenpfad;

    platform::Frame Frame1{this};
    platform::Frame Frame2{this};
    platform::Frame Frame3{this};
    platform::Frame Frame4{this};
    platform::Frame Frame5{this};
    platform::CommandButton VBUSoftButton1{&Frame1};
    platform::CommandButton VBUSoftButton2{&Frame2};
    platform::CommandButton VBUSoftButton3{&Frame3};
    platform::CommandButton VBUSoftButton6{&Frame4};
    platform::CommandButton VBUSoftButton4{&Frame5};
    platform::CommandButton VBUSoftButton5{&Frame5};

private:
    void schnappschussLaden(const QString& ordner, const QString& unterordner);
};

} // namespace Sicherheitskopie
