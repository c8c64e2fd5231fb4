/*
 * Shows the two-box message for a book file that is missing or damaged, then ends the program. The
 * first box shows the caller's text. The second joins five paragraphs with blank lines and asks
 * whether the restore program should start. Both boxes are titled with the file path.
 */
#include "startup/missing_file_dialog.h"

#include "common/restore_start.h"
#include "common/shared_procedures.h"
#include "platform/services.h"

#include <QStringList>
#include <cstdlib>

using namespace platform;

// A fixed text for a book file, passed as ersterText to dateifehler53.
QString dateifehlerTextBuch()
{
    return QStringLiteral("Die obengenannte Datei konnte nicht gefunden werden oder ist beschädigt (durch Löschung, "
                          "Absturz o. ä.). Eine der drei nachfolgend aufgeführten Möglichkeiten kann den Fehler "
                          "eventuell beheben (bitte nacheinander testen).");
}

void dateifehler53(const QString& pfad, const QString& ersterText)
{
    const QString titel = QStringLiteral("Laufzeitfehler 53 für Datei ") + pfad;
    MsgBox(ersterText, vbExclamation | vbOKOnly, titel);
    // The first and last paragraphs insert the restore program's name. The first also inserts the
    // program folder, followed by a slash.
    const QStringList absätze = {
        QStringLiteral("1. Rufen Sie die '%1' in Ihrem Haushaltsbuch-Ordner (%2/) auf, um eine Sicherheitskopie zu "
                       "laden. Sie können die '%1' auch aufrufen, indem Sie unten auf [Ja] klicken.")
            .arg(sicherheitskopieProgramm(), programmordner()),
        QStringLiteral(
            "2. Sollte dies nicht zum Erfolg führen, ist eine Neuinstallation notwendig. Installieren Sie das "
            "Programm in den bisherigen Haushaltsbuch-Ordner, um Ihre Daten zu erhalten."),
        QStringLiteral("3. Sollte der Fehler weiterhin auftreten, installieren Sie das Programm in einen neuen Ordner. "
                       "Sie können dann im Programm-Menü 'Datei' / 'Sicherheitskopie laden' versuchen, eine "
                       "Sicherheitskopie zu laden."),
        QStringLiteral("Achtung: Beachten Sie bitte, dass der Laufzeitfehler 53 auch angezeigt wird, wenn Sie ein "
                       "Haushaltsbuch-Update in einen leeren Ordner installieren! Installieren Sie ein Update immer in "
                       "den bisherigen Haushaltsbuch-Ordner."),
        QStringLiteral("Das Programm wird nun beendet. Soll die %1 nun aufgerufen werden?")
            .arg(sicherheitskopieProgramm())};
    // Only Yes starts the restore program. The end below follows in either case, so control never
    // returns to the caller.
    if (MsgBox(absätze.join(QStringLiteral("\r\n\r\n")), vbExclamation | vbYesNo, titel) == vbYes)
        sicherheitskopieStartenUndBeenden();
    services().process->end(0);
    std::abort(); // end() does not return
}
