// Connects the entry tabs' name fields and save buttons' neighbours to
// their handlers (the amount, date and recurrence controls are connected by
// eingabefelderVerbinden).

#include "main_window/main_window.h"

using namespace platform;

namespace {

// A name box lies over its list: a release of the left button clicks it.
void namensfeldVerbinden(Form1* f, TextBox& feld, int k, void (Form1::*click)(int), void (Form1::*gotFocus)(int),
                         void (Form1::*keyDown)(int, int&, int), void (Form1::*keyPress)(int, int&))
{
    // Captures by value ([=]), so f, k and the four member pointers are copied into each lambda
    // and stay valid after this helper returns. Other buttons do nothing here.
    feld.MouseUp = [=](int knopf, int, float, float) {
        if (knopf == vbLeftButton) (f->*click)(k);
    };
    // The member-function pointers let this one helper bind the Text9, Text5 and Text6 boxes to
    // their own handler sets.
    feld.GotFocus = [=] { (f->*gotFocus)(k); };
    feld.KeyDown = [=](int& taste, int umschalt) { (f->*keyDown)(k, taste, umschalt); };
    feld.KeyPress = [=](int& taste) { (f->*keyPress)(k, taste); };
}

} // namespace

// Binding is done in loops sized by how many copies each control has: three per entry tab, two
// category pairs (expense and income tabs only), and four account pairs. The single-copy controls
// come last.
void Form1::eingabepanelVerbinden()
{
    for (int k = 0; k < 3; ++k) {
        // The status line is frameless, centred, locked, unfocusable and hidden. buchungSpeichern
        // fills it, places it and then makes it visible.
        TextBox& status = Text8[k];
        status.setFrame(false);
        status.setAlignment(Qt::AlignCenter);
        status.setForeColor(0x676F0B);
        status.setWidth(11040);
        status.setLocked(true);
        status.setFocusPolicy(Qt::NoFocus);
        status.setVisible(false);

        // Sorted, so keywords added later are kept in order.
        stichwortcombo[k].setSorted(true);
        stichwortcombo[k].KeyPress = [this, k](int& taste) { stichwortcombo_KeyPress(k, taste); };
        stichwortcombo[k].KeyUp = [this, k](int& taste, int umschalt) { stichwortcombo_KeyUp(k, taste, umschalt); };
        stichwortcombo[k].LostFocus = [this, k] { stichwortcombo_LostFocus(k); };
        personcombo[k].Click = [this, k] { personcombo_Click(k); };
        personcombo[k].KeyDown = [this, k](int& taste, int umschalt) { personcombo_KeyDown(k, taste, umschalt); };
        namensfeldVerbinden(this, Text9[k], k, &Form1::Text9_Click, &Form1::Text9_GotFocus, &Form1::Text9_KeyDown,
                            &Form1::Text9_KeyPress);
        Label7[k].DblClick = [this, k] { Label7_DblClick(k); };
        Label14[k].DblClick = [this, k] { Label14_DblClick(k); };
        Label15[k].DblClick = [this, k] { Label15_DblClick(k); };
    }
    // kategoriecombo and Text5 exist only for tabs 0 and 1. The transfer tab enters a second
    // account instead of a category.
    for (int k = 0; k < 2; ++k) {
        kategoriecombo[k].Click = [this, k] { kategoriecombo_Click(k); };
        kategoriecombo[k].KeyDown = [this, k](int& taste, int umschalt) { kategoriecombo_KeyDown(k, taste, umschalt); };
        kategoriecombo[k].LostFocus = [this, k] { kategoriecombo_LostFocus(k); };
        Text5[k].Change = [this, k] { Text5_Change(k); };
        namensfeldVerbinden(this, Text5[k], k, &Form1::Text5_Click, &Form1::Text5_GotFocus, &Form1::Text5_KeyDown,
                            &Form1::Text5_KeyPress);
    }
    // Four account pairs: one each for tabs 0 and 1, plus indices 2 and 3 for the transfer tab's
    // two accounts, which is how eingabeLesen reads them.
    for (int k = 0; k < 4; ++k) {
        kontocombo[k].Click = [this, k] { kontocombo_Click(k); };
        kontocombo[k].GotFocus = [this, k] { kontocombo_GotFocus(k); };
        kontocombo[k].KeyDown = [this, k](int& taste, int umschalt) { kontocombo_KeyDown(k, taste, umschalt); };
        namensfeldVerbinden(this, Text6[k], k, &Form1::Text6_Click, &Form1::Text6_GotFocus, &Form1::Text6_KeyDown,
                            &Form1::Text6_KeyPress);
    }
    // Only the expense tab has a luxuscombo, so only index 0 is bound.
    luxuscombo[0].KeyDown = [this](int& taste, int umschalt) { luxuscombo_KeyDown(0, taste, umschalt); };
    // A mouse release reaches reiterGewählt only through kartei_MouseUp's height check. A choice
    // made by key or wheel reaches it through ChosenByUser.
    kartei.MouseUp = [this](int knopf, int umschalt, float x, float y) { kartei_MouseUp(knopf, umschalt, x, y); };
    kartei.ChosenByUser = [this] { reiterGewählt(); };
}
