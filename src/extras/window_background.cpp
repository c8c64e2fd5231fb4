/*
 * Fills a widget's window background with a diagonal gradient from its top left to its bottom
 * right corner, with colors chosen by the kind. The gradient is sized from the widget's current
 * width and height, so Form13 calls it after setUpFixed has given the window its size.
 */
#include "extras/window_background.h"

#include <QLinearGradient>
#include <QPalette>

void hintergrundMalen(QWidget& fenster, Hintergrund art)
{
    QLinearGradient verlauf(0, 0, fenster.width(), fenster.height());
    switch (art) {
    case Hintergrund::Nacht:
        verlauf.setColorAt(0, QColor(20, 40, 90));
        verlauf.setColorAt(1, QColor(0, 0, 0));
        break;
    case Hintergrund::Papier:
        verlauf.setColorAt(0, QColor(255, 252, 235));
        verlauf.setColorAt(1, QColor(225, 235, 250));
        break;
    case Hintergrund::Grau:
        verlauf.setColorAt(0, QColor(214, 214, 214));
        verlauf.setColorAt(1, QColor(180, 180, 180));
        break;
    }
    QPalette farben = fenster.palette();
    farben.setBrush(QPalette::Window, QBrush(verlauf));
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
}
