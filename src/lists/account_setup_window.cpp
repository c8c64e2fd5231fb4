/*
 * Runs the modal dialog in which an account's name, start date and opening balance are entered,
 * either empty for a new account or filled from the account's last opening-balance record in the
 * booking file. The two show methods store the editor's rows, the row being changed and the
 * callback. Speichern then checks the name, the date and the amount in turn, hands the name and
 * balance to that callback and unloads the window. The date box is edited by overwriting one
 * selected character at a time; its focus, click, key-down, key-press and key-up handlers keep
 * this up together with m_datumstasten.
 */
#include "lists/account_setup_window.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_box.h"
#include "entry/date_input.h"
#include "lists/account_list.h"
#include "lists/booking_name_scans.h"
#include "lists/list_names.h"
#include "lists/name_prompt.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"
#include "startup/options_window.h"

#include <QLocale>

using namespace platform;

namespace {

// Fore colours of the amount box: Option1 (positive) sets grün and Option2 (negative) sets rot.
constexpr int grün = 0x8000;
constexpr int rot = 0xFF;

void beschriften(Label& label, const char* text, int links, int oben, int breite, int höhe, bool unterstrichen = false)
{
    label.setCaption(QString::fromUtf8(text));
    label.Move(links, oben, breite, höhe);
    label.setFontUnderline(unterstrichen);
}

} // namespace

Form24::Form24()
{
    setUpFixed(QStringLiteral("Form24"), QStringLiteral("Konto einrichten"), 4215, 5655, fixedToolFlags);

    beschriften(Label3, "Kontobezeichnung", 390, 330, 3435, 240, true);
    beschriften(Label1,
                "Bitte geben Sie eine aussagekräftige Bezeichnung ein, z.B. \"Girokonto\", \"Bargeld\" oder "
                "\"Sparbuch\".",
                390, 600, 3495, 645);
    Label1.setWordWrap(true);
    Text1.Move(390, 1260, 3435, 360);
    Text1.setMaxLength(30);
    beschriften(Label6, "Datum", 390, 1830, 3435, 240, true);
    // Two lines must fit above the date box; the break after "Erfas-" is the caption's own.
    beschriften(Label5, "Ab welchem Datum möchten Sie mit der Erfas- sung von Daten für dieses Konto beginnen?", 390,
                2100, 3705, 450);
    Label5.setWordWrap(true);
    Text3.Move(390, 2550, 3435, 360);
    Text3.setMaxLength(10);
    beschriften(Label2, "Anfangsbestand", 390, 3150, 3435, 240, true);
    beschriften(Label4, "Wie hoch war der Kontostand bzw. der Bargeld- bestand an diesem Tag?", 390, 3420, 3705, 450);
    Label4.setWordWrap(true);

    for (OptionButton* o : {&Option1, &Option2}) {
        o->setGraphical(true);
        o->setFontBold(true);
        o->setFontName(QStringLiteral("MS Sans Serif"));
        o->setFontSize(9.75);
    }
    // The positive sign is the default, and each show method sets it again on every opening.
    Option1.setValue(true);
    Text2.Move(1230, 3900, 1905, 375);
    Text2.setMaxLength(13);
    Text2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2.setForeColor(grün);
    Text2.setText(QStringLiteral("0,00"));
    for (TextBox* t : {&Text1, &Text3, &Text2}) {
        t->setFontName(QStringLiteral("MS Sans Serif"));
        t->setFontSize(9.75);
    }
    // The headings name the boxes; the explanation between them is no name.
    Text1.setAccessibleName(QStringLiteral("Kontobezeichnung"));
    Text3.setAccessibleName(QStringLiteral("Datum"));
    Text2.setAccessibleName(QStringLiteral("Anfangsbestand"));
    Option1.setAccessibleName(QStringLiteral("Anfangsbestand positiv"));
    Option2.setAccessibleName(QStringLiteral("Anfangsbestand negativ"));

    Frame1.Move(390, 4680, 3435, 555);
    placeButtons({
        {Option1, "+", 390, 3900, 375, 375, [this] { Option1_Click(); }},
        {Option2, "-", 810, 3900, 375, 375, [this] { Option2_Click(); }},
        {Command1, nullptr, 3180, 3900, 645, 375, [this] { Command1_Click(); }},
        {VBUSoftButton1, "Speichern", 45, 120, 1095, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Abbrechen", 1170, 120, 1095, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 2295, 120, 1095, 375, [this] { VBUSoftButton2_Click(); }},
    });

    Option1.MouseDown = [this](int, int, float, float) { Option1_MouseDown(); };
    Option2.MouseDown = [this](int, int, float, float) { Option2_MouseDown(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text2.Change = [this] { Text2_Change(); };
    Text2.GotFocus = [this] { Text2_GotFocus(); };
    Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
    Text3.MouseUp = [this](int, int, float, float) { Text3_Click(); };
    Text3.GotFocus = [this] { Text3_GotFocus(); };
    Text3.KeyDown = [this](int& k, int s) { Text3_KeyDown(k, s); };
    Text3.KeyPress = [this](int& k) { Text3_KeyPress(k); };
    Text3.KeyUp = [this](int& k, int s) { Text3_KeyUp(k, s); };
    Text3.LostFocus = [this] { Text3_LostFocus(); };
}

void Form24::neuZeigen(const QStringList& vorhanden, Übernahme nimmt)
{
    konten = vorhanden;
    // -1 marks a new account, so the duplicate check in Speichern exempts no row.
    geändert = -1;
    übernehmen = std::move(nimmt);
    Text1.setText(QString());
    Text3.setText(kurzesDatum(services().clock->today()));
    Text2.setText(zustand().nullbetrag);
    Option1.setValue(true);
    Show(vbModal);
}

void Form24::ändernZeigen(const QString& altname, const QStringList& vorhanden, int zeile, Übernahme nimmt)
{
    konten = vorhanden;
    geändert = zeile;
    übernehmen = std::move(nimmt);
    Text1.setText(altname);
    Text3.setText(QString());
    Text2.setText(QStringLiteral("0,00"));
    Option1.setValue(true);
    // Only the last live opening-balance record of the old name is read. Without one the date box
    // stays empty, and Speichern then asks for a date.
    if (const auto satz = listenscan::letzterAnfangsbestand(buchungsdatei::pfad(), altname)) {
        Text3.setText(kurzesDatum(oledate::toQDate(satz->datum)));
        // The amount is printed with two decimals in the current locale and its group separators
        // are removed. For example, 1234.5 gives "1234,50" in a German locale instead of
        // "1.234,50".
        Text2.setText(QLocale().toString(satz->betrag.alsDouble(), 'f', 2).remove(QLocale().groupSeparator()));
        // The record's art carries the sign, so an Ausgabe record selects the minus option.
        if (satz->art == Ausgabe) Option2.setValue(true);
    }
    Show(vbModal);
}

void Form24::Form_Load() { centerOnScreen(); }

// The caption is set on every activation, so it shows the currency that the shared state holds at
// that moment.
void Form24::Form_Activate() { Command1.setCaption(zustand().währung); }

void Form24::Command1_Click() { optionenZeigen(); }

void Form24::Option1_Click()
{
    Text2.setForeColor(grün);
    // The focus is moved only while the window is shown.
    if (isVisible()) Text2.SetFocus();
}

void Form24::Option2_Click()
{
    Text2.setForeColor(rot);
    if (isVisible()) Text2.SetFocus();
}

void Form24::Option1_MouseDown()
{
    if (zustand().sounds == 1) klangspielen(klangdatei(12));
}

void Form24::Option2_MouseDown()
{
    if (zustand().sounds == 1) klangspielen(klangdatei(11));
}

void Form24::Text1_GotFocus() { Text1.selectAll(); }

void Form24::Text1_KeyPress(int& keyAscii)
{
    // Setting keyAscii to 0 swallows the key, so no comma can enter an account name.
    if (keyAscii == ',') keyAscii = 0;
}

void Form24::Text2_Change() { betragsfeldGeändert(Text2); }

// The caret starts at the left end of the amount.
void Form24::Text2_GotFocus() { Text2.setCursorPosition(0); }

void Form24::Text2_KeyPress(int& keyAscii)
{
    // The hint is shown for a minus key; whether the key then reaches the box is left to
    // betragstasteFiltern.
    if (keyAscii == '-')
        MsgBox(
            QStringLiteral("Wenn Sie einen negativen Betrag eingeben wollen, wählen Sie bitte den Minus-Button links "
                           "neben dem Betragsfeld und geben Sie den Wert ohne Minus-Zeichen ein."),
            vbInformation, QStringLiteral("Negativer Anfangsbestand"));
    betragstasteFiltern(Text2, keyAscii);
}

void Form24::Text3_Click()
{
    // A click puts the caret somewhere else, so the record of the last typed digit is dropped and
    // the character at the caret is selected for overwriting.
    m_datumstasten.vergessen();
    Text3.setSelStart(Text3.cursorPosition());
    Text3.setSelLength(1);
}

void Form24::Text3_GotFocus()
{
    // Focus selects the first character, so typing overwrites the date from its start.
    Text3.setSelStart(0);
    Text3.setSelLength(1);
}

void Form24::Text3_KeyDown(int& keyCode, int shift)
{
    if (keyCode == vbKeyDelete) {
        // Delete is swallowed so the date keeps its length; backspace is swallowed in the
        // key-press handler as well.
        keyCode = 0;
        return;
    }
    // An arrow moves one step from the selection's end; the key-up rule takes it from there.
    if ((keyCode == vbKeyLeft || keyCode == vbKeyRight) && shift == 0) {
        const int neu = Text3.cursorPosition() + (keyCode == vbKeyLeft ? -1 : 1);
        // The caret is kept between 0 and the text length, so Left at position 0 stays at 0.
        Text3.setCursorPosition(qBound(0, neu, int(Text3.Text().size())));
        m_datumstasten.vergessen();
        // Setting keyCode to 0 stops the box's own handling of the arrow.
        keyCode = 0;
    }
}

void Form24::Text3_KeyPress(int& keyAscii)
{
    // A dot right after the first digit of the day or month ends that part, as in the entry tabs.
    const auto punkt =
        m_datumstasten.getippt(keyAscii, Text3.Text(), Text3.SelStart(), services().locale->shortDateFormat());
    if (keyAscii == vbKeyBack) {
        Text3.setSelLength(1);
        keyAscii = 0;
    } else if (keyAscii < '0' || keyAscii > '9') {
        // A non-digit changes the text only when getippt returned a rewritten text and caret; the
        // key itself never reaches the box.
        if (punkt) {
            Text3.setText(punkt->text);
            Text3.setCursorPosition(punkt->p);
        }
        keyAscii = 0;
    }
}

void Form24::Text3_KeyUp(int& keyCode, int)
{
    // After every key, datumsfeldAuswahl sets the selection anew from the text, the position and
    // the key, keeping one character selected for overwriting.
    Text3.setSelStart(datumsfeldAuswahl(Text3.Text(), Text3.SelStart(), keyCode));
    Text3.setSelLength(1);
}

void Form24::Text3_LostFocus() { datumPrüfen(); }

bool Form24::datumPrüfen()
{
    // The check runs both when the focus leaves the box and in Speichern, so an invalid entry is
    // replaced by today's date before it can be saved.
    const auto datum = datumLesen(Text3.Text());
    if (datum && jahrErlaubt(*datum)) return true;
    if (datum) MsgBox(ungültigesJahrText(), vbExclamation, QStringLiteral("Ungültiges Jahr"));
    else MsgBox(ungültigesFormatText(), vbExclamation, QStringLiteral("Ungültiges Format"));
    // Whatever the error, the box is reset to today's date.
    Text3.setText(kurzesDatum(services().clock->today()));
    return false;
}

void Form24::VBUSoftButton1_Click()
{
    // Trailing blanks are cut before all checks, so a name made only of blanks counts as missing.
    const QString name = ohneNachgestellteLeerzeichen(Text1.Text());
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Es wurde keine Kontobezeichnung angegeben."), vbCritical,
               QStringLiteral("Kontobezeichnung fehlt"));
        Text1.SetFocus();
        return;
    }
    if (Text3.Text().isEmpty()) {
        MsgBox(QStringLiteral("Es wurde kein Datum eingegeben angegeben."), vbCritical, QStringLiteral("Datum fehlt"));
        Text3.SetFocus();
        return;
    }
    // When an account is being changed, its old name without the standard mark is passed to
    // nameprüfen.
    const QString bisher = geändert >= 0 ? ohneStandardmarke(konten.value(geändert)) : QString();
    if (const auto fehler = nameprüfen(name, kontoRegeln(), {}, bisher)) {
        melden(*fehler);
        return;
    }
    // The row being changed is exempt, so an unchanged name can be saved again; for a new account,
    // -1 exempts no row.
    if (kontonameVergeben(konten, name, geändert)) {
        melden(kontoRegeln().vorhanden);
        return;
    }
    // The date is checked here too. On failure today's date has been put in and the dialog stays
    // open.
    if (!datumPrüfen()) return;

    listenscan::Anfangsbestand bestand;
    // datumPrüfen has just succeeded, so datumLesen yields a date here.
    bestand.datum = oledate::fromQDate(*datumLesen(Text3.Text()));
    bestand.negativ = Option2.Value();
    const Betrag betrag = betragwert(Text2.Text());
    // The sign is held by negativ alone and the amount is stored as non-negative. For example,
    // -12,50 typed with the plus option gives 12,50 and a positive balance.
    bestand.betrag = betrag < Betrag() ? -betrag : betrag;
    // If the callback throws, the window stays open, because Hide and the unload come after it.
    übernehmen(name, bestand);

    hauptfenster::übersichtFüllen();
    // The amount box is reset to the zero amount on both ways out.
    Text2.setText(zustand().nullbetrag);
    Hide();
    entladen(this);
}

void Form24::VBUSoftButton5_Click()
{
    Text2.setText(zustand().nullbetrag);
    Hide();
    entladen(this);
}

void Form24::VBUSoftButton2_Click() { hilfe(47); }
