#pragma once
// Form31: shows the maker's club cash-book program, with links to its web pages.

#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"

class Form31 : public platform::Form {
public:
    Form31();

    void Form_Load() override;

    void Picture1_Click();
    void VBUSoftButton1_Click(); // "Mehr Bilder"
    void VBUSoftButton3_Click(); // "Mehr Infos"
    void VBUSoftButton4_Click(); // "Zurück"

    // The three pages it opens.
    static QString programmseite();
    static QString bilderseite();
    static QString infoseite();

    platform::Label Picture1{this};
    platform::Label Label1{this};
    platform::Label Label2{this};
    platform::PictureBox Text2{this};
    platform::SoftButton VBUSoftButton3{&Text2};
    platform::SoftButton VBUSoftButton1{&Text2};
    platform::SoftButton VBUSoftButton4{&Text2};
};
