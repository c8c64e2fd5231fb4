#include "startup/options_followups.h"

#include "common/shared_state.h"
#include "extras/savings_interest_window.h"
#include "platform/window_registry.h"
#include "charts/year_overview_window.h"
#include "main_window/main_window.h"

void währungsbeschriftungenAktualisieren()
{
    Form1& haupt = platform::fenster<Form1>();
    for (int k = 0; k <= 2; ++k) haupt.Label6[k].setCaption(QStringLiteral("Betrag in ") + zustand().währung);
    if (platform::formgeladen<Form9>()) platform::fenster<Form9>().währungSetzen();
    platform::fenster<Form13>().währungSetzen(zustand().währung);
}

void eingabeseitenNachOptionen()
{
    Form1& haupt = platform::fenster<Form1>();
    const int tab = haupt.kartei.Tab();
    if (tab > 0) haupt.zusatzfelder();
    // A booking opened for overwriting is emptied as a new one (no question: it is in overwrite mode).
    const QString überschreiben = QStringLiteral(" überschreiben");
    if (tab == 1 && haupt.vbu10->Caption() == QStringLiteral("Ausgabe") + überschreiben) haupt.vbu12_Click();
    if (tab == 2 && haupt.vbu15->Caption() == QStringLiteral("Einnahme") + überschreiben) haupt.vbu17_Click();
    if (tab == 3 && haupt.vbu20->Caption() == QStringLiteral("Transfer") + überschreiben) haupt.vbu22_Click();
}
