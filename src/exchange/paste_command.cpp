// Pasting copied bookings into the month on display.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "exchange/paste_text.h"
#include "platform/services.h"
#include "main_window/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace platform;

// Pasting is allowed only while Combo3's first entry is selected, which the message calls a
// monthly period, and only after the user confirms. The clipboard is read against the period's
// start date. Any refused booking ends the paste before anything is written.
void Form1::mnueinfügen_Click()
{
    const QString titel = QStringLiteral("Buchungen einfügen");
    if (Combo3.ListIndex() != 0) {
        MsgBox(QStringLiteral("Zum Einfügen von Buchungen wählen Sie oben bitte einen monatlichen Zeitraum."),
               vbInformation | vbOKOnly, titel);
        return;
    }
    if (MsgBox(QStringLiteral("Das Einfügen der kopierten Buchungen erfolgt in den oben gewählten Monat. Buchungen aus "
                              "anderen Monaten werden entsprechend an den oben gewählten Monat angepasst."),
               vbInformation | vbOKCancel, titel)
        != vbOK)
        return;

    auto& z = zustand();
    auto& locale = *services().locale;
    const Einfügeergebnis e = kopiertextLesen(QGuiApplication::clipboard()->text(), oledate::toQDate(z.zeitraumbeginn),
                                              z, locale.decimalSeparator(), locale.thousandsSeparator());
    if (!e.gut()) {
        MsgBox(e.fehlertext, vbExclamation | vbOKOnly, e.fehlertitel);
        return;
    }
    // alleAnhängen either throws, and then nothing was inserted, or returns an error that still
    // counts as success: the bookings are in and its message is shown as a warning.
    std::optional<Laufzeitfehler> journalBlieb;
    try {
        journalBlieb = buchungsdatei::alleAnhängen(buchungsdatei::pfad(), e.sätze);
    } catch (const Laufzeitfehler& f) {
        MsgBox(QStringLiteral("Es wurde keine Buchung eingefügt.\r\n\r\n") + f.meldung(), vbCritical | vbOKOnly, titel);
        return;
    }
    // The table is refilled before the warning box, so the inserted bookings already show behind
    // it.
    tabellefüllen();
    if (journalBlieb)
        MsgBox(QStringLiteral("Die Buchungen wurden eingefügt.\r\n\r\n") + journalBlieb->meldung(),
               vbExclamation | vbOKOnly, titel);
}
