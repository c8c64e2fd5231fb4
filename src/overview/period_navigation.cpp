// The arrows beside the period list step the shown period; "A" brings back the
// period that contains today.

#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/period_list.h"
#include "overview/period_stepping.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

using namespace platform;

// The left arrow steps back (-1) and the right one forward (+1); the pressed mouse button is
// passed on to the stepping.
void Form1::vbu3_MouseDown(int taste, int, float, float) { zeitraumPfeil(-1, taste); }
void Form1::VBU6_MouseDown(int taste, int, float, float) { zeitraumPfeil(1, taste); }

void Form1::zeitraumPfeil(int richtung, int taste)
{
    auto& z = zustand();
    const int eintrag = Combo3.ListIndex();
    const QDate heute = services().clock->today();
    // Entry 4, the total period, and no selection (-1) do not step; the period hint below is still
    // offered.
    if (eintrag >= 0 && eintrag != 4) {
        const zeitraumschritt::Stand neu = zeitraumschritt::schritt(
            eintrag, {Combo3.List(eintrag), z.zeitraumbeginn, z.zeitraumende}, richtung, taste, heute);
        z.zeitraumbeginn = neu.beginn;
        z.zeitraumende = neu.ende;
        // Only the free range (entry 5) is also kept as freibeginn and freiende, shown in the two
        // date boxes and saved after the fill.
        if (eintrag == 5) {
            z.freibeginn = neu.beginn;
            z.freiende = neu.ende;
        }
        Combo3.setList(eintrag, neu.text);
        VBUSoftButton10.setVisible(zeitraumschritt::zurückZeigen(eintrag, neu, heute));
        if (eintrag == 5) {
            Text14[0].setText(oledate::shortText(neu.beginn));
            Text14[1].setText(oledate::shortText(neu.ende));
        }
        tabellefüllen();
        if (eintrag == 5) opt_speichern();
    }
    if (z.tippnichtmehr[2] == 0 && z.tippsanzeigen == 1) tippzeigen(2);
}

void Form1::VBUSoftButton10_Click()
{
    auto& z = zustand();
    const int eintrag = Combo3.ListIndex();
    const QDate heute = services().clock->today();
    // Entries 0 to 4 get back the text for the period around today; the free range is recomputed
    // by freiZumHeutigenTag from its current bounds and today, then stored the way a step stores
    // it.
    if (eintrag >= 0 && eintrag <= 4) {
        Combo3.setList(eintrag, zeitraumeinträge(heute, z.freibeginn, z.freiende)[eintrag]);
    } else if (eintrag == 5) {
        const zeitraumschritt::Stand neu =
            zeitraumschritt::freiZumHeutigenTag({QString(), z.zeitraumbeginn, z.zeitraumende}, heute);
        z.zeitraumbeginn = z.freibeginn = neu.beginn;
        z.zeitraumende = z.freiende = neu.ende;
        Combo3.setList(5, neu.text);
        Text14[0].setText(oledate::shortText(neu.beginn));
        Text14[1].setText(oledate::shortText(neu.ende));
    }
    // Combo3_Click then handles the entry as if it had been chosen, and the button hides itself
    // until a step shows it again.
    Combo3_Click();
    VBUSoftButton10.setVisible(false);
    tab1.setFocus();
}
