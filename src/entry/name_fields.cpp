// The name fields of the entry tabs: category, account and person (lists with
// a display box laid over them that holds the saved value), the keyword box
// with its list, completion and learning, and the luxury class.

#include "common/betrag.h"
#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/booking_builder.h"
#include "entry/entry_panel_modes.h"
#include "entry/import_hooks.h"
#include "lists/list_editors.h"
#include "entry/name_rules.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

using namespace platform;

namespace {

// A tip is due only when tips are switched on (1) and that tip's never-again flag is still 0.
bool tippFällig(int nummer) { return zustand().tippsanzeigen == 1 && zustand().tippnichtmehr[nummer] == 0; }

const QString kategorieFrage =
    QStringLiteral("Für diese Datenbank wurden noch keine Kategorien erfasst.\r\n\r\nSie können Kategorien im Menü "
                   "'Einstellungen'/'Kategorien' eintragen. Soll das Fenster jetzt aufgerufen werden?");
// Two wordings of the same question: this one for a click on the account display box, the next for
// focus on the empty account list.
const QString kontoFrageAnzeige =
    QStringLiteral("Für diese Datenbank wurden noch keine Konten erfasst.\r\n\r\nSie können Konten im Menü "
                   "'Einstellungen'/'Konten' anlegen. Soll das Fenster jetzt aufgerufen werden?");
const QString kontoFrageListe =
    QStringLiteral("Für dieses Haushaltsbuch wurden noch keine Konten erfasst.\r\n\r\nSie können Konten im Menü "
                   "'Einstellungen'/'Konten' anlegen. Soll das Fenster jetzt aufgerufen werden?");

// The category's latest booking fills a new booking of tab k.
void ausLetzterBuchungFüllen(Form1& f, int k)
{
    const auto& z = zustand();
    const QString kategorie = f.kategoriecombo[k].Text();
    // Tab 0 looks for the category's latest expense and tab 1 for its latest income; only the last
    // 200 records are searched.
    const std::optional<Buchungssatz> satz =
        letzteBuchungDerKategorie(buchungsdatei::pfad(), kategorie, k == 0 ? Ausgabe : Einnahme);
    if (!satz) return;
    const QString konto = satz->konto1.text();
    // The account is copied only if it still appears in account slots 1 to 100; otherwise the
    // account box keeps its text.
    for (int i = 1; i <= 100; ++i) {
        if (!z.konten[i].isEmpty() && z.konten[i] == konto) {
            f.Text6[k].setText(konto);
            break;
        }
    }
    f.Text3[k].setText(betragFormat(satz->betrag, betragsmusterTabelle));
    // The amount is always copied; the keyword, the luxury class, the person and both extra fields
    // are copied only while Picture12[k] is shown.
    if (!f.Picture12[k].Visible()) return;
    f.stichwortcombo[k].setText(satz->stichwort.text());
    // Only the expense tab has a luxury class, which is held in luxuscombo[0].
    if (k == 0) f.luxuscombo[0].setListIndex(luxusklasseIndex(satz->luxusklasse.text()));
    f.Text9[k].setText(satz->person.text());
    f.Text10[k].setText(satz->zusatzfeld1.text());
    f.Text11[k].setText(satz->zusatzfeld2.text());
}

// Delete in a list empties its display box; the list handles the key as usual.
void entfernenLeert(int keyCode, TextBox& anzeige)
{
    // The key is not consumed, so the list still handles Delete itself.
    if (keyCode == vbKeyDelete) anzeige.setText(QString());
}

// Display boxes cannot be typed into: any key but Delete empties them.
void anzeigeTaste(TextBox& anzeige, int& keyCode)
{
    // Delete passes through and edits the box as usual; any other key clears the saved value and
    // is dropped by setting keyCode to 0.
    if (keyCode == vbKeyDelete) return;
    anzeige.setText(QString());
    keyCode = 0;
}

} // namespace

void Form1::kategoriecombo_Click(int k)
{
    const auto& z = zustand();
    Text8[k].setVisible(false);
    Text5[k].setText(kategoriecombo[k].Text());
    // The fill runs only for a new booking (not in overwrite mode) and only when the setting to
    // insert the last booking is 1.
    if (!imÜberschreibmodus(k) && z.letztebuchungeinfügen == 1) {
        // The old values are cleared only when the page on display is this entry tab (page k + 1);
        // otherwise the fill simply writes over the fields it sets.
        if (kartei.Tab() == k + 1) {
            kontocombo[k].setListIndex(-1);
            standardkontoWählen(k);
            // The amount goes back to the configured zero amount, not to an empty text.
            Text3[k].setText(z.nullbetrag);
            stichwortcombo[k].setText(QString());
            if (k == 0) luxuscombo[0].setListIndex(-1);
            Text9[k].setText(QString());
            Text10[k].setText(QString());
            Text11[k].setText(QString());
        }
        ausLetzterBuchungFüllen(*this, k);
    }
    // Tip 6 is not shown while the import assistant is loaded.
    if (!importassistentGeladen() && tippFällig(6)) tippzeigen(6);
}

void Form1::kategoriecombo_KeyDown(int k, int& keyCode, int) { entfernenLeert(keyCode, Text5[k]); }

void Form1::kategoriecombo_LostFocus(int k)
{
    Text8[k].setVisible(false);
    if (zustand().sounds != 1) return;
    const QString kategorie = kategoriecombo[k].Text();
    const int klangnummer = kategorieklang(kategorie);
    // The sound plays only if the category has a sound number and the list text was actually taken
    // into the display box, not merely scrolled to.
    if (klangnummer != 0 && Text5[k].Text() == kategorie) klangspielenwarten(klangdatei(klangnummer));
}

void Form1::kontocombo_Click(int k) { Text6[k].setText(kontocombo[k].Text()); }

void Form1::kontocombo_GotFocus(int k)
{
    if (kontocombo[k].ListCount() != 0) return;
    if (MsgBox(kontoFrageListe, vbYesNo | vbInformation, QStringLiteral("Kein Konto vorhanden")) != vbYes) return;
    // The focus moves to the amount box before the modal editor opens. Lists with an index above 2
    // share Text3[2].
    Text3[std::min(k, 2)].SetFocus();
    konteneditorZeigen();
}

void Form1::kontocombo_KeyDown(int k, int& keyCode, int) { entfernenLeert(keyCode, Text6[k]); }

void Form1::personcombo_Click(int k)
{
    Text9[k].setText(personcombo[k].Text());
    if (!importassistentGeladen() && tippFällig(5)) tippzeigen(5);
}

void Form1::personcombo_KeyDown(int k, int& keyCode, int) { entfernenLeert(keyCode, Text9[k]); }

void Form1::stichwortcombo_KeyPress(int k, int& keyAscii)
{
    // Typed commas are dropped, so a keyword never contains one.
    if (keyAscii == ',') {
        keyAscii = 0;
        return;
    }
    // Backspace is always allowed, even at full length.
    if (keyAscii == vbKeyBack) return;
    const ComboBox& box = stichwortcombo[k];
    const qsizetype ausgewählt = box.lineEdit() ? box.lineEdit()->selectedText().size() : 0;
    // At 100 characters further typing is refused with a beep, unless all 100 are selected and
    // would be replaced. For example, 100 characters with 5 selected refuses the key.
    if (box.Text().size() == stichwortLänge && ausgewählt != stichwortLänge) {
        keyAscii = 0;
        QApplication::beep();
    }
}

void Form1::stichwortcombo_KeyUp(int k, int& keyCode, int)
{
    // Navigation and deleting keys skip completion, so a deletion is not undone at once by
    // completing the text again.
    if (keyCode == vbKeyDown || keyCode == vbKeyShift || keyCode == vbKeyBack || keyCode == vbKeyDelete
        || keyCode == vbKeyUp)
        return;
    ComboBox& box = stichwortcombo[k];
    const QString getippt = box.Text();
    const int l = int(getippt.size());
    if (l == 0) return;
    QStringList einträge;
    // The candidates are the box's list in list order, as Text5_Change built it for the current
    // category.
    for (int i = 0; i < box.ListCount(); ++i) einträge << box.List(i);
    const QString ergänzt = stichwortVervollständigen(einträge, getippt);
    if (ergänzt == getippt) return;
    box.setText(ergänzt);
    // The completed tail is selected so that further typing replaces it. For example, typed "Ba"
    // (l = 2) completed to "Bahn" selects the 2 characters "hn" from position 2.
    if (QLineEdit* feld = box.lineEdit()) feld->setSelection(std::min(l, int(ergänzt.size())), int(ergänzt.size()) - l);
}

void Form1::stichwortcombo_LostFocus(int k)
{
    ComboBox& box = stichwortcombo[k];
    // A keyword with a forbidden first character is reported, the focus returns to the box, and
    // nothing is learned.
    const QString fehler = stichwortFehler(box.Text());
    if (!fehler.isEmpty()) {
        MsgBox(fehler, vbOKOnly, QString());
        box.SetFocus();
        return;
    }
    // Without a category the box is disabled; it only loses the focus so when a
    // save empties the tab, and the save has filed the keyword already.
    if (k == 2 || !Text5[k].Text().isEmpty()) stichwortAblegen(k);
    if (tippFällig(18)) tippzeigen(18);
}

void Form1::stichwortAblegen(int k)
{
    auto& z = zustand();
    const QString stichwort = gespeichertesStichwort(stichwortcombo[k].Text());
    if (stichwort.isEmpty()) return;
    // The learned entry is the trimmed category (or transferPräfix on tab 2) followed by the
    // keyword. For example, "Auto " plus "Tanken" gives "AutoTanken", which stichwörterMitPräfix
    // later strips back to "Tanken".
    const QString eintrag = (k == 2 ? transferPräfix : ohneNachgestellteLeerzeichen(Text5[k].Text())) + stichwort;
    switch (stichwortLernen(z.stichwörter, eintrag)) {
    case Stichwortstand::Bekannt: break;
    case Stichwortstand::Neu:
        try {
            // Only a keyword new to the list is appended to the keyword file; a known one causes
            // no file access.
            itemAnhängen(stichwortdateiPfad(), eintrag);
        } catch (const Laufzeitfehler&) {
            // Not in the file, so not learned: leaving the box again tries once more.
            std::replace(z.stichwörter.begin(), z.stichwörter.end(), eintrag, QString());
            // The error is passed on to the caller after the slot has been emptied again.
            throw;
        }
        break;
    case Stichwortstand::ListeVoll:
        // Nothing more fits; the file keeps the list it can read back.
        if (!stichwortlisteVollGemeldet) {
            stichwortlisteVollGemeldet = true;
            MsgBox(QStringLiteral("Die Liste der Stichwörter ist voll (5000 Einträge). Neue Stichwörter werden "
                                  "nicht mehr gespeichert; die Buchungen behalten ihr Stichwort."),
                   vbOKOnly | vbInformation, QStringLiteral("Stichwörter"));
        }
        break;
    }
}

void Form1::luxuscombo_KeyDown(int, int& keyCode, int)
{
    // Delete or Space removes the luxury class choice, and the key is swallowed.
    if (keyCode != vbKeyDelete && keyCode != vbKeySpace) return;
    luxuscombo[0].setListIndex(-1);
    keyCode = 0;
}

void Form1::Text5_Change(int k)
{
    const auto& z = zustand();
    // On page 0 the keyword list is left as it is.
    if (kartei.Tab() == 0) return;
    ComboBox& box = stichwortcombo[k];
    // The trailing blanks are trimmed so the prefix matches entries learned by stichwortAblegen.
    const QString kategorie = ohneNachgestellteLeerzeichen(Text5[k].Text());
    if (Text5[k].Text().isEmpty()) {
        box.setEnabled(false);
        return;
    }
    box.setEnabled(true);
    // The typed keyword is set aside because Clear rebuilds the list from scratch.
    const QString beiseite = box.Text();
    box.Clear();
    for (const QString& stichwort : stichwörterMitPräfix(z.stichwörter, kategorie)) box.AddItem(stichwort);
    // Put back also when no empty slot ended the walk (a full list).
    box.setText(beiseite);
}

void Form1::Text5_Click(int k)
{
    // The question appears only when the category list is empty; answering Yes opens the editor on
    // tab k.
    if (kategoriecombo[k].ListCount() != 0) return;
    if (MsgBox(kategorieFrage, vbYesNo | vbInformation, QStringLiteral("Keine Kategorien vorhanden")) == vbYes)
        kategorieneditorZeigen(k);
}

// The display box passes its focus to the list beneath it.
void Form1::Text5_GotFocus(int k) { kategoriecombo[k].SetFocus(); }
void Form1::Text5_KeyDown(int k, int& keyCode, int) { anzeigeTaste(Text5[k], keyCode); }
// Every typed character is dropped, so display boxes stay read-only.
void Form1::Text5_KeyPress(int, int& keyAscii) { keyAscii = 0; }

void Form1::Text6_Click(int k)
{
    if (kontocombo[k].ListCount() != 0) return;
    if (MsgBox(kontoFrageAnzeige, vbYesNo | vbInformation, QStringLiteral("Kein Konto vorhanden")) == vbYes)
        konteneditorZeigen();
}

void Form1::Text6_GotFocus(int k) { kontocombo[k].SetFocus(); }
void Form1::Text6_KeyDown(int k, int& keyCode, int) { anzeigeTaste(Text6[k], keyCode); }
void Form1::Text6_KeyPress(int, int& keyAscii) { keyAscii = 0; }

void Form1::Text9_Click(int k)
{
    const ComboBox& liste = personcombo[k];
    if (liste.ListCount() == 0) {
        MsgBox(QStringLiteral("Bisher wurden keine Personennamen erfasst. Sie können diese im Menü 'Einstellungen / "
                              "Personen' eingeben."),
               vbOKOnly | vbInformation, QStringLiteral("Personen"));
        return;
    }
    // A first entry equal to the sample household book's first person means the sample people are
    // still in the list.
    if (liste.List(0) == QLatin1String("Gustav Probemann"))
        MsgBox(QStringLiteral("Es befinden sich noch die Personen aus dem Beispiel-Haushaltsbuch in der Auswahl. Sie "
                              "können Personennamen im Menü 'Einstellungen / Personen' ändern, löschen oder neu "
                              "erfassen."),
               vbOKOnly | vbInformation, QStringLiteral("Personen"));
}

void Form1::Text9_GotFocus(int k) { personcombo[k].SetFocus(); }
void Form1::Text9_KeyDown(int k, int& keyCode, int) { anzeigeTaste(Text9[k], keyCode); }
void Form1::Text9_KeyPress(int, int& keyAscii) { keyAscii = 0; }

// A double-click on the label capitalises the keyword with grossschreiben; the next two labels do
// the same for the extra fields.
void Form1::Label7_DblClick(int k) { stichwortcombo[k].setText(grossschreiben(stichwortcombo[k].Text())); }
void Form1::Label14_DblClick(int k) { Text10[k].setText(grossschreiben(Text10[k].Text())); }
void Form1::Label15_DblClick(int k) { Text11[k].setText(grossschreiben(Text11[k].Text())); }
