/*
 * Builds and drives the restore program's start window. The constructor stacks five frames with
 * one button each (the last frame holds two), and Form_Load fills datenpfad with the settled data
 * folder and tidies it. The two snapshot buttons copy start or ende into that folder through
 * schnappschussLaden. The other buttons open Form7 or Form8 modally, close the window or show
 * help, and Form_Unload takes both dialogs down with the window.
 */
#include "restore/start_window.h"

#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "restore/backup_restore_window.h"
#include "restore/earlier_data_window.h"
#include "restore/restart_offer.h"
#include "restore/restore_copy.h"
#include "restore/restore_failure.h"
#include "restore/restore_sources.h"

#include <QDir>

using namespace platform;

namespace Sicherheitskopie {

Form1::Form1()
{
    setUpFixed(QStringLiteral("Form1"), QStringLiteral("Sicherheitskopie laden"), 8340, 4515, fixedToolDialogFlags);

    // Four rows of one wide button each, then the row with "Beenden" and "Hilfe".
    int oben = 60;
    // The frames stack downward with a 60-unit gap, so their tops are 60, 855, 1650, 2445 and
    // 3240, each frame 735 high.
    for (Frame* rahmen : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5}) {
        rahmen->Move(120, oben, 7980, 735);
        oben += 795;
    }
    placeButtons({
        {VBUSoftButton1, "Laden der Sicherheitskopie, die beim letzten Programmstart automatisch erstellt wurde", 90,
         90, 7800, 585, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton2,
         "Laden der Sicherheitskopie, die beim letzten Beenden des Programms automatisch erstellt wurde", 90, 90, 7800,
         585, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton3, "Laden einer selbst erstellten Sicherheitskopie mit Angabe des Sicherungspfades", 90, 90, 7800,
         585, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton6, "Laden von Anwendungsdaten einer Vorversion auf demselben Rechner", 90, 90, 7800, 585,
         [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton4, "Beenden", 90, 165, 1935, 435, [this] { VBUSoftButton4_Click(); }},
        {VBUSoftButton5, "Hilfe", 5955, 165, 1935, 435, [this] { VBUSoftButton5_Click(); }},
    });
    for (CommandButton* knopf : {&VBUSoftButton1, &VBUSoftButton2, &VBUSoftButton3, &VBUSoftButton6})
        knopf->setWordWrap(true);
}

void Form1::Form_Load()
{
    centerOnScreen();
    try {
        datenpfad = datenordnerFestlegen();
        datenordnerAufräumen(datenpfad);
    } catch (const Laufzeitfehler& fehler) {
        // Without a data folder there is nothing to restore into.
        MsgBox(fehler.meldung() + QStringLiteral("\r\n\r\nDas Programm wird beendet."), vbCritical,
               QStringLiteral("Fehler"));
        services().process->end(1);
    }
}

void Form1::Form_Unload(int& cancel)
{
    entladen<Form7>();
    entladen<Form8>();
}

void Form1::schnappschussLaden(const QString& ordner, const QString& unterordner)
{
    mitFehlermeldung([&] {
        // This uses the default minimum of one file, so a snapshot with any *.dat file is loaded.
        // A Laufzeitfehler from the copy is shown by mitFehlermeldung, and the window stays open.
        const int geladen = ordnerkopieren(ordner, datenpfad);
        // The user kept the data folder's booking files after the warning, so nothing was copied
        // and nothing more is said.
        if (geladen == ladenAbgelehnt) return;
        if (geladen == 0) {
            MsgBox(QStringLiteral("Im Unterverzeichnis '%1' sind keine *.dat-Dateien vorhanden.").arg(unterordner),
                   vbExclamation, QStringLiteral("Sicherheitskopie"));
            // An empty snapshot folder also closes the start window after the warning.
            entladen(this);
            return;
        }
        // The window closes only when neustartanbieten returns true; otherwise it stays open for
        // another restore.
        if (neustartanbieten(QStringLiteral("Sicherheitskopie"), QStringLiteral("Die Sicherheitskopie wurde geladen.")))
            entladen(this);
    });
}

void Form1::VBUSoftButton1_Click()
{
    const QString ordner = startsicherung(datenpfad);
    // Only the start snapshot shows its source pattern in the window's title.
    setCaption(QDir::toNativeSeparators(ordner + QStringLiteral("/*.dat")));
    schnappschussLaden(ordner, QStringLiteral("start"));
}

void Form1::VBUSoftButton2_Click() { schnappschussLaden(endesicherung(datenpfad), QStringLiteral("ende")); }

void Form1::VBUSoftButton3_Click() { fenster<Form7>().Show(vbModal); }

void Form1::VBUSoftButton4_Click() { entladen(this); }

void Form1::VBUSoftButton5_Click() { hilfe(69); }

void Form1::VBUSoftButton6_Click() { fenster<Form8>().Show(vbModal); }

} // namespace Sicherheitskopie
