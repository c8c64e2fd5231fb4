#include "startup/options_followups.h"

#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "startup/main_window.h"

void währungsbeschriftungenAktualisieren()
{
    Form1& haupt = platform::fenster<Form1>();
    for (int k = 0; k <= 2; ++k) haupt.Label6[k].setCaption(QStringLiteral("Betrag in ") + zustand().währung);
}

void eingabeseitenNachOptionen() {}
