// The main window's backup commands: save a backup, load one with the restore program.
#include "common/hint_flags.h"
#include "common/restore_start.h"
#include "common/shared_state.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/backup_window.h"
#include "main_window/main_window.h"

using namespace platform;

void Form1::mnusicherheitskopie1_Click()
{
    auto& fenster7 = fenster<Form7>();
    fenster7.Label1.setCaption(
        QStringLiteral("Wählen Sie bitte den Ordner, in den die Dateien gesichert werden sollen. Am sinnvollsten ist "
                       "eine Sicherung auf einen USB-Stick oder auf eine externe Festplatte."));
    fenster7.VBUSoftButton1.setCaption(QStringLiteral("Speichern"));
    // The backup reminder is done with once the user has found the command.
    zustand().tippnichtmehr[11] = 1;
    tipps_speichern();
    fenster7.Show(vbModal);
    // The window lives only while it is shown.
    entladen<Form7>();
}

void Form1::mnusicherheitskopie2_Click()
{
    if (MsgBox(QStringLiteral("Um die Daten zu laden, wird das Zelvora-Haushaltsbuch nun beendet.\r\n\r\n"
                              "Sie können das Programm erneut starten, sobald die Daten geladen sind."),
               vbExclamation | vbOKCancel, QStringLiteral("Sicherheitskopie laden"))
        != vbOK)
        return;
    sicherheitskopieStartenUndBeenden();
}
