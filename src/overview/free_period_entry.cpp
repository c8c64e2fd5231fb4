// The free period's two date boxes: overwrite entry in the fixed "dd.mm.yy"
// form, red while a box holds no usable date, applied with "Übernehmen".

#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/free_period.h"
#include "overview/period_stepping.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

constexpr int schwarz = 0;
constexpr int rot = 255;

// Past the end of the text, mid gives an empty string, so the test is false.
bool istPunkt(const TextBox& box, int stelle) { return box.text().mid(stelle, 1) == QLatin1String("."); }

// One character selected from `stelle` on: the overwrite cursor.
void cursorSetzen(TextBox& box, int stelle)
{
    box.setSelStart(stelle);
    box.setSelLength(1);
}

void anfangWählen(TextBox& box)
{
    box.SetFocus();
    cursorSetzen(box, 0);
}

} // namespace

// The box goes black first, then färbung may turn it red again; beideSchwarz also clears a red
// left on the other box.
void Form1::Text14_Change(int index)
{
    TextBox& box = Text14[index];
    box.setForeColor(schwarz);
    const freierzeitraum::Färbung f =
        freierzeitraum::färbung(index, Text14[0].text(), Text14[1].text(), services().clock->today());
    if (f.rot) box.setForeColor(rot);
    if (f.beideSchwarz) {
        Text14[0].setForeColor(schwarz);
        Text14[1].setForeColor(schwarz);
    }
}

// A click on a dot, at position 2 or 5, moves the cursor to the digit after it.
void Form1::Text14_Click(int index)
{
    zeitraumtasten[index].vergessen();
    TextBox& box = Text14[index];
    int stelle = box.SelStart();
    if (stelle == 2) stelle = 3;
    if (stelle == 5) stelle = 6;
    cursorSetzen(box, stelle);
}

// Any key shows the apply button and hides VBUSoftButton10. The caret is kept in
// datumscaretBeiTaste because KeyUp steps from where the key went down.
void Form1::Text14_KeyDown(int index, int& taste, int)
{
    VBUSoftButton5.setVisible(true);
    VBUSoftButton10.setVisible(false);
    TextBox& box = Text14[index];
    datumscaretBeiTaste = box.SelStart();
    // Swallowing these keys keeps the text at its fixed length and positions.
    if (taste == vbKeyDelete || taste == vbKeyInsert) { // Shift+Insert would paste
        taste = 0;
        return;
    }
    const bool ziffernblock = taste >= vbKeyNumpad0 && taste <= vbKeyNumpad0 + 9;
    // On the from box's last character (position 7), Return, Right or a keypad digit jumps to the
    // to box instead.
    if (index == 0 && box.SelStart() == 7 && (taste == vbKeyReturn || taste == vbKeyRight || ziffernblock)) {
        taste = 0;
        Text14[1].SetFocus();
        return;
    }
    // The arrows move the one-character cursor on key up, stepping over the dots.
    if (taste == vbKeyLeft || taste == vbKeyRight) {
        zeitraumtasten[index].vergessen();
        taste = 0;
    }
}

// Digits pass through and overwrite the selected character. Backspace only re-selects, Return
// moves focus on, and every other character is dropped by zeichen = 0.
void Form1::Text14_KeyPress(int index, int& zeichen)
{
    TextBox& box = Text14[index];
    // A dot right after the first digit of the day or month ends that part with a leading
    // zero; the key-up rule then steps over the dot. No other dot can be typed.
    const auto punkt = zeitraumtasten[index].getippt(zeichen, box.text(), box.SelStart(), freierzeitraum::feldmuster);
    if (punkt) {
        box.setText(punkt->text);
        box.setCursorPosition(punkt->p);
    }
    if (zeichen >= '0' && zeichen <= '9') {
        VBUSoftButton5.setVisible(true);
        VBUSoftButton10.setVisible(false);
        return;
    }
    // Backspace is also dropped below, so it deletes nothing.
    if (zeichen == vbKeyBack) cursorSetzen(box, box.SelStart());
    if (zeichen == vbKeyReturn) {
        if (index == 0) Text14[1].SetFocus();
        else VBUSoftButton5.SetFocus();
    }
    zeichen = 0;
}

// Example: caret 3 and Left gives 2, a dot, so 1. Caret 1 and Right gives 2, a dot, so 3.
void Form1::Text14_KeyUp(int index, int& taste, int)
{
    TextBox& box = Text14[index];
    if (taste == vbKeyLeft) {
        // Left at the start of the to box lands on the from box's last character.
        if (index == 1 && datumscaretBeiTaste == 0) {
            Text14[0].SetFocus();
            cursorSetzen(Text14[0], 7);
            return;
        }
        int stelle = std::max(0, datumscaretBeiTaste - 1);
        if (istPunkt(box, stelle)) stelle = std::max(0, stelle - 1);
        cursorSetzen(box, stelle);
        return;
    }
    if (taste == vbKeyRight) {
        int stelle = std::min(7, datumscaretBeiTaste + 1);
        if (istPunkt(box, stelle)) ++stelle;
        cursorSetzen(box, stelle);
        return;
    }
    // After a typed digit the caret sits past the overwritten character. Typing at 1 leaves it at
    // 2, a dot, so the cursor moves to 3.
    int stelle = box.SelStart();
    if (istPunkt(box, stelle)) ++stelle;
    cursorSetzen(box, stelle);
}

// Leaving the box drops the one-character cursor selection.
void Form1::Text14_LostFocus(int index)
{
    Text14[index].setSelLength(0);
    Text14[index].setSelStart(0);
}

// On a failed check the message names the problem; an unusable date is replaced by today's date
// and that box is focused. Only a passing check changes the period.
void Form1::VBUSoftButton5_Click()
{
    using freierzeitraum::Prüfung;
    auto& z = zustand();
    const QDate heute = services().clock->today();
    const QString ungültig = QStringLiteral(
        "Sie haben ein ungültiges Datum eingegeben. Das Datum wird daher auf den heutigen Tag geändert.");
    const QString ungültigesJahr =
        QStringLiteral("Sie haben ein ungültiges Jahr eingegeben. Das Datum wird daher auf den heutigen Tag geändert.");
    const auto berichtigen = [&](int index, const QString& text, const QString& titel) {
        MsgBox(text, vbExclamation | vbOKOnly, titel);
        Text14[index].setText(datumheute());
        Text14[index].setForeColor(schwarz);
        anfangWählen(Text14[index]);
    };
    switch (freierzeitraum::prüfen(Text14[0].text(), Text14[1].text(), heute)) {
    case Prüfung::vonUngültig: return berichtigen(0, ungültig, QStringLiteral("Ungültiges Format"));
    case Prüfung::bisUngültig: return berichtigen(1, ungültig, QStringLiteral("Ungültiges Format"));
    case Prüfung::vonJahr: return berichtigen(0, ungültigesJahr, QStringLiteral("Ungültiges Jahr"));
    case Prüfung::bisJahr: return berichtigen(1, ungültigesJahr, QStringLiteral("Ungültiges Jahr"));
    case Prüfung::reihenfolge:
        MsgBox(QStringLiteral("Das zweite Datum muss zeitlich nach dem ersten Datum liegen."), vbExclamation | vbOKOnly,
               QStringLiteral("Ungültiger Zeitraum"));
        anfangWählen(Text14[0]);
        return;
    case Prüfung::gültig: break;
    }
    // prüfen has already parsed both texts, so both optionals hold a value here.
    const QDate von = *freierzeitraum::datum(Text14[0].text(), heute);
    const QDate bis = *freierzeitraum::datum(Text14[1].text(), heute);
    // Both the current period and the stored free period take the dates before the table is
    // refilled from them.
    z.zeitraumbeginn = z.freibeginn = oledate::fromQDate(von);
    z.zeitraumende = z.freiende = oledate::fromQDate(bis);
    tabellefüllen();
    // Written back from the dates, so entry 5 keeps its fixed "dd.mm.yy" positions.
    Combo3.setList(5, zeitraumschritt::freitext(z.zeitraumbeginn, z.zeitraumende));
    minitabfüllen();
    opt_speichern();
    VBUSoftButton5.setVisible(false);
    // VBUSoftButton10 shows only while today lies outside the applied period.
    VBUSoftButton10.setVisible(heute < von || heute > bis);
    tab1.setFocus();
}

// Only shows the warning about the whole-period setting; nothing else changes.
void Form1::VBUSoftButton7_Click()
{
    MsgBox(QStringLiteral("Da Ihre Datenbank sehr viele Buchungen enthält, sollten Sie die Einstellung \"Zeitraum: "
                          "Gesamt (bis heute)\" nicht dauerhaft beibehalten. Vor allem beim Programmstart und beim "
                          "Buchen kann es sonst zu Verzögerungen kommen, da dann jeweils tausende Buchungen in die "
                          "Übersichtstabelle geladen werden müssen.\r\n\r\nUm solche Verzögerungen zu vermeiden, "
                          "sollten Sie nach der Wahl des gesamten Zeitraums wieder einen kürzeren Zeitraum wählen."),
           vbExclamation | vbOKOnly, QStringLiteral("Achtung: Verzögerungen möglich"));
}
