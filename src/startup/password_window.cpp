/*
 * A password dialog with two uses: at start it asks for the book's password, which
 * startpasswortAbfragen tests against the stored hash; from the menu it sets or changes that
 * password and the ask-at-start option. The two prepare methods choose which fields are enabled,
 * and passok reads that state. Keys in both fields are filtered to letters.
 */
#include "startup/password_window.h"

#include "common/password_storage.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "common/windows1252.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

using namespace platform;

namespace {

// The letters a password may hold, as Windows-1252 bytes, so a key code below 256 is looked up as
// one byte; digits and signs are not in it.
const QByteArray erlaubteZeichen =
    cp1252::encode(QStringLiteral("abcdefghijklmnopqrstuvwxyzöäüßABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"));

// Shown in place of a stored password, which never goes into a control.
const QString platzhalter = QStringLiteral("**********");

void passwortfeld(TextBox& feld)
{
    // Ten characters at most; passok also requires at least five.
    feld.setMaxLength(10);
    feld.setEchoMode(QLineEdit::Password);
    feld.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    feld.setContextMenuPolicy(Qt::NoContextMenu); // no pasting past the key filter
    feld.setToolTipText(QStringLiteral("Es können nur alphabetische Zeichen eingegeben werden"));
    // Escape is refused with the warning like every other key that is no letter.
    feld.setKeepsEscape(true);
}

} // namespace

Form15::Form15()
{
    // The caption names the book; it is set on every showing.
    setUpFixed(QStringLiteral("Form15"), QString(), 5820, 3660,
               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Frame1.setCaption(QStringLiteral("Bitte Passwort eingeben (5 bis 10 Zeichen):"));
    Frame1.Move(120, 120, 5460, 735);
    Text1.Move(120, 300, 5220, 315);
    passwortfeld(Text1);
    Frame2.setCaption(QStringLiteral("Passwort-Wiederholung (bei Neueingabe):"));
    Frame2.Move(120, 960, 5460, 735);
    Text3.Move(120, 300, 5220, 315);
    passwortfeld(Text3);
    Check1.setCaption(QStringLiteral("Passwort nach jedem Start abfragen"));
    Check1.Move(120, 1800, 5460, 255);

    placeButtons({
        {VBUSoftButton1, "OK", 120, 2400, 1320, 375, [this] { passok(); }},
        {VBUSoftButton2, "Passwort ändern", 1500, 2400, 1320, 375, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton3, "Abbrechen", 2880, 2400, 1320, 375, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 4260, 2400, 1320, 375, [this] { VBUSoftButton4_Click(); }},
    });

    Check1.Click = [this] { Check1_Click(); };
    Text1.KeyPress = [this](int& taste) { passwortTaste(Text1, taste); };
    Text3.KeyPress = [this](int& taste) { passwortTaste(Text3, taste); };
}

bool Form15::darfSpeichern() { return zustand().startphase == 0; }

void Form15::Form_Load()
{
    centerOnScreen();
    // A ticked box stands for passwortmodus 2 and an unticked one for 1, as in Check1_Click.
    Check1.setValue(zustand().passwortmodus == 2 ? 1 : 0);
}

void Form15::Form_Activate()
{
    setCaption(QStringLiteral("Passwort für das Haushaltsbuch '") + zustand().buchname + QStringLiteral("'"));
}

void Form15::fürStartVorbereiten()
{
    m_startAbgebrochen = false;
    // The ask-at-start box is ticked and locked, only the first field is open and 'Passwort
    // ändern' is off; during the start phase passok then only hides the window, and
    // startpasswortAbfragen tests what was typed.
    Check1.setValue(1);
    Check1.setEnabled(false);
    Text1.setText(QString());
    Text1.setEnabled(true);
    Frame1.setEnabled(true);
    Text3.setEnabled(false);
    Frame2.setEnabled(false);
    VBUSoftButton2.setEnabled(false);
}

void Form15::fürMenüVorbereiten()
{
    Check1.setEnabled(true);
    Check1.setValue(zustand().passwortmodus == 2 ? 1 : 0);
    const bool gespeichert = !zustand().passwort.isEmpty();
    // With a password stored, the first field shows the placeholder and stays locked until
    // 'Passwort ändern' opens both fields; without one, both fields are open for a new password.
    if (gespeichert) {
        Text1.setText(platzhalter);
        Text1.setEnabled(false);
        Frame1.setEnabled(false);
    } else {
        Text1.setText(QString());
    }
    Text3.setText(QString());
    Text3.setEnabled(!gespeichert);
    Frame2.setEnabled(!gespeichert);
    VBUSoftButton2.setEnabled(gespeichert);
}

void Form15::Check1_Click()
{
    zustand().passwortmodus = Check1.Value() == 1 ? 2 : 1;
    if (darfSpeichern()) opt_speichern();
}

void Form15::passwortTaste(TextBox& feld, int& keyAscii)
{
    // Enter moves on from the first field to the repeat field when it is open, and otherwise
    // confirms; in the repeat field it moves on to the check box. Setting keyAscii to 0 swallows
    // the key.
    if (keyAscii == 13) {
        keyAscii = 0;
        if (&feld == &Text3) Check1.SetFocus();
        else if (Text3.isEnabled()) Text3.SetFocus();
        else passok();
        return;
    }
    // Backspace (8) and the listed letters pass; every other code, including those above 255, is
    // swallowed with a warning.
    if (keyAscii == 8 || (keyAscii > 0 && keyAscii < 256 && erlaubteZeichen.contains(char(keyAscii)))) return;
    keyAscii = 0;
    MsgBox(QStringLiteral("Achtung: Zeichen und Ziffern können nicht eingegeben werden."), vbExclamation,
           QStringLiteral("Passwort-Eingabe"));
}

void Form15::neuEingeben(const QString& meldung)
{
    MsgBox(meldung, vbOKOnly, QStringLiteral("Passwort"));
    Text1.setText(QString());
    Text3.setText(QString());
    Text1.SetFocus();
}

void Form15::passok()
{
    auto& z = zustand();
    z.passwortmodus = Check1.Value() == 1 ? 2 : 1;
    if (darfSpeichern()) opt_speichern();

    // A new password is checked and stored only when the first field is open outside the start
    // phase; with the field locked, the stored password stays as it is.
    if (Text1.isEnabled() && z.startphase == 0) {
        if (Text3.Text() != Text1.Text())
            return neuEingeben(
                QStringLiteral("Das Passwort wurde unterschiedlich eingegeben. Bitte versuchen Sie es erneut."));
        if (Text1.Text().size() < 5)
            return neuEingeben(
                QStringLiteral("Das Passwort muss mindestens fünf Zeichen lang sein. Bitte versuchen Sie es erneut."));
        z.passwort = passwortHashen(Text1.Text());
        opt_speichern();
    }
    Hide();
}

void Form15::VBUSoftButton2_Click()
{
    Text1.setText(QString());
    Text3.setText(QString());
    Text1.setEnabled(true);
    Text3.setEnabled(true);
    Frame1.setEnabled(true);
    Frame2.setEnabled(true);
    Text1.SetFocus();
}

void Form15::VBUSoftButton3_Click()
{
    // During the start-up prompt, cancelling only hides the window and sets the flag the caller
    // reads; from the menu it unloads the window.
    if (zustand().startphase == 1) {
        m_startAbgebrochen = true;
        Hide();
        return;
    }
    entladen(this);
}

void Form15::VBUSoftButton4_Click() { hilfe(40); }

Startpasswort startpasswortAbfragen()
{
    Form15& fenster = platform::fenster<Form15>();
    fenster.fürStartVorbereiten();
    fenster.Show(vbModal);
    // An unloaded window or a cancelled prompt counts as cancelled; otherwise the typed text is
    // tested against the stored hash.
    if (!formgeladen(&fenster) || fenster.startAbgebrochen()) return Startpasswort::Abgebrochen;
    if (passwortStimmt(fenster.Text1.Text(), zustand().passwort)) return Startpasswort::Richtig;
    MsgBox(QStringLiteral("Das Passwort ist falsch. Das Programm wird beendet."), vbOKOnly, QStringLiteral("Passwort"));
    return Startpasswort::Falsch;
}
