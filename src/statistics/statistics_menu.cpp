// The main window's five statistics entries: each configures the statistics
// window for its mode and shows it modally.

#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "statistics/statistics_window.h"

using statistik::Modus;

namespace {

void statistikZeigen(Modus modus)
{
    Form10& fenster = platform::fenster<Form10>();
    fenster.einrichten(modus);
    fenster.Show(platform::vbModal);
}

} // namespace

void Form1::mnutagesstatistik_Click() { statistikZeigen(Modus::Tag); }
void Form1::mnupersonenstatistik_Click() { statistikZeigen(Modus::Person); }
void Form1::mnukategoriestatistik_Click() { statistikZeigen(Modus::Kategorie); }
void Form1::mnustichwortstatistik_Click() { statistikZeigen(Modus::Stichwort); }
void Form1::mnuluxusstatistik_Click() { statistikZeigen(Modus::Luxus); }

void Form1::statistikmenüVerbinden()
{
    mnutagesstatistik.Click = [this] { mnutagesstatistik_Click(); };
    mnupersonenstatistik.Click = [this] { mnupersonenstatistik_Click(); };
    mnukategoriestatistik.Click = [this] { mnukategoriestatistik_Click(); };
    mnustichwortstatistik.Click = [this] { mnustichwortstatistik_Click(); };
    mnuluxusstatistik.Click = [this] { mnuluxusstatistik_Click(); };
}
