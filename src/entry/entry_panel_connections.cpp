// Connects the entry tabs' name fields and save buttons' neighbours to
// their handlers (the amount, date and recurrence controls are connected by
// eingabefelderVerbinden).

#include "main_window/main_window.h"

using namespace platform;

void Form1::eingabepanelVerbinden()
{
    for (int k = 0; k < 3; ++k) {
        TextBox& status = Text8[k];
        status.setFrame(false);
        status.setAlignment(Qt::AlignCenter);
        status.setForeColor(0x676F0B);
        status.setWidth(11040);
        status.setLocked(true);
        status.setFocusPolicy(Qt::NoFocus);
        status.setVisible(false);

        stichwortcombo[k].setSorted(true);
        stichwortcombo[k].KeyPress = [this, k](int& taste) { stichwortcombo_KeyPress(k, taste); };
        stichwortcombo[k].KeyUp = [this, k](int& taste, int umschalt) { stichwortcombo_KeyUp(k, taste, umschalt); };
        stichwortcombo[k].LostFocus = [this, k] { stichwortcombo_LostFocus(k); };
        personcombo[k].Click = [this, k] { personcombo_Click(k); };
        personcombo[k].KeyDown = [this, k](int& taste, int umschalt) { personcombo_KeyDown(k, taste, umschalt); };
        Text9[k].MouseUp = [this, k](int knopf, int, float, float) {
            if (knopf == vbLeftButton) Text9_Click(k);
        };
        Text9[k].GotFocus = [this, k] { Text9_GotFocus(k); };
        Text9[k].KeyDown = [this, k](int& taste, int umschalt) { Text9_KeyDown(k, taste, umschalt); };
        Text9[k].KeyPress = [this, k](int& taste) { Text9_KeyPress(k, taste); };
        Label7[k].DblClick = [this, k] { Label7_DblClick(k); };
        Label14[k].DblClick = [this, k] { Label14_DblClick(k); };
        Label15[k].DblClick = [this, k] { Label15_DblClick(k); };
    }
    for (int k = 0; k < 2; ++k) {
        kategoriecombo[k].Click = [this, k] { kategoriecombo_Click(k); };
        kategoriecombo[k].KeyDown = [this, k](int& taste, int umschalt) { kategoriecombo_KeyDown(k, taste, umschalt); };
        kategoriecombo[k].LostFocus = [this, k] { kategoriecombo_LostFocus(k); };
        Text5[k].Change = [this, k] { Text5_Change(k); };
        Text5[k].MouseUp = [this, k](int knopf, int, float, float) {
            if (knopf == vbLeftButton) Text5_Click(k);
        };
        Text5[k].GotFocus = [this, k] { Text5_GotFocus(k); };
        Text5[k].KeyDown = [this, k](int& taste, int umschalt) { Text5_KeyDown(k, taste, umschalt); };
        Text5[k].KeyPress = [this, k](int& taste) { Text5_KeyPress(k, taste); };
    }
    for (int k = 0; k < 4; ++k) {
        kontocombo[k].Click = [this, k] { kontocombo_Click(k); };
        kontocombo[k].GotFocus = [this, k] { kontocombo_GotFocus(k); };
        kontocombo[k].KeyDown = [this, k](int& taste, int umschalt) { kontocombo_KeyDown(k, taste, umschalt); };
        Text6[k].MouseUp = [this, k](int knopf, int, float, float) {
            if (knopf == vbLeftButton) Text6_Click(k);
        };
        Text6[k].GotFocus = [this, k] { Text6_GotFocus(k); };
        Text6[k].KeyDown = [this, k](int& taste, int umschalt) { Text6_KeyDown(k, taste, umschalt); };
        Text6[k].KeyPress = [this, k](int& taste) { Text6_KeyPress(k, taste); };
    }
    luxuscombo[0].KeyDown = [this](int& taste, int umschalt) { luxuscombo_KeyDown(0, taste, umschalt); };
    kartei.MouseUp = [this](int knopf, int umschalt, float x, float y) { kartei_MouseUp(knopf, umschalt, x, y); };
}
