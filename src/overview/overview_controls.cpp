// The overview's own buttons and the connection of its handlers, added to the
// main window's overview tab when the window is built.

#include "main_window/main_window.h"

using namespace platform;

void Form1::übersichtErgänzen()
{
    // Both lie right of the free-period boxes, hidden until the period asks for them.
    VBUSoftButton5.Move(5040, 600, 1200, 315);
    VBUSoftButton5.setCaption(QStringLiteral("Übernehmen"));
    VBUSoftButton5.setVisible(false);
    VBUSoftButton5.raise();
    VBUSoftButton7.Move(4620, 600, 375, 315);
    VBUSoftButton7.setCaption(QStringLiteral("!"));
    VBUSoftButton7.setForeColor(255);
    VBUSoftButton7.setVisible(false);
    VBUSoftButton7.raise();

    Label3.Click = [this] { Label3_Click(); };
    Label4.Click = [this] { Label4_Click(); };
    Label10.Click = [this] { Label10_Click(); };
    Label12.Click = [this] { Label12_Click(); };
    VBU30.Click = [this] { VBU30_Click(); };
}
