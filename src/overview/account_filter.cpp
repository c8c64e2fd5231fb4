// The overview's account filter: all accounts, one account, or the accounts
// ticked in the multiple-selection panel.

#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/multi_selection.h"
#include "overview/overview_fill.h"
#include "startup/account_selection.h"
#include "main_window/main_window.h"

// During load, the grid is not refilled here.
void Form1::Combo1_Click()
{
    auto& z = zustand();
    // This fill uses the ticks the list holds now.
    if (z.startphase != 1) tabellefüllen();
    // The multi-selection panel opens only when that entry is chosen and the account editor is
    // closed.
    if (Combo1.Text() != übersicht::mehrfachauswahlEintrag || kontenfensterOffen) return;
    List1.Clear();
    // List1 index i is the i-th non-empty account among slots 1 to 100, so the stored ticks follow
    // that order, not slot numbers.
    for (int i = 1; i <= 100; ++i)
        if (!z.konten[i].isEmpty()) List1.AddItem(z.konten[i]);
    for (int i = 0; i < List1.ListCount(); ++i)
        if (mehrfachauswahlHaken(z.mehrfachauswahl, i)) List1.setSelected(i, true);
    tab3.setVisible(true);
    tab3.raise();
}

// The grid is refilled while List1 still holds the ticks. Then the ticks are stored in
// mehrfachauswahl and the options are written.
void Form1::VBU30_Click()
{
    tab3.setVisible(false);
    tabellefüllen();
    QList<bool> haken;
    for (int i = 0; i < List1.ListCount(); ++i) haken << List1.Selected(i);
    zustand().mehrfachauswahl = mehrfachauswahlAusHaken(haken);
    opt_speichern();
}

void Form1::kontofilterFüllen()
{
    const auto& z = zustand();
    Combo1.Clear();
    for (const QString& eintrag : kontofilterEinträge(z.konten)) Combo1.AddItem(eintrag);
    const int eintrag = kontofilterEintrag(z.kontovorauswahl, z.konten, z.kontenalle, Combo1.ListCount());
    // A result of -1 leaves the combo's selection as it is.
    if (eintrag >= 0) Combo1.setListIndex(eintrag);
}
