// The main window's entries of "&Vermögen": balances, wealth course, forecast.

#include "balances/balances_window.h"
#include "balances/forecast_window.h"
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

void Form1::vermögenmenüVerbinden()
{
    mnukontostände1.Click = [this] { mnukontostände1_Click(); };
    mnuprognose.Click = [this] { mnuprognose_Click(); };
}
