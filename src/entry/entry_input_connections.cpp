// Connects the entry tabs' amount, date and recurrence controls to their
// handlers and gives them the input properties those handlers expect.

#include "entry/recurrence_input.h"
#include "platform/vb_control.h"
#include "main_window/main_window.h"

#include <QTextCharFormat>

using namespace platform;

namespace {

// The one face name shared by the amount and date boxes and, through kalenderSchrift, by the
// calendars.
const QString systemschrift = QStringLiteral("MS Sans Serif");

// Gives a calendar the shared face at 8.25 points, and a format for its header text whose only
// change is bold weight.
void kalenderSchrift(Calendar& kalender)
{
    kalender.setFontName(systemschrift);
    kalender.setFontSize(8.25);
    QTextCharFormat tagesnamen;
    tagesnamen.setFontWeight(QFont::Bold);
    kalender.setHeaderTextFormat(tagesnamen);
}

} // namespace

// For each entry tab k from 0 to 2, sets up that tab's amount box, calendar, date box, recurrence
// controls and caption, and binds their events to the Form1 handlers for the same k.
void Form1::eingabefelderVerbinden()
{
    // One text colour and one background colour per tab, chosen by k. Both arrays must keep three
    // entries to match the loop.
    static const int datumTextfarbe[3] = {0x1601D6, 0x075A10, 0x004442};
    static const int datumGrundfarbe[3] = {0xFDFDFF, 0xFEFEFC, 0xFBFFFF};

    for (int k = 0; k < 3; ++k) {
        TextBox& betrag = Text3[k];
        // The limit of 13 counts the two dots and the comma: 8 + 2 digits + 3 separators = 13.
        betrag.setMaxLength(13); // at most 99.999.999,99
        betrag.setFontName(systemschrift);
        betrag.setFontSize(9.75);
        betrag.setBackColor(0xFFFFFF);
        // Each lambda captures k by value, so every control passes its own tab's index to the
        // handler shared by all three tabs.
        betrag.Change = [this, k] { Text3_Change(k); };
        betrag.GotFocus = [this, k] { Text3_GotFocus(k); };
        // The key code reaches the handler by reference, so the handler can write a different code
        // back.
        betrag.KeyPress = [this, k](int& taste) { Text3_KeyPress(k, taste); };
        betrag.KeyUp = [this, k](int& taste, int umschalt) { Text3_KeyUp(k, taste, umschalt); };
        betrag.LostFocus = [this, k] { Text3_LostFocus(k); };

        Calendar& kalender = Calendar1[k];
        kalenderSchrift(kalender);
        kalender.DateChange = [this, k] { Calendar1_DateChange(k); };
        kalender.Click = [this, k] { Calendar1_Click(k); };

        TextBox& datum = Text2[k];
        datum.setAlignment(Qt::AlignCenter);
        datum.setFontName(systemschrift);
        datum.setFontSize(9.75);
        datum.setForeColor(datumTextfarbe[k]);
        datum.setBackColor(datumGrundfarbe[k]);
        // The box's click: a left-button release over it.
        datum.MouseUp = [this, k](int knopf, int, float, float) {
            if (knopf == vbLeftButton) Text2_Click(k);
        };
        // Reached by Tab or from code, the box turns to the short date for overwriting as a click does.
        datum.GotFocus = [this, k] { Text2_Click(k); };
        datum.KeyDown = [this, k](int& taste, int umschalt) { Text2_KeyDown(k, taste, umschalt); };
        datum.KeyPress = [this, k](int& taste) { Text2_KeyPress(k, taste); };
        datum.KeyUp = [this, k](int& taste, int umschalt) { Text2_KeyUp(k, taste, umschalt); };
        datum.LostFocus = [this, k] { Text2_LostFocus(k); };
        VBUSoftButton6[k].Click = [this, k] { VBUSoftButton6_Click(k); };

        Check1[k].Click = [this, k] { Check1_Click(k); };
        Combo2[k].Click = [this, k] { Combo2_Click(k); };
        Combo6[k].Click = [this, k] { Combo6_Click(k); };
        // The scroll bar counts repetitions from 0 to wiederholungenHöchstens. Small and large
        // change are both 1, so a page click also moves by a single repetition.
        ScrollBar& wiederholungen = HScroll1[k];
        wiederholungen.setMin(0);
        wiederholungen.setMax(wiederholungenHöchstens);
        wiederholungen.setSmallChange(1);
        wiederholungen.setLargeChange(1);
        wiederholungen.Change = [this, k] { HScroll1_Change(k); };
        Label1[k].Click = [this, k] { Label1_Click(k); };
    }
}
