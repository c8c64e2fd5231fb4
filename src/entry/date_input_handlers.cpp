// The booking date of the entry tabs: the month calendar Calendar1, the date box
// Text2 lying over it (long date; short date in overtype mode while edited) and
// the button "heute".

#include "common/ole_date.h"
#include "common/shared_state.h"
#include "entry/date_input.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "main_window/main_window.h"

#include <utility>

using namespace platform;

namespace {

// The date box is being edited while its length is limited to the short date's.
bool wirdBearbeitet(const TextBox& feld) { return feld.MaxLength() != 0; }

} // namespace

void Form1::kalenderSetzen(int index, const QDate& datum)
{
    Calendar& kalender = Calendar1[index];
    const QDate vorher = kalender.Value();
    kalender.setValue(datum);
    // The refresh reports the date also when it stayed, so box and booking date follow the calendar.
    if (kalender.Value() == vorher) Calendar1_DateChange(index);
}

void Form1::Calendar1_DateChange(int index)
{
    if (wirdBearbeitet(Text2[index])) return;
    const QDate neu = Calendar1[index].Value();
    Text2[index].setText(langesDatum(neu));
    eingabedatum = oledate::fromQDate(kurzZurückgelesen(neu));
    buchungsdatumÜbernehmen(index, neu);
}

void Form1::Calendar1_Click(int index)
{
    auto& z = zustand();
    if (z.startphase != 1) {
        if (index < 2) kategoriecombo[index].SetFocus();
        else Text3[2].SetFocus();
        tabdatum.fill(eingabedatum);
    }
    if (datumsformatUngeeignet(oledate::toQDate(eingabedatum)))
        MsgBox(datumsformatWarnung(), vbExclamation | vbOKOnly, QStringLiteral("Datumsformat"));
}

void Form1::Text2_Click(int index)
{
    TextBox& feld = Text2[index];
    const QString kurz = kurzesDatum(oledate::toQDate(eingabedatum));
    feld.setMaxLength(int(kurz.size()));
    feld.setText(kurz);
    feld.setSelStart(0);
    feld.setSelLength(1);
    datumstasten[index].vergessen();
}

void Form1::Text2_KeyDown(int index, int& keyCode, int shift)
{
    if (keyCode == vbKeyDelete) {
        keyCode = 0;
        return;
    }
    // An arrow collapses the one-character selection and moves the caret one step
    // from the selection's end (the key-up rule relies on it), not to its edge.
    if ((keyCode == vbKeyLeft || keyCode == vbKeyRight) && shift == 0) {
        TextBox& feld = Text2[index];
        const int ende = feld.cursorPosition();
        const int neu = keyCode == vbKeyLeft ? ende - 1 : ende + 1;
        feld.setCursorPosition(qBound(0, neu, int(feld.Text().size())));
        datumstasten[index].vergessen();
        keyCode = 0;
    }
}

void Form1::Text2_KeyPress(int index, int& keyAscii)
{
    TextBox& feld = Text2[index];
    // A dot right after the first digit of the day or month ends that part; the key-up
    // rule then selects the next part's first digit, as after a second digit.
    const auto punkt =
        datumstasten[index].getippt(keyAscii, feld.Text(), feld.SelStart(), services().locale->shortDateFormat());
    if (keyAscii == vbKeyBack) {
        feld.setSelLength(1);
        keyAscii = 0;
    } else if (keyAscii == vbKeyReturn) {
        if (index < 2) kategoriecombo[index].SetFocus();
        else Text3[2].SetFocus();
        keyAscii = 0;
    } else if (keyAscii < '0' || keyAscii > '9') {
        if (punkt) {
            feld.setText(punkt->text);
            feld.setCursorPosition(punkt->p);
        }
        keyAscii = 0;
    }
}

void Form1::Text2_KeyUp(int index, int& keyCode, int shift)
{
    TextBox& feld = Text2[index];
    feld.setSelStart(datumsfeldAuswahl(feld.Text(), feld.SelStart(), keyCode));
    feld.setSelLength(1);
}

void Form1::Text2_LostFocus(int index)
{
    TextBox& feld = Text2[index];
    const QString s = feld.Text();
    const bool bearbeitet = wirdBearbeitet(feld);
    // Unedited, the box shows its calendar's long date, whatever the system's long format reads back as.
    const QDate kalenderdatum = Calendar1[index].Value();
    const auto datum =
        !bearbeitet && s == langesDatum(kalenderdatum) ? std::optional<QDate>(kalenderdatum) : datumLesen(s);
    if (datum && jahrErlaubt(*datum)) {
        // While the box is edited the calendar's date change does nothing; the box takes over itself.
        Calendar1[index].setValue(*datum);
        feld.setMaxLength(0);
        feld.setText(langesDatum(*datum));
        eingabedatum = oledate::fromQDate(kurzZurückgelesen(*datum));
        // A typed date updates the recurrence row as a calendar change does, so the stored series end is right.
        if (bearbeitet) buchungsdatumÜbernehmen(index, *datum);
        return;
    }
    if (datum) MsgBox(ungültigesJahrText(), vbExclamation | vbOKOnly, QStringLiteral("Ungültiges Jahr"));
    else MsgBox(ungültigesFormatText(), vbExclamation | vbOKOnly, QStringLiteral("Ungültiges Format"));
    feld.setMaxLength(0);
    kalenderSetzen(index, services().clock->today());
}

void Form1::VBUSoftButton6_Click(int index)
{
    auto& z = zustand();
    Calendar1[index].setValue(services().clock->today());
    if (z.startphase != 1) tabdatum.fill(eingabedatum);
}
