#pragma once
// The small modeless window "Zelvora-Tipp" in the top right corner of the screen.
// It stands over the main window; while a modal window is open, over that window,
// also when the hint was there first, so that it can be answered at once.

#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/soft_button.h"

class Form25 : public platform::Form {
public:
    Form25();

    void Form_Load() override;
    void VBUSoftButton1_Click();
    // Finds a new owner when a window opens or closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

    platform::Label Label1{this};
    platform::CheckBox Check1{this};
    platform::CheckBox Check2{this};
    platform::Frame Frame1{this};
    platform::SoftButton VBUSoftButton1{&Frame1};

private:
    void eignerPrüfen();
};

// Shows hint n; callers test `tippsanzeigen` and the hint's flag first.
void tippzeigen(int nummer);
