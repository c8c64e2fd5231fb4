/*
 * Form7 is the backup-restore dialog on the shared folder-choice frame. Loading points the list at
 * the user's profile folder. Each activation moves it to the folder stored for backups, if that
 * folder still exists. "Laden" copies the chosen folder into the start window's data folder, and a
 * completed load may end with Form1 being unloaded.
 */
#include "restore/backup_restore_window.h"

#include "common/last_backup_folder.h"
#include "common/runtime_error.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "restore/restart_offer.h"
#include "restore/restore_copy.h"
#include "restore/restore_failure.h"
#include "restore/start_window.h"

#include <QDir>
#include <QFileInfo>

using namespace platform;

namespace Sicherheitskopie {

Form7::Form7()
    : Ordnerwahlfenster(QStringLiteral("Sicherheitskopie"),
                        QStringLiteral("Klicken Sie bitte doppelt auf den Ordner, in den Sie die Sicherheitskopie "
                                       "angelegt haben. Beachten Sie bitte, dass mit dieser Sicherheitskopie eventuell "
                                       "vorhandene Daten in der aktuellen Version überschrieben werden."),
                        450, 690)
{
    // Only "Laden" is wired here; the base constructor wires "Abbrechen", "Hilfe" and the chooser
    // button.
    VBUSoftButton1.Click = [this] { VBUSoftButton1_Click(); };
}

void Form7::Form_Load()
{
    centerOnScreen();
    // Without a stored folder the user's home is the first suggestion, not wherever the program was started.
    Dir1.setPath(services().specialFolders->folder(Profile));
}

void Form7::Form_Activate()
{
    // A stored folder that is gone is reported; the chooser then starts where it was.
    try {
        // Read on every activation, so a path stored meanwhile is picked up; an empty result
        // leaves the list where it was.
        const QString gespeichert = sicherheitskopiepfadLesen(fenster<Form1>().datenpfad);
        if (gespeichert.isEmpty()) return;
        // The stored path may use native separators, so it is converted before both the check and
        // the use.
        if (!QFileInfo(QDir::fromNativeSeparators(gespeichert)).isDir())
            throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                                 QStringLiteral("Pfad nicht gefunden: %1").arg(gespeichert));
        Dir1.setPath(QDir::fromNativeSeparators(gespeichert));
    } catch (const Laufzeitfehler& fehler) {
        // Only Laufzeitfehler is caught, and the list keeps its current path.
        MsgBox(fehler.meldung(), vbOKOnly, QStringLiteral("Fehler"));
    }
}

void Form7::VBUSoftButton1_Click()
{
    mitFehlermeldung([this] {
        const Ladung ladung = sicherheitskopieLaden(Dir1.Path(), fenster<Form1>().datenpfad);
        // The user chose to keep the data folder's better booking files, so no further message
        // follows.
        if (ladung.dateien == ladenAbgelehnt) return;
        if (!ladung.geladen()) {
            MsgBox(QStringLiteral("Im gewählten Verzeichnis sind keine oder nicht genügend *.dat-Dateien vorhanden."),
                   vbExclamation, QStringLiteral("Sicherheitskopie"));
            return;
        }
        // For a kept book's folder the message names the book and its folder instead of the
        // general sentence.
        const QString geladen = ladung.aufbewahrtesBuch.isEmpty()
            ? QStringLiteral("Die Sicherheitskopie wurde geladen.")
            : aufbewahrteSicherheitskopie(ladung.aufbewahrtesBuch, ladung.ordner) + QStringLiteral(" wurde geladen.");
        // Form1 is unloaded only after a yes; a no leaves every window loaded.
        if (neustartanbieten(QStringLiteral("Sicherheitskopie"), geladen)) entladen<Form1>();
    });
}

} // namespace Sicherheitskopie
