#pragma once
// The strip in the button-face colour that the extras' windows put behind their
// row of buttons.

namespace platform {
class PictureBox;
}

void knopfleisteFärben(platform::PictureBox& leiste);
