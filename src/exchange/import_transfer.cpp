// Form27::karteifüllen: the row on display goes into the main window's open
// entry tab. Nothing is saved here; the user completes and saves the booking.

#include "common/import_state.h"
#include "common/leading_number.h"
#include "common/locale_date.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "exchange/bank_amount.h"
#include "exchange/import_assistant_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

#include <cmath>

using namespace platform;

void Form27::karteifüllen()
{
    auto& z = importzustand();
    VBUSoftButton9.setVisible(false);
    // The function returns before touching the grid when importbuchung is 0 and the file has a
    // header line.
    if (z.importbuchung == 0 && z.ohnekopfzeile == 0) return;

    // offenerTab counts from 1, so t is 0, 1 or 2 for the three entry tabs; for any other tab no
    // values are written and the grid is only shown again.
    const int t = hauptfenster::offenerTab() - 1;
    tab1.setVisible(false);
    tab1.setCol(2);
    // Each read moves the grid's current row to the given row, then reads column 2 of it.
    auto zelle = [this](int zeile) {
        tab1.setRow(zeile);
        return tab1.TextMatrix(zeile, 2);
    };
    QString ungelesenesDatum;
    if (t >= 0 && t <= 2) {
        hauptfenster::Importwerte w;
        const QString datum = zelle(zeileBuchungsdatum);
        if (!datum.isEmpty()) {
            // datumungueltig returning 0 marks a readable date, which parseLocaleDate reads with
            // today's year; any other date is kept and reported once the grid is visible again.
            if (datumungueltig(datum) == 0) w.datum = *oledate::parseLocaleDate(datum, services().clock->today().year());
            else ungelesenesDatum = datum;
        }
        // kategorie is written only for t 0 and 1, gegenkonto only for t 2, and luxusklasse only
        // for t 0.
        if (t < 2) {
            const QString kategorie = zelle(zeileKategorie);
            if (!kategorie.isEmpty()) w.kategorie = kategorie;
        }
        w.konto = zelle(zeileKonto);
        w.rückfallkonto = z.importkonto;
        if (t == 2) w.gegenkonto = zelle(zeileGegenkonto);
        auto& locale = *services().locale;
        // A lone separator before three digits is read as the column's other amounts write their decimals.
        const QChar spaltentrenner = betragsspalteDezimaltrenner(dateizeilen, z.importtrenner[10], spaltenwahlen(),
                                                                 ersteDatenzeile, buchungsanzahl);
        // The cell is converted with the column's decimal separator, the locale's decimal and
        // thousands separators, and the shared nullbetrag.
        w.betrag = bankbetragText(zelle(zeileBetrag), spaltentrenner, locale.decimalSeparator(),
                                  locale.thousandsSeparator(), zustand().nullbetrag);
        const QString stichwort = zelle(zeileStichwort);
        if (!stichwort.isEmpty()) w.stichwort = stichwort;
        w.person = zelle(zeilePerson);
        w.rückfallperson = z.importperson;
        if (t == 0) {
            const QString luxus = zelle(zeileLuxusklasse);
            if (!luxus.isEmpty()) {
                // A number outside 1 to 3 means no class.
                const int index = führendeGanzzahl(luxus) - 1;
                // A leading number of 2 gives index 1; 5 gives 4, which is outside 0 to 2, so -1.
                w.luxusklasse = index >= 0 && index <= 2 ? index : -1;
            }
        }
        hauptfenster::importzeileEintragen(w);
    }
    tab1.setVisible(true);
    // The rejected date is reported after the grid is shown again, together with the date still in
    // the main window's tab t.
    if (!ungelesenesDatum.isEmpty()) datumNichtÜbernommen(ungelesenesDatum, hauptfenster::eingabedatum(t));
}

// Said before the user can save, so the booking does not land on another day unnoticed.
void Form27::datumNichtÜbernommen(const QString& datum, const QDate& kalender)
{
    // The button hidden at the start of each transfer reappears only when a date was rejected.
    VBUSoftButton9.setVisible(true);
    MsgBox(QStringLiteral("Das Buchungsdatum '") + datum
               + QStringLiteral("' dieser Zeile kann nicht als gültiges Datum erkannt werden und wird daher nicht "
                                "übernommen.\r\n\r\nIm Hauptfenster steht noch das Datum ")
               + kalender.toString(QStringLiteral("dd.MM.yyyy"))
               + QStringLiteral(". Tragen Sie dort bitte das richtige Datum ein, bevor Sie die Buchung speichern."),
           vbExclamation, QStringLiteral("Ungültiges Datumsformat"));
}
