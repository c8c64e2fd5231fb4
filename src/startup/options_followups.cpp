/*
 * Pushes the stored currency to the main window's captions, and asks Form9 and Form13 to renew
 * theirs, each only when already loaded.
 */
#include "startup/options_followups.h"

#include "charts/year_overview_window.h"
#include "common/shared_state.h"
#include "extras/savings_interest_window.h"
#include "main_window/main_window_operations.h"
#include "platform/window_registry.h"

void währungsbeschriftungenAktualisieren()
{
    hauptfenster::währungsbeschriftungSetzen(zustand().währung);
    if (platform::formgeladen<Form9>()) platform::fenster<Form9>().währungSetzen();
    if (platform::formgeladen<Form13>()) platform::fenster<Form13>().währungSetzen(zustand().währung);
}
