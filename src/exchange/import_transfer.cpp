// Form27::karteifüllen: the row on display goes into the main window's open
// entry tab. Nothing is saved here; the user completes and saves the booking.

#include "common/import_state.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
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

// An account that is not in the list leaves the list as it was, unless a
// booking of this import was saved: then that booking's account is taken.
void kontoWählen(ComboBox& liste, const QString& zelle, int rückfall)
{
    const int gefunden = zelle.isEmpty() ? -1 : eintragsindex(liste, zelle);
    if (gefunden >= 0) liste.setListIndex(gefunden);
    else if (rückfall >= 0 && rückfall < liste.ListCount()) liste.setListIndex(rückfall);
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
    if (t >= 0 && t <= 2) {
        const QString datum = zelle(zeileBuchungsdatum);
        if (!datum.isEmpty()) {
            if (datumungueltig(datum) == 0)
                f.Calendar1[t].setValue(*oledate::parse(datum, services().clock->today().year()));
            else VBUSoftButton9.setVisible(true);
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

        kontoWählen(f.kontocombo[t], zelle(zeileKonto), z.importkonto);
        if (t == 2) {
            const QString gegenkonto = zelle(zeileGegenkonto);
            if (!gegenkonto.isEmpty()) {
                const int gefunden = eintragsindex(f.kontocombo[3], gegenkonto);
                if (gefunden >= 0) f.kontocombo[3].setListIndex(gefunden);
            }
        }

        auto& locale = *services().locale;
        f.Text3[t].setText(bankbetragText(zelle(zeileBetrag), locale.decimalSeparator(), locale.thousandsSeparator(),
                                          zustand().nullbetrag));

        const QString stichwort = zelle(zeileStichwort);
        if (!stichwort.isEmpty()) f.stichwortcombo[t].setText(stichwort);

        const QString person = zelle(zeilePerson);
        const int gefunden = person.isEmpty() ? -1 : eintragsindex(f.personcombo[t], person);
        const int wahl = gefunden >= 0 ? gefunden : z.importperson;
        if (wahl >= 0 && wahl < f.personcombo[t].ListCount()) {
            f.personcombo[t].setListIndex(wahl);
            f.Text9[t].setText(f.personcombo[t].Text());
        }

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
}
