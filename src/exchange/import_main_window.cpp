// The main window's side of the import: the first showing of the assistant
// and the next row after a save.

#include "common/import_state.h"
#include "entry/import_hooks.h"
#include "exchange/import_assistant_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

#include <QFileInfo>
#include <QGuiApplication>

using namespace platform;

void Form1::importVerbinden()
{
    mnuimport1.Click = [this] { mnuimport1_Click(); };
    mnuimport2.Click = [this] { mnuimport2_Click(); };
    Timer6.OnTimer = [this] { Timer6_Timer(); };
    Timer7.OnTimer = [this] { Timer7_Timer(); };
    // The next row never arrives behind a box of the save: the save would clear it again, and a
    // key meant for the box could save it unseen.
    Timer7.setWaitsForHandlers(true);
}

void Form1::Timer6_Timer()
{
    Timer6.setInterval(0);
    if (!formgeladen<Form27>()) return;
    Form27& assistent = fenster<Form27>();
    assistent.Show();
    assistent.beschreibungZeigen();
}

// The hand-off after a save: the next import row comes 2 s later, once the
// save has cleared the panel. A tick after the assistant closed does nothing.
void Form1::Timer7_Timer()
{
    if (formgeladen<Form27>()) {
        fenster<Form27>().nextds();
        importWeiterKnopfNormal();
    }
    Timer7.setInterval(0);
}

bool importassistentGeladen() { return formgeladen<Form27>(); }

void importKarteiFüllen()
{
    if (formgeladen<Form27>()) fenster<Form27>().karteifüllen();
}

void importWeiterKnopfGrün()
{
    if (formgeladen<Form27>()) fenster<Form27>().weiterknopfGrün();
}

void importWeiterKnopfNormal()
{
    if (formgeladen<Form27>()) fenster<Form27>().weiterknopfFarbe(QPalette::ButtonText);
}

namespace {

int eintragsindex(const platform::ComboBox& liste, const QString& text)
{
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.List(i) == text) return i;
    return -1;
}

// A name that is in the list is chosen. Otherwise the name of the last booking
// saved during this import is taken; without one, a name the list lacks leaves
// no entry chosen and the display box empty, so nothing of the previous row
// stays behind. An empty name without such a booking leaves the list as it was.
void nameWählen(platform::ComboBox& liste, platform::TextBox& anzeige, const QString& name, int rückfall)
{
    const int gefunden = name.isEmpty() ? -1 : eintragsindex(liste, name);
    const int wahl = gefunden >= 0 ? gefunden : rückfall < liste.ListCount() ? rückfall : -1;
    if (wahl < 0 && name.isEmpty()) return;
    liste.setListIndex(wahl);
    anzeige.setText(wahl < 0 ? QString() : liste.Text());
}

} // namespace

void Form1::importzeileEintragen(const hauptfenster::Importwerte& w)
{
    const int t = kartei.Tab() - 1;
    if (t < 0 || t > 2) return;
    if (w.datum) Calendar1[t].setValue(*w.datum);
    // The category first: its reaction may fill other fields from the last booking of that category.
    if (t < 2 && w.kategorie) {
        const int gefunden = eintragsindex(kategoriecombo[t], *w.kategorie);
        kategoriecombo[t].setListIndex(gefunden);
        if (gefunden < 0) Text5[t].setText(QString());
    }
    nameWählen(kontocombo[t], Text6[t], w.konto, w.rückfallkonto);
    if (t == 2 && w.gegenkonto) nameWählen(kontocombo[3], Text6[3], *w.gegenkonto, -1);
    Text3[t].setText(w.betrag);
    if (w.stichwort) stichwortcombo[t].setText(*w.stichwort);
    nameWählen(personcombo[t], Text9[t], w.person, w.rückfallperson);
    if (t == 0 && w.luxusklasse) luxuscombo[0].setListIndex(*w.luxusklasse);
    // Date, amount and text come from the file; what the user adds begins with the category, on the
    // transfer tab with the account it goes to. A user moving along the tabs by key stays on them.
    if (!kartei.TabsHaveFocus()) (t < 2 ? Text5[t] : Text6[3]).SetFocus();
}
