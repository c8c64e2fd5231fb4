// The main window's menu entries that belong to the overview, and the toolbar:
// each toolbar button does what its menu entry does.

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/calculator.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/main_window_rules.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

// Runs whatever the entry is connected to, so the toolbar follows the menu.
void auslösen(const MenuItem& eintrag)
{
    // An entry with no handler connected does nothing, so a toolbar button whose entry has no
    // Click stays inert.
    if (eintrag.Click) eintrag.Click();
}

// The path is passed through herstellerseite, and its result is what the shell service is asked to
// open.
void seiteÖffnen(const QString& pfad) { services().shell->openProgramAddress(herstellerseite(pfad)); }

} // namespace

void Form1::VBUSoftButton1_Click(int index)
{
    // Buttons 0 and 1 call their handlers directly, 2 to 7 run the menu entry's connected handler,
    // and 9 or any unlisted index does nothing.
    switch (index) {
    case 0: mnusicherheitskopie1_Click(); break;
    case 1: mnuimport1_Click(); break;
    case 2: auslösen(mnudrucken); break;
    case 3: auslösen(mnumoatsdiagramm); break;
    case 4: auslösen(mnukontostände1); break;
    case 5: auslösen(mnujahresübersicht1); break;
    case 6: auslösen(mnusparticker); break;
    case 7: auslösen(mnueinkaufszettel); break;
    case 8: hilfe(4); break;
    case 10: programmBeenden(); break;
    case 11: osterei(); break;
    default: break;
    }
}

void Form1::osterei()
{
    MsgBox(
        QStringLiteral(
            "Herzlichen Glückwunsch!\r\n\r\n"
            "Sie haben durch Zufall oder durch einen Tipp den Lotto-Marathon entdeckt.\r\n\r\n"
            "Beim Lotto-Marathon handelt es sich um ein sogenanntes Easter Egg, also um eine undokumentierte "
            "Zusatzfunktion. Der Autor der Software hat sich entschlossen, den Lotto-Marathon nicht als zusätzliche "
            "Funktion zu dokumentieren, da dieser - im Usenet würde man sagen - 'Off-Topic' ist, also etwas am Thema "
            "vorbei.\r\n\r\n"
            "Viele Spaß also bei diesem Extra, das Ihnen der Zufall schenkt!"),
        vbOKOnly, QStringLiteral("Zelvora-Haushaltsbuch: Easter Egg"));
    form21Zeigen();
}

void Form1::VBUSoftButton3_Click()
{
    hilfe(81);
    klang(13);
}

void Form1::mnuhilfethemen_Click() { hilfe(4); }
void Form1::mnubuchungsbeispiele_Click() { hilfe(131); }

void Form1::mnutaschenrechner_Click()
{
    const QString rechner = taschenrechner();
    // An empty path and a failed start both end in the same warning; the empty check also keeps
    // startProgram from being called with no program.
    if (rechner.isEmpty() || !services().shell->startProgram(rechner))
        MsgBox(QStringLiteral("Ein Taschenrechner ist in Ihrem Windows-Verzeichnis leider nicht vorhanden!"),
               vbExclamation, QStringLiteral("Achtung"));
}

void Form1::mnugeldsparen_Click() { seiteÖffnen(QStringLiteral("/geld-sparen-im-alltag")); }
void Form1::mnudatenschutz_Click() { seiteÖffnen(QStringLiteral("/impressum-kontakt/#datenschutz")); }

void Form1::mnufaq_Click()
{
    // Any answer other than vbYes leaves the page unopened.
    if (MsgBox(QStringLiteral("Soll die Internetseite 'FAQ - Die meistgestellten Fragen und Antworten zu unseren "
                              "Programmen' geöffnet werden?"),
               vbQuestion | vbYesNo, QStringLiteral("FAQ - Fragen und Antworten"))
        == vbYes)
        seiteÖffnen(QStringLiteral("/laufzeitfehler-faq"));
}

void Form1::mnudruckerinrichtung_Click()
{
    // A failing dialog is ignored without a message.
    try {
        // Only std::exception and its subclasses are caught; anything else still propagates to the
        // caller.
        printTarget().setup(this);
    } catch (const std::exception&) {
    }
}

void Form1::menüVerbinden()
{
    // These assignments are what auslösen runs later, so mnudrucken must be connected here before
    // toolbar button 2 can print.
    mnuhilfethemen.Click = [this] { mnuhilfethemen_Click(); };
    mnubuchungsbeispiele.Click = [this] { mnubuchungsbeispiele_Click(); };
    mnufaq.Click = [this] { mnufaq_Click(); };
    mnudatenschutz.Click = [this] { mnudatenschutz_Click(); };
    mnugeldsparen.Click = [this] { mnugeldsparen_Click(); };
    mnutaschenrechner.Click = [this] { mnutaschenrechner_Click(); };
    mnudrucken.Click = [this] { mnudrucken_Click(); };
    mnudruckerinrichtung.Click = [this] { mnudruckerinrichtung_Click(); };
    VBUSoftButton3.Click = [this] { VBUSoftButton3_Click(); };
}

void Form1::programmBeenden()
{
    if (MsgBox(QStringLiteral("Soll das Programm wirklich beendet werden?"), vbQuestion | vbYesNo,
               QStringLiteral("Zelvora-Haushaltsbuch"))
        == vbNo)
        return;
    // The sound plays only when zustand().sounds is 1, before the window is unloaded and the
    // process ends with code 0.
    if (zustand().sounds == 1) klangspielenwarten(klangdatei(9));
    entladen(this);
    services().process->end(0);
}
