// The main window's entries of "&Vermögen": balances, wealth course, forecast.

#include "balances/balances_window.h"
#include "balances/forecast_window.h"
#include "balances/wealth_course_window.h"
#include "common/shared_procedures.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

// Opened afresh each time: the window lives only while it is shown.
template <class T>
void neuZeigen()
{
    fenster<T>().Show(vbModal);
    if (formgeladen<T>()) entladen<T>();
}

} // namespace

void Form1::mnukontostände1_Click()
{
    klang(32);
    neuZeigen<Form26>();
}

void Form1::mnuprognose_Click() { neuZeigen<Form32>(); }

// The window stays loaded between openings; "Zurück" only hides it.
void Form1::mnujahresübersicht1_Click()
{
    Form20& verlauf = fenster<Form20>();
    verlauf.monatsverlaufEinrichten(true);
    verlauf.Show(vbModal);
}

void Form1::mnumonatsübersicht_Click()
{
    Form20& verlauf = fenster<Form20>();
    verlauf.monatsverlaufEinrichten(false);
    verlauf.Show(vbModal);
}

void Form1::vermögenmenüVerbinden()
{
    mnukontostände1.Click = [this] { mnukontostände1_Click(); };
    mnuprognose.Click = [this] { mnuprognose_Click(); };
    mnujahresübersicht1.Click = [this] { mnujahresübersicht1_Click(); };
    mnumonatsübersicht.Click = [this] { mnumonatsübersicht_Click(); };
}
