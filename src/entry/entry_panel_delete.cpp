// Deleting the booking loaded into an entry tab: the questions the kind of
// booking asks for, the record marked deleted (an origin with its occurrences),
// the cleared tab and the refreshed overview.

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/booking_builder.h"
#include "entry/delete_rules.h"
#include "entry/entry_panel_modes.h"
#include "entry/recurring_occurrences.h"
#include "platform/services.h"
#include "main_window/main_window.h"

#include <QStringList>

using namespace platform;

namespace {

// Blank line placed between the paragraphs of a joined message.
const QString absatz = QStringLiteral("\r\n\r\n");

// The questions; false when the user backed out.
bool löschenBestätigt(Form1& f, int k)
{
    // When löschenohnefrage is non-zero, every question is skipped. Outside overwrite mode only
    // the final yes/no is asked. An origin (vbu2 hidden, Check1 ticked) first gets an OK/Cancel
    // warning; an occurrence (vbu2 shown) first gets a yes/no about deleting only itself.
    if (f.löschenohnefrage != 0) return true;
    const bool überschreiben = f.imÜberschreibmodus(k);
    if (überschreiben && !f.vbu2[k].Visible() && f.Check1[k].Value() == 1) {
        if (MsgBox(QStringLiteral("Achtung: Alle durch diese Ursprungsbuchung erzeugten Datensätze werden ebenfalls "
                                  "gelöscht."),
                   vbOKCancel | vbExclamation, QStringLiteral("Ursprungsbuchung"))
            == vbCancel)
            return false;
    }
    if (überschreiben && f.vbu2[k].Visible()) {
        const QString text =
            QStringList{QStringLiteral("Achtung: Sie möchten gerade einen Datensatz einer wiederkehrenden Buchung "
                                       "löschen. Es wird nur diese aufgerufene Buchung gelöscht."),
                        QStringLiteral("Soll die Löschung ALLE Datensätze dieser wiederkehrenden Buchung betreffen, "
                                       "müssen Sie den Ursprungsdatensatz löschen (Anzeige des Ursprungsdatensatzes)."),
                        QStringLiteral("Soll die Löschung dieser einzelnen Buchung trotzdem erfolgen?")}
                .join(absatz);
        if (MsgBox(text, vbYesNo | vbExclamation, QStringLiteral("Wiederkehrende Buchung")) == vbNo) return false;
    }
    return MsgBox(QStringLiteral("Möchten Sie den angezeigten Datensatz unwiderruflich löschen?"), vbYesNo | vbQuestion,
                  QStringLiteral("Datensatz löschen"))
        != vbNo;
}

} // namespace

void Form1::vbu11_Click() { buchungLöschen(0); }
void Form1::vbu16_Click() { buchungLöschen(1); }
void Form1::vbu21_Click() { buchungLöschen(2); }

// Deletes the booking that tab k loaded. It checks that the number still exists in the file, asks,
// and writes the record back with art set to Gelöscht, taking its occurrences along for a
// recurring origin. It then empties the tab, refills the grid and shows tab 0.
void Form1::buchungLöschen(int k)
{
    const QString pfad = buchungsdatei::pfad();
    // The booking this tab loaded (or the origin put there), whatever grid row is current now.
    const qint64 nummer = bearbeiteterDatensatz[k];
    // Checked against the file's current record count before any question, so a vanished booking
    // produces only the error message.
    if (!löschregeln::datensatzVorhanden(nummer, buchungsdatei::anzahl(pfad))) {
        MsgBox(QStringLiteral("Die Buchung, die gelöscht werden soll, ist im Haushaltsbuch nicht mehr vorhanden. Es "
                              "wurde nichts gelöscht."),
               vbOKOnly | vbExclamation, QStringLiteral("Fehler"));
        return;
    }
    if (!löschenBestätigt(*this, k)) return;

    // vbu5 is hidden and the balance captions are refreshed before the record changes.
    vbu5.setVisible(false);
    VBUSoftButton2.setEnabled(true);
    kontostandbeschriften();

    // Read before eingabetabLeeren resets Check1 and the mode. The occurrences go too only for a
    // ticked recurring booking shown in overwrite mode.
    const bool mitVorkommen = Check1[k].Value() == 1 && imÜberschreibmodus(k);
    // The stored record and the tab's input are passed through buchungssatzBilden. Only art is
    // then changed, so the record written back is otherwise what that builder returns.
    Buchungssatz satz = buchungssatzBilden(eingabeLesen(*this, k), buchungsdatei::lesen(pfad, nummer));
    satz.art = Gelöscht;
    löschregeln::buchungLöschen(pfad, nummer, satz, mitVorkommen);

    // The tab is emptied first, then the grid is refilled and the overview tab selected.
    eingabetabLeeren(*this, k);
    tabellefüllen();
    kartei.setTab(0);
}
