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
#include "main_window/main_window.h"

#include <cmath>

using namespace platform;

namespace {

int eintragsindex(const ComboBox& liste, const QString& text)
{
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.List(i) == text) return i;
    return -1;
}

// A name that is in the list is chosen. Otherwise the name of the last booking
// saved during this import is taken; without one, a cell naming something the
// list lacks leaves no entry chosen and the display box empty, so nothing of
// the previous row stays behind. An empty cell without such a booking leaves
// the list as it was.
void nameWählen(ComboBox& liste, TextBox& anzeige, const QString& zelle, int rückfall)
{
    const int gefunden = zelle.isEmpty() ? -1 : eintragsindex(liste, zelle);
    const int wahl = gefunden >= 0 ? gefunden : rückfall < liste.ListCount() ? rückfall : -1;
    if (wahl < 0 && zelle.isEmpty()) return;
    liste.setListIndex(wahl);
    anzeige.setText(wahl < 0 ? QString() : liste.Text());
}

} // namespace

void Form27::karteifüllen()
{
    auto& z = importzustand();
    VBUSoftButton9.setVisible(false);
    if (z.importbuchung == 0 && z.ohnekopfzeile == 0) return;

    Form1& f = fenster<Form1>();
    const int t = f.kartei.Tab() - 1;
    tab1.setVisible(false);
    tab1.setCol(2);
    auto zelle = [this](int zeile) {
        tab1.setRow(zeile);
        return tab1.TextMatrix(zeile, 2);
    };
    QString ungelesenesDatum;
    if (t >= 0 && t <= 2) {
        const QString datum = zelle(zeileBuchungsdatum);
        if (!datum.isEmpty()) {
            if (datumungueltig(datum) == 0)
                f.Calendar1[t].setValue(*oledate::parseLocaleDate(datum, services().clock->today().year()));
            else ungelesenesDatum = datum;
        }

        if (t < 2) {
            // The category first: its reaction may fill other fields from the last booking of that category.
            const QString kategorie = zelle(zeileKategorie);
            if (!kategorie.isEmpty()) {
                const int gefunden = eintragsindex(f.kategoriecombo[t], kategorie);
                f.kategoriecombo[t].setListIndex(gefunden);
                if (gefunden < 0) f.Text5[t].setText(QString());
            }
        }

        nameWählen(f.kontocombo[t], f.Text6[t], zelle(zeileKonto), z.importkonto);
        if (t == 2) nameWählen(f.kontocombo[3], f.Text6[3], zelle(zeileGegenkonto), -1);

        auto& locale = *services().locale;
        f.Text3[t].setText(bankbetragText(zelle(zeileBetrag), locale.decimalSeparator(), locale.thousandsSeparator(),
                                          zustand().nullbetrag));

        const QString stichwort = zelle(zeileStichwort);
        if (!stichwort.isEmpty()) f.stichwortcombo[t].setText(stichwort);

        nameWählen(f.personcombo[t], f.Text9[t], zelle(zeilePerson), z.importperson);

        if (t == 0) {
            const QString luxus = zelle(zeileLuxusklasse);
            if (!luxus.isEmpty()) {
                // A number outside 1 to 3 means no class.
                const int index = führendeGanzzahl(luxus) - 1;
                f.luxuscombo[0].setListIndex(index >= 0 && index <= 2 ? index : -1);
            }
        }
    }
    tab1.setVisible(true);
    if (!ungelesenesDatum.isEmpty()) datumNichtÜbernommen(ungelesenesDatum, f.Calendar1[t].Value());
}

// Said before the user can save, so the booking does not land on another day unnoticed.
void Form27::datumNichtÜbernommen(const QString& datum, const QDate& kalender)
{
    VBUSoftButton9.setVisible(true);
    MsgBox(QStringLiteral("Das Buchungsdatum '") + datum
               + QStringLiteral("' dieser Zeile kann nicht als gültiges Datum erkannt werden und wird daher nicht "
                                "übernommen.\r\n\r\nIm Hauptfenster steht noch das Datum ")
               + kalender.toString(QStringLiteral("dd.MM.yyyy"))
               + QStringLiteral(". Tragen Sie dort bitte das richtige Datum ein, bevor Sie die Buchung speichern."),
           vbExclamation, QStringLiteral("Ungültiges Datumsformat"));
}
