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
}

void Form1::Timer6_Timer()
{
    Timer6.setInterval(0);
    if (!formgeladen<Form27>()) return;
    fenster<Form27>().Show();
    importbeschr();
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
    if (formgeladen<Form27>()) fenster<Form27>().VBUSoftButton2.setForeColor(0x00FF00);
}

void importWeiterKnopfNormal()
{
    if (formgeladen<Form27>()) fenster<Form27>().weiterknopfFarbe(QPalette::ButtonText);
}
