// Commands that prepare the entry tabs: new bookings (with the question before
// unsaved input is dropped), the grid's context-menu entries, the extra-field
// switch, help, the "E" buttons and the connection of all of them.

#include "common/hint_flags.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/entry_panel_modes.h"
#include "lists/list_editors.h"
#include "entry/recurring_occurrences.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "startup/options_window.h"

#include <QDate>

using namespace platform;

namespace {

// Paragraph break of the message-box texts: two CRLF line breaks.
const QString absatz = QStringLiteral("\r\n\r\n");

// The button caption names what the next click does: "einblenden" while the fields are hidden.
const QString einblenden = QStringLiteral("Zusatzfelder einblenden");
const QString ausblenden = QStringLiteral("Zusatzfelder ausblenden");
const QString zusatzfelderTipp = QStringLiteral(
    "Möchten Sie Ihre Daten detaillierter auswerten, so empfiehlt sich die Erfassung von Stichwörtern, Personen, "
    "Luxusklassen usw. Außerdem ist in den Zusatzfeldern die Erfassung regelmäßiger Buchungen möglich.");

// Texts per entry tab as UTF-8 literals, converted with fromUtf8 where they are used.
struct Neutext {
    const char* titel;
    const char* ersteZeile;
    const char* artikelNeu; // "eine neue Ausgabe"
    const char* knopf;      // caption of the new-booking button
};
// Indexed by tab: 0 expense, 1 income, 2 transfer, matching k everywhere in this file.
const Neutext neutexte[3] = {
    {"Neue Ausgabe", "Achtung: Die eingegebene Ausgabe wurde noch nicht gespeichert.", "eine neue Ausgabe",
     "Neue Ausgabe"},
    {"Neue Einnahme", "Achtung: Die eingegebene Einnahme wurde noch nicht gespeichert.", "eine neue Einnahme",
     "Neue Einnahme"},
    {"Neuer Transfer", "Achtung: Der eingegebene Transfer wurde noch nicht gespeichert.", "ein neuer Transfer",
     "Neuer Transfer"},
};

bool tippFällig(int nummer) { return zustand().tippsanzeigen == 1 && zustand().tippnichtmehr[nummer] == 0; }

// Whether tab k holds input that a new booking would drop.
bool ungespeicherteEingabe(const Form1& f, int k)
{
    // A booking being overwritten never counts as unsaved, so it is replaced without a question.
    if (f.imÜberschreibmodus(k)) return false;
    // Expense and income count as unsaved when Text5 holds any text. The transfer tab counts as
    // unsaved when its amount differs from nullbetrag.
    if (k < 2) return !f.Text5[k].Text().isEmpty();
    return f.Text3[2].Text() != zustand().nullbetrag;
}

// A new booking: new mode and every field empty, repetitions back to 0.
void feldLeeren(Form1& f, int k)
{
    eingabetabLeeren(f, k);
    f.HScroll1[k].setValue(0);
    f.letzteBuchungZeigen(k);
}

void fokusSetzen(Form1& f, int k)
{
    if (k < 2) f.Text5[k].SetFocus();
    else f.Text3[2].SetFocus();
}

// Tab of the grid's current row by its type text (1 to 3), 0 for any other text.
int karteiDerZeile(Form1& f)
{
    // setCol moves the grid's current column to 2 as a side effect before its text is read.
    f.tab1.setCol(2);
    const QString art = f.tab1.Text();
    // The tab number is 1-based, so 0 can mean no match; karteiÖffnen takes it as the page of the
    // matching entry tab, for example income gives 2.
    for (int k = 0; k < 3; ++k)
        if (art == buchungsartText(k)) return k + 1;
    return 0;
}

void ganzMarkieren(TextBox& feld)
{
    feld.setSelStart(0);
    feld.setSelLength(int(feld.Text().size()));
}

} // namespace

void eingabefelderLeeren(Form1& f, int k)
{
    // Only the amount and the extra fields are reset here; eingabetabLeeren also clears the main
    // fields and sets the mode.
    f.Text3[k].setText(zustand().nullbetrag);
    f.stichwortcombo[k].setText(QString());
    f.Text9[k].setText(QString());
    f.Text10[k].setText(QString());
    f.Text11[k].setText(QString());
    f.Check1[k].setValue(0);
    f.Combo2[k].setListIndex(0);
}

void eingabetabLeeren(Form1& f, int k)
{
    // The new-booking mode is set before the fields are emptied.
    f.neuerBuchungsmodus(k);
    // Text6 is indexed unevenly: tabs 0 and 1 use Text6[k], while the transfer tab uses both
    // Text6[2] and Text6[3].
    if (k < 2) {
        f.Text5[k].setText(QString());
        f.Text6[k].setText(QString());
    } else {
        f.Text6[2].setText(QString());
        f.Text6[3].setText(QString());
    }
    eingabefelderLeeren(f, k);
    // Only the expense tab has a luxury list; -1 leaves it with no entry.
    if (k == 0) f.luxuscombo[0].setListIndex(-1);
    // The recurring-booking button is hidden and the recurrence controls are shown again, as for a
    // booking that is not an occurrence.
    f.vbu2[k].setVisible(false);
    f.Check1[k].setVisible(true);
    f.Combo2[k].setVisible(true);
    f.Combo6[k].setListIndex(wiederkehr::sofort);
}

void Form1::vbu12_Click() { neueBuchung(0); }
void Form1::vbu17_Click() { neueBuchung(1); }
void Form1::vbu22_Click() { neueBuchung(2); }

void Form1::neueBuchung(int k)
{
    const auto& z = zustand();
    const QString betragIn = QStringLiteral("Betrag in ") + z.währung;
    // The expense tab renews the captions of all three tabs.
    if (k == 0)
        for (int j = 0; j < 3; ++j) betragsbeschriftungSetzen(j, betragIn);
    else betragsbeschriftungSetzen(k, betragIn);

    // For example, with k = 1 the title is "Neue Einnahme" and the text ends with the caption of
    // tab 1's save button. No returns with all input untouched.
    if (ungespeicherteEingabe(*this, k)) {
        const Neutext& t = neutexte[k];
        const QString text = QString::fromUtf8(t.ersteZeile) + absatz
            + QStringLiteral("Möchten Sie trotzdem neue Daten eingeben (klicken Sie auf 'Nein' und dann auf '")
            + speichernBeschriftung(k) + QStringLiteral("', um die eingegeben Daten zu speichern)?");
        if (MsgBox(text, vbYesNo | vbQuestion, QString::fromUtf8(t.titel)) == vbNo) return;
    }

    feldLeeren(*this, k);
    // The account list is cleared first so that standardkontoWählen starts from no selection.
    kontocombo[k].setListIndex(-1);
    standardkontoWählen(k);
    fokusSetzen(*this, k);
}

void Form1::karteiÖffnen(int tab)
{
    // Selecting the open tab raises nothing; its row is taken over all the same.
    if (kartei.Tab() == tab) kartei_Click(tab);
    else kartei.setTab(tab);
}

namespace {

void neuÜberMenü(Form1& f, int k)
{
    // Unlike neueBuchung, the menu path asks no question about unsaved input and does not reset
    // the captions or the account.
    f.karteiÖffnen(k + 1);
    feldLeeren(f, k);
    fokusSetzen(f, k);
}

} // namespace

void Form1::mnuausgabe_Click() { neuÜberMenü(*this, 0); }
void Form1::mnueinnahme_Click() { neuÜberMenü(*this, 1); }
void Form1::mnutransfer_Click() { neuÜberMenü(*this, 2); }

void Form1::mnubearbeiten_Click()
{
    // The tab is opened only when the row's type text names one of the three booking types.
    const int tab = karteiDerZeile(*this);
    if (tab > 0) karteiÖffnen(tab);
}

void Form1::mnuvorlage_Click()
{
    const int tab = karteiDerZeile(*this);
    // As a template, the row's booking is taken into its tab and then switched to new mode, so a
    // save adds a new record instead of overwriting.
    if (tab > 0) {
        karteiÖffnen(tab);
        neuerBuchungsmodus(tab - 1);
    }
    // With no matching row, the recurrence reset below still applies to the expense tab.
    const int k = tab > 0 ? tab - 1 : 0;
    Check1[k].setValue(0);
    Combo2[k].setListIndex(0);
    vbu2[k].setVisible(false);
    Check1[k].setVisible(true);
    Combo2[k].setVisible(true);
    HScroll1[k].setValue(0);
    // The last-booking date starts at the current input date, written dd.MM.yyyy.
    letzteBuchungSetzen(k, oledate::toQDate(eingabedatum).toString(QStringLiteral("dd.MM.yyyy")));
    Combo6[k].setListIndex(wiederkehr::sofort);
}

void Form1::vbu13_Click() { zusatzfelderUmschalten(0); }
void Form1::vbu18_Click() { zusatzfelderUmschalten(1); }
void Form1::vbu23_Click() { zusatzfelderUmschalten(2); }

void Form1::zusatzfelderUmschalten(int k)
{
    auto& z = zustand();
    // Sound 14 and a 300 ms pause come before the fields switch.
    klang(14);
    services().process->sleepMs(300);
    SoftButton& knopf = zusatzfeldknopf(k);
    // The flags are indexed k + 1, so tabs 0 to 2 use entries 1 to 3. Any value other than 1
    // counts as hidden, and each change is saved at once.
    if (z.zusatzfeldereinblenden[k + 1] != 1) {
        Picture12[k].setVisible(true);
        knopf.setCaption(ausblenden);
        knopf.setToolTipText(QString());
        z.zusatzfeldereinblenden[k + 1] = 1;
        opt_speichern();
    } else {
        Picture12[k].setVisible(false);
        knopf.setCaption(einblenden);
        knopf.setToolTipText(zusatzfelderTipp);
        z.zusatzfeldereinblenden[k + 1] = 0;
        opt_speichern();
        // Hint 7 is offered only when the fields are hidden.
        if (tippFällig(7)) tippzeigen(7);
    }
}

void Form1::vbu14_Click() { hilfe(80); }
void Form1::vbu19_Click() { hilfe(83); }
void Form1::vbu24_Click() { hilfe(79); }

void Form1::vbu40_Click(int index) { stichworteditorZeigen(index); }
void Form1::vbu41_Click(int) { personeneditorZeigen(); }

void Form1::vbu45_Click(int index)
{
    // Opening the category editor retires hint 6 and saves the hint flags first.
    zustand().tippnichtmehr[6] = 1;
    tipps_speichern();
    kategorieneditorZeigen(index);
}

void Form1::vbu46_Click(int) { konteneditorZeigen(); }

void Form1::VBUSoftButton11_Click(int) { optionenZeigen(true); }

void Form1::Text10_GotFocus(int index) { ganzMarkieren(Text10[index]); }
void Form1::Text11_GotFocus(int index) { ganzMarkieren(Text11[index]); }


void Form1::eingabebefehleVerbinden()
{
    // Handlers are kept in arrays indexed by tab, so the loop below can bind each tab's buttons.
    const std::function<void()> löschen[3] = {[this] { vbu11_Click(); }, [this] { vbu16_Click(); },
                                              [this] { vbu21_Click(); }};
    const std::function<void()> neu[3] = {[this] { vbu12_Click(); }, [this] { vbu17_Click(); },
                                          [this] { vbu22_Click(); }};
    const std::function<void()> zusatz[3] = {[this] { vbu13_Click(); }, [this] { vbu18_Click(); },
                                             [this] { vbu23_Click(); }};
    const std::function<void()> hilfeKnopf[3] = {[this] { vbu14_Click(); }, [this] { vbu19_Click(); },
                                                 [this] { vbu24_Click(); }};
    SoftButton* neuKnöpfe[3] = {vbu12.get(), vbu17.get(), vbu22.get()};
    SoftButton* hilfeKnöpfe[3] = {VBU14.get(), vbu19.get(), vbu24.get()};
    for (int k = 0; k < 3; ++k) {
        const Neutext& t = neutexte[k];
        löschknopf(k).setCaption(buchungsartText(k) + QStringLiteral(" löschen"));
        löschknopf(k).Click = löschen[k];
        neuKnöpfe[k]->setCaption(QString::fromUtf8(t.knopf));
        neuKnöpfe[k]->setToolTipText(QStringLiteral("Alle Felder leeren, damit ") + QString::fromUtf8(t.artikelNeu)
                                     + QStringLiteral(" erfasst werden kann."));
        neuKnöpfe[k]->Click = neu[k];
        zusatzfeldknopf(k).Click = zusatz[k];
        hilfeKnöpfe[k]->Click = hilfeKnopf[k];

        vbu2[k].setCaption(QStringLiteral(
            "Wiederkehrende Buchung (Anzeige des Ursprungsdatensatzes durch Klick auf diese Schaltfläche)"));
        // k is captured by value, so each button calls with its own tab.
        vbu2[k].Click = [this, k] { vbu2_Click(k); };

        vbu40[k].setToolTipText(QStringLiteral("Einstellungen: Stichwörter"));
        vbu40[k].Click = [this, k] { vbu40_Click(k); };
        vbu41[k].setToolTipText(QStringLiteral("Einstellungen: Personen"));
        vbu41[k].Click = [this, k] { vbu41_Click(k); };
        vbu46[k].setToolTipText(QStringLiteral("Einstellungen: Konten"));
        vbu46[k].Click = [this, k] { vbu46_Click(k); };
        VBUSoftButton11[k].Click = [this, k] { VBUSoftButton11_Click(k); };
        Text10[k].GotFocus = [this, k] { Text10_GotFocus(k); };
        Text11[k].GotFocus = [this, k] { Text11_GotFocus(k); };
    }
    // Only the expense and income tabs have a category button, just as only they have a category
    // list.
    for (int k = 0; k < 2; ++k) {
        vbu45[k].setToolTipText(QStringLiteral("Einstellungen: Kategorien"));
        vbu45[k].Click = [this, k] { vbu45_Click(k); };
    }

    mnuausgabe.Click = [this] { mnuausgabe_Click(); };
    mnueinnahme.Click = [this] { mnueinnahme_Click(); };
    mnutransfer.Click = [this] { mnutransfer_Click(); };
    mnubearbeiten.Click = [this] { mnubearbeiten_Click(); };
    mnuvorlage.Click = [this] { mnuvorlage_Click(); };
    mnulöschen1.Click = [this] { mnulöschen1_Click(); };
    Timer5.OnTimer = [this] { Timer5_Timer(); };
}
