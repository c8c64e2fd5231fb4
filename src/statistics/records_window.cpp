/*
 * Shows the records of the book in a small tool window. zeigen stores the mode and sets the
 * caption, then shows the window modally. Every activation recomputes the three lines from the
 * shared state and plays the window's sounds. "Zurück" only hides the window.
 */
#include "statistics/records_window.h"

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "statistics/records.h"

using namespace platform;

Form11::Form11()
{
    // The caption names the records asked for; the menu sets it before the window shows.
    setUpFixed(QStringLiteral("Form11"), QString(), 7665, 3180,
               Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackColor(rgbToBgr(255, 250, 230));

    Label1.Move(120, 180, 7305, 390);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(14.25);
    Label1.setFontBold(true);
    Label1.setFontUnderline(true);
    Label* plätze[] = {&Label2, &Label3, &Label4};
    for (int p = 0; p < 3; ++p) {
        plätze[p]->Move(120, 780 + 390 * p, 7305, 330);
        plätze[p]->setFontName(QStringLiteral("Arial"));
        plätze[p]->setFontSize(12);
        plätze[p]->setFontBold(true);
    }
    for (Label* l : {&Label1, &Label2, &Label3, &Label4}) l->setAlignment(Qt::AlignCenter);
    placeButtons({
        {VBUSoftButton1, "Zurück", 180, 2160, 1095, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton2, "Hilfe", 7545 - 180 - 1095, 2160, 1095, 375, [this] { VBUSoftButton2_Click(); }},
    });
}

void Form11::zeigen(rekorde::Modus gewählt)
{
    modus = gewählt;
    setCaption(rekorde::titel(gewählt));
    Show(vbModal);
}

void Form11::Form_Load() { centerOnScreen(); }

void Form11::Form_Activate()
{
    const auto& z = zustand();
    // If the window is activated without a mode set by zeigen, the labels keep their contents.
    if (modus) {
        rekorde::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.modus = *modus;
        // Income modes read category column 1 and expense modes read column 0.
        const int spalte = *modus == rekorde::Modus::Einnahmen || *modus == rekorde::Modus::KategorienEinnahmen ? 1 : 0;
        // Shared slots 1 to 80 become entries 0 to 79 of the request.
        for (int s = 1; s <= 80; ++s) a.kategorien << z.kategorien[s][spalte];
        a.datumsformat = services().locale->shortDateFormat();
        a.währung = z.währung;
        const auto zeilen = rekorde::berechnen(a);
        Label1.setCaption(rekorde::überschrift(*modus));
        Label2.setCaption(zeilen[0]);
        Label3.setCaption(zeilen[1]);
        Label4.setCaption(zeilen[2]);
    }
    if (z.sounds == 1) klang(8);
    // This pause blocks for 1650 ms whether or not sounds are on.
    services().process->sleepMs(1650);
    // The second sound plays only for income records with sounds on.
    if (modus == rekorde::Modus::Einnahmen && z.sounds == 1) {
        services().process->sleepMs(100);
        klang(33);
    }
}

void Form11::VBUSoftButton1_Click() { Hide(); }
void Form11::VBUSoftButton2_Click() { hilfe(51); }
