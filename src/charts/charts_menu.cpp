// The main window's entries and toolbar button of the year and twenty-year overviews.

#include "charts/twenty_year_window.h"
#include "charts/year_overview_window.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"

void Form1::mnumoatsdiagramm_Click() { platform::fenster<Form9>().Show(platform::vbModal); }

void Form1::mnu12jahresübersicht_Click() { platform::fenster<Form30>().Show(platform::vbModal); }

void Form1::diagrammmenüVerbinden()
{
    mnumoatsdiagramm.Click = [this] { mnumoatsdiagramm_Click(); };
    mnu12jahresübersicht.Click = [this] { mnu12jahresübersicht_Click(); };
}
