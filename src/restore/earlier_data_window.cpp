/*
 * Form8 copies a chosen subfolder of the application-data folder into the current data folder.
 * Each activation resets the list to the application-data folder. "Laden" turns back the current
 * data folder and the application-data folder itself, each with a hint. It then copies only when
 * at least mindestdateienEinerSicherung files are found, and a completed copy ends with the
 * restart offer.
 */
#include "restore/earlier_data_window.h"

#include "common/shared_procedures.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "restore/restart_offer.h"
#include "restore/restore_copy.h"
#include "restore/restore_failure.h"
#include "restore/restore_sources.h"
#include "restore/start_window.h"

using namespace platform;

namespace Sicherheitskopie {

namespace {

// One title serves the hints and the restart question.
const QString titel = QStringLiteral("Anwendungsdaten laden");

void hinweis(const QString& text) { MsgBox(text, vbExclamation, titel); }

} // namespace

Form8::Form8()
    : Ordnerwahlfenster(
        QStringLiteral("Laden von Anwendungsdaten einer Vorversion"),
        QStringLiteral("Klicken Sie bitte doppelt auf den Unterordner, in dem Sie die Anwendungsdaten Ihrer "
                       "bisherigen Version vermuten. Der Unterordner trägt denselben Namen, den Sie bei der "
                       "Installation der bisherigen Version als Programmordner gewählt haben. Für weitere "
                       "Informationen klicken Sie bitte unten auf den Button \"Hilfe\"."),
        675, 1485)
{
    // Label2 sits between the text and the folder list. The text covers 120 to 795 twips, and 915
    // + 450 = 1365 leaves the same 120-twip gap before the list at 1485.
    Label2.setWordWrap(true);
    Label2.setCaption(
        QStringLiteral("Beachten Sie bitte, dass mit diesen Anwendungsdaten eventuell vorhandene Daten in "
                       "der aktuellen Version überschrieben werden. Im Zweifel sollten Sie zunächst eine "
                       "Sicherheitskopie der aktuellen Daten anlegen."));
    Label2.Move(120, 915, innenbreite(), 450);
    VBUSoftButton1.Click = [this] { VBUSoftButton1_Click(); };
}

void Form8::Form_Load() { centerOnScreen(); }

// Reset on every activation, so a choice from an earlier opening is dropped.
void Form8::Form_Activate() { Dir1.setPath(spezialordner(AppData)); }

void Form8::VBUSoftButton1_Click()
{
    mitFehlermeldung([this] {
        const QString datenpfad = fenster<Form1>().datenpfad;
        // Only the erlaubt outcome reaches the copy; the other two return after their hint.
        switch (vorversionsordnerPrüfen(Dir1.Path(), datenpfad, spezialordner(AppData))) {
        case Vorversionswahl::aktuellerDatenordner:
            hinweis(QStringLiteral("Sie haben den Unterordner gewählt, in dem sich die Anwendungsdaten der aktuellen "
                                   "Programmversion befinden.\r\n\r\nWenn sich in der aktuellen Version nicht die "
                                   "gewünschten Daten befinden, wählen Sie bitte den Unterordner der bisherigen "
                                   "Version."));
            return;
        case Vorversionswahl::Anwendungsdatenordner:
            hinweis(QStringLiteral("Wählen Sie den gewünschten Unterordner bitte mit einem Doppelklick aus, so dass "
                                   "dieser mit einem geöffneten Symbol dargestellt wird."));
            return;
        case Vorversionswahl::erlaubt: break;
        }
        // Throws when the source is the data folder itself. With fewer files than the minimum it
        // copies nothing and returns the count it found.
        const int geladen = ordnerkopieren(Dir1.Path(), datenpfad, mindestdateienEinerSicherung);
        // The user kept the data folder's better booking files instead.
        if (geladen == ladenAbgelehnt) return;
        // A count below the minimum means no file was copied.
        if (geladen < mindestdateienEinerSicherung) {
            hinweis(QStringLiteral("Im gewählten Verzeichnis sind keine oder nicht genügend *.dat-Dateien vorhanden."));
            return;
        }
        if (neustartanbieten(titel, QStringLiteral("Die Anwendungsdaten wurden geladen."))) entladen<Form1>();
    });
}

} // namespace Sicherheitskopie
