/*
 * Turns a picture box into a bordered strip whose background is the palette's button colour.
 * Setting autoFillBackground makes that Window colour actually get painted.
 */
#include "extras/button_strip.h"

#include "platform/picture_box.h"

void knopfleisteFärben(platform::PictureBox& leiste)
{
    QPalette farben = leiste.palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    leiste.setPalette(farben);
    leiste.setAutoFillBackground(true);
    leiste.setBorderStyle(true);
}
