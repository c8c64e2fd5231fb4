// The main window's entries for the extras: each shows its window modally.

#include "extras/advertisement_window.h"
#include "extras/lottery_window.h"
#include "extras/savings_commentary_window.h"
#include "extras/savings_interest_window.h"
#include "extras/shopping_list_window.h"
#include "main_window/main_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"

using namespace platform;

// Each menu handler fetches the window's instance through fenster and shows it modally.
void Form1::mnusparticker_Click() { fenster<Form12>().Show(vbModal); }
void Form1::mnusparen_Click() { fenster<Form13>().Show(vbModal); }
void Form1::mnueinkaufszettel_Click() { fenster<Form17>().Show(vbModal); }
void Form1::mnusoftware_Click() { fenster<Form31>().Show(vbModal); }

// The lottery window is reached only through this method.
void Form1::form21Zeigen() { fenster<form21>().Show(vbModal); }

// Until this has run, the extras menu entries have no handlers.
void Form1::extrasmenüVerbinden()
{
    mnusparticker.Click = [this] { mnusparticker_Click(); };
    mnusparen.Click = [this] { mnusparen_Click(); };
    mnueinkaufszettel.Click = [this] { mnueinkaufszettel_Click(); };
    mnusoftware.Click = [this] { mnusoftware_Click(); };
    // Each entry of the mnumeldung array captures its own index k by value, so mnumeldung_Click
    // learns which entry was chosen.
    for (int k = 0; k < int(mnumeldung.size()); ++k) mnumeldung[k].Click = [this, k] { mnumeldung_Click(k); };
}
