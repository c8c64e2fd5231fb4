// "E&xport": every live booking of the open book into a delimited text file.

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "exchange/export_file.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QFileInfo>

using namespace platform;

void Form1::mnuexport_Click()
{
    const auto& z = zustand();
    // The separator comes from the setting before any dialog opens.
    const QByteArray trenner = exporttrenner(z.exporttrennung);
    // Hint 13 appears before the save dialog, only while hints are on and it has not been turned
    // off.
    if (z.tippnichtmehr[13] == 0 && z.tippsanzeigen == 1) tippzeigen(13);

    QString ziel = services().fileDialogs->saveFile(QStringLiteral("Daten exportieren"), QString(),
                                                    QStringLiteral("Textdateien (*.csv)|*.csv"));
    // Cancelling is no failure.
    if (ziel.isEmpty()) return;
    // A name without extension gets ".csv"; a name with any other extension keeps it.
    if (QFileInfo(ziel).suffix().isEmpty()) ziel += QStringLiteral(".csv");
    try {
        // The export reads the booking file directly. The locale's decimal separator and the names
        // of extra fields 2 and 3 go along with it.
        exportSchreiben(ziel, buchungsdatei::pfad(), trenner, z.zusatzfeldname[2], z.zusatzfeldname[3],
                        services().locale->decimalSeparator());
    } catch (const Laufzeitfehler& f) {
        // A full disk is no guess: the box names it and the file.
        MsgBox(f.datenträgerVoll()
                   ? QStringLiteral("Das Exportieren der Daten ist fehlgeschlagen.\r\n\r\n") + f.meldung()
                   : QStringLiteral("Das Exportieren der Daten ist fehlgeschlagen. Vermutlich haben Sie "
                                    "den Vorgang abgebrochen oder einen ungültigen Pfad angegeben."),
               vbCritical | vbOKOnly);
        // Any other failure gets the message that guesses a cancelled operation or an invalid
        // path.
        return;
    }
    // The success message appears only after exportSchreiben returns without throwing.
    MsgBox(QStringLiteral("Die Datenbank wurde erfolgreich nach ") + ziel + QStringLiteral(" exportiert."),
           vbInformation | vbOKOnly);
}
