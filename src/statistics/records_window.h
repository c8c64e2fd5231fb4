#pragma once
// Form11: the records of the book in the mode its caller asks for.
// Every activation computes the three lines anew; "Zurück" only hides the window.

#include "platform/form.h"
#include "platform/label.h"
#include "platform/soft_button.h"
#include "statistics/records.h"

#include <optional>

class Form11 : public platform::Form {
public:
    Form11();

    // Shows the records of `modus` modally, titled with it.
    void zeigen(rekorde::Modus modus);

    void Form_Load() override;
    void Form_Activate() override;

    void VBUSoftButton1_Click();
    void VBUSoftButton2_Click();

    platform::Label Label1{this};
    platform::Label Label2{this};
    platform::Label Label3{this};
    platform::Label Label4{this};
    platform::SoftButton VBUSoftButton1{this};
    platform::SoftButton VBUSoftButton2{this};

private:
    std::optional<rekorde::Modus> modus;
};
