#pragma once
// Form19: the program's first window, never shown. It settles the data folder and
// hands over to the splash window.

#include "platform/form.h"

class Form19 : public platform::Form {
public:
    void Form_Load() override;
};
