// The overview's own buttons and the connection of its handlers, added to the
// main window's overview tab when the window is built.

#include "main_window/main_window.h"
#include "platform/button_table.h"

#include <QAction>

using namespace platform;

void Form1::übersichtErgänzen()
{
    // Both lie right of the free-period boxes, hidden until the period asks for them.
    placeButtons({
        {VBUSoftButton5, "Übernehmen", 5040, 600, 1200, 315, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton7, "!", 4620, 600, 375, 315, [this] { VBUSoftButton7_Click(); }},
    });
    VBUSoftButton7.setForeColor(255);
    for (SoftButton* knopf : {&VBUSoftButton5, &VBUSoftButton7}) {
        knopf->setVisible(false);
        knopf->raise();
    }
    VBUSoftButton2.raise();
    vbu5.raise(); // over the period row's controls, under the help button
    Picture8.raise();
    tab2.setColAlignment(1, 7); // the panel's values stand right

    // The popup's shortcuts are only shown: the keys act through the grid's key handler.
    for (MenuItem* eintrag : {&mnubearbeiten, &mnulöschen1, &mnukopieren, &mnueinfügen, &mnualle})
        eintrag->action()->setShortcutContext(Qt::WidgetShortcut);

    Label3.Click = [this] { Label3_Click(); };
    Label4.Click = [this] { Label4_Click(); };
    Label10.Click = [this] { Label10_Click(); };
    Label12.Click = [this] { Label12_Click(); };
    VBU30.Click = [this] { VBU30_Click(); };

    vbu3.MouseDown = [this](int taste, int shift, float x, float y) { vbu3_MouseDown(taste, shift, x, y); };
    VBU6.MouseDown = [this](int taste, int shift, float x, float y) { VBU6_MouseDown(taste, shift, x, y); };
    VBUSoftButton10.Click = [this] { VBUSoftButton10_Click(); };
    for (int i = 0; i < 2; ++i) {
        TextBox& box = Text14[i];
        box.setContextMenuPolicy(Qt::NoContextMenu); // no paste that would break the "dd.mm.yy" form
        box.setAcceptDrops(false);
        box.Change = [this, i] { Text14_Change(i); };
        box.MouseUp = [this, i](int, int, float, float) { Text14_Click(i); };
        // Reached by Tab or from code, the box takes the overwrite cursor a click gives it.
        box.GotFocus = [this, i] { Text14_Click(i); };
        box.KeyDown = [this, i](int& taste, int shift) { Text14_KeyDown(i, taste, shift); };
        box.KeyPress = [this, i](int& zeichen) { Text14_KeyPress(i, zeichen); };
        box.KeyUp = [this, i](int& taste, int shift) { Text14_KeyUp(i, taste, shift); };
        box.LostFocus = [this, i] { Text14_LostFocus(i); };
    }

    VBUSoftButton2.Click = [this] { VBUSoftButton2_Click(); };
    mnukontostand1.Click = [this] { mnukontostand1_Click(); };
    Timer2.OnTimer = [this] { Timer2_Timer(); };
    Timer3.OnTimer = [this] { Timer3_Timer(); };
    Timer4.OnTimer = [this] { Timer4_Timer(); };

    tab1.Click = [this] { tab1_Click(); };
    tab1.DblClick = [this] { tab1_DblClick(); };
    tab1.KeyDown = [this](int& taste, int shift) { tab1_KeyDown(taste, shift); };
    tab1.KeyUp = [this](int& taste, int shift) { tab1_KeyUp(taste, shift); };
    tab1.KeyboardLost = [this] { tab1_KeyboardLost(); };
    tab1.MouseDown = [this](int taste, int shift, float x, float y) { tab1_MouseDown(taste, shift, x, y); };
    tab1.MouseUp = [this](int taste, int shift, float x, float y) { tab1_MouseUp(taste, shift, x, y); };
    tab1.UserResized = [this](int zeile, int spalte) { tab1_UserResized(zeile, spalte); };
    // The key-down handler counts before the grid moves the marks; this counts after.
    tab1.SelChange = [this] { dsanzahl1(); };
    mnukopieren.Click = [this] { mnukopieren_Click(); };
    mnualle.Click = [this] { mnualle_Click(); };
    mnueinfügen.Click = [this] { mnueinfügen_Click(); };
    radVerbinden();
}
