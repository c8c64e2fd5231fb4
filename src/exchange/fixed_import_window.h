#pragma once
// Form14 "Import": reads bookings of the fixed eleven-field format into the open
// book or into a new one. Hidden after use; its separator choice stays.

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/soft_button.h"

#include <QString>

class Form14 : public platform::Form {
public:
    Form14();

    void vbu1_Click(); // "Öffnen"
    void vbu2_Click(); // "Abbrechen"
    void vbu3_Click(); // "Hilfe"
    // Reads the chosen file and stores its good records in `zielbuch`.
    void laden(const QString& datei);

    QString zielbuch;

    platform::Label Label1_0{this};
    platform::Label Label1_1{this};
    platform::Frame Frame1{this};
    platform::OptionButton Option1{&Frame1}; // Tab
    platform::OptionButton Option2{&Frame1}; // Komma
    platform::OptionButton Option3{&Frame1}; // Semikolon
    platform::SoftButton vbu1{this};
    platform::SoftButton vbu2{this};
    platform::SoftButton vbu3{this};
};
