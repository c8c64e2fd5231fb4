/*
 * Wraps the main window's members as free functions in namespace hauptfenster, so other windows
 * can reach it. Each function gets the single Form1 through haupt(), which loads the window when
 * it is not loaded. The list fillers and übersichtFüllen check geladen() first and do nothing on
 * an unloaded window; the other functions load it as a side effect. A search display runs in
 * order: suchanzeigeBeginnen shows vbu5 and blanks the balance captions, suchergebnisEintragen
 * writes the hits, then suchergebnisZeigen shows the total, or suchergebnisVerwerfen goes back to
 * the overview.
 */
#include "main_window/main_window_operations.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/entry_panel_modes.h"
#include "entry/name_rules.h"
#include "lists/account_list.h"
#include "lists/category_list.h"
#include "main_window/main_window.h"
#include "overview/grid_rows.h"
#include "overview/overview_fill.h"
#include "overview/overview_grid_writer.h"
#include "platform/window_registry.h"

#include <cmath>

using namespace platform;

namespace hauptfenster {

namespace {

Form1& haupt() { return fenster<Form1>(); }

} // namespace

bool geladen() { return formgeladen<Form1>(); }
void laden() { haupt(); }
void zeigen() { haupt().Show(); }
bool entladen() { return platform::entladen<Form1>(); }

// Picture5 is hidden first because resiz1, which applies the stored layout, shows it again when a
// stored column width is out of tolerance. VBUSoftButton2 and tab2 are then placed from the grid's
// bottom edge, which resiz1 may have moved, so they must come after it.
void nachStartbildZeigen()
{
    Form1& f = haupt();
    f.Show();
    f.Picture5.setVisible(false);
    f.resiz1();
    const int unterkante = f.tab1.Top() + f.tab1.Height();
    f.VBUSoftButton2.Move(f.kartei.Width() - 4730, unterkante + 410);
    f.tab2.setLeft(f.kartei.Width() - 4745);
    f.tab2.setTop(unterkante + 395);
}

void buchEinlesen() { haupt().dbeinlesen(); }

void übersichtFüllen()
{
    if (geladen()) haupt().tabellefüllen();
}

void kontenfensterOffen(bool offen)
{
    if (geladen()) haupt().kontenfensterOffen = offen;
}

// Fills four account combos from the shared account slots. Combo 3 is filled but gets no
// selection, and an empty combo gets none either. The others start at entry 0 and then move to the
// default account if an exact match is found.
void kontenlistenFüllen()
{
    if (!geladen()) return;
    const auto& z = zustand();
    Form1& f = haupt();
    f.kontofilterFüllen();
    // The first character of kontovorauswahl is dropped, and the rest is the account name looked
    // up. An empty rest keeps entry 0.
    const QString standard = z.kontovorauswahl.mid(1);
    for (int t = 0; t <= 3; ++t) {
        ComboBox& box = f.kontocombo[t];
        box.Clear();
        f.Text6[t].setText(QString());
        // Slots run from 1 to kontoHöchstzahl and empty slots are skipped, so a combo index is not
        // a slot number.
        for (int i = 1; i <= kontoHöchstzahl; ++i)
            if (!z.konten[i].isEmpty()) box.AddItem(z.konten[i]);
        if (t == 3 || box.ListCount() == 0) continue;
        box.setListIndex(0);
        const int s = box.findText(standard, Qt::MatchExactly);
        if (!standard.isEmpty() && s >= 0) box.setListIndex(s);
    }
}

// `art` selects the category column and combo: 0 expense, 1 income.
void kategorienlisteFüllen(int art)
{
    if (!geladen()) return;
    const auto& z = zustand();
    Form1& f = haupt();
    f.kategoriecombo[art].Clear();
    f.Text5[art].setText(QString());
    for (int i = 1; i <= kategorieHöchstzahl; ++i)
        if (!z.kategorien[i][art].isEmpty()) f.kategoriecombo[art].AddItem(z.kategorien[i][art]);
}

void personenlistenFüllen(const QStringList& personen)
{
    if (!geladen()) return;
    Form1& f = haupt();
    for (int k = 0; k <= 2; ++k) {
        f.personcombo[k].Clear();
        for (const QString& person : personen) f.personcombo[k].AddItem(person);
    }
}

// Only entry tabs have a keyword list, so the overview (tab 0, e = -1) returns. Expense and income
// lists offer the keywords under the chosen category. The transfer tab uses transferPräfix.
void stichwortlisteFüllen()
{
    if (!geladen()) return;
    Form1& f = haupt();
    const int e = f.kartei.Tab() - 1;
    if (e < 0) return;
    ComboBox& liste = f.stichwortcombo[e];
    QString präfix = transferPräfix;
    if (e < 2) {
        präfix = ohneNachgestellteLeerzeichen(f.Text5[e].Text());
        // With no category chosen, the list is disabled and left unfilled, and its old entries
        // stay in it.
        if (f.Text5[e].Text().isEmpty()) {
            liste.setEnabled(false);
            return;
        }
        liste.setEnabled(true);
    }
    liste.Clear();
    for (const QString& stichwort : stichwörterMitPräfix(zustand().stichwörter, präfix)) liste.AddItem(stichwort);
}

int offenerTab() { return haupt().kartei.Tab(); }
void tabWählen(int tab) { haupt().kartei.setTab(tab); }

void importzeileEintragen(const Importwerte& werte) { haupt().importzeileEintragen(werte); }
QDate eingabedatum(int k) { return haupt().Calendar1[k].Value(); }

void suchanzeigeBeginnen(const QString& titel)
{
    Form1& f = haupt();
    f.vbu5.setVisible(true);
    for (Label* beschriftung : {&f.Label3, &f.Label4, &f.Label12, &f.Label10}) beschriftung->setCaption(QString());
    f.VBUSoftButton2.setForeColor(buttonTextColour());
    f.VBUSoftButton2.setCaption(QStringLiteral("Mini-Report"));
    f.Label3.setCaption(titel);
    übersichtskopfSchreiben(f);
}

void suchergebnisEintragen(übersicht::Zeilen zeilen)
{
    Form1& f = haupt();
    zeilenSchreiben(f.tab1, std::move(zeilen));
    // Selecting columns 14 to 15 leaves the hidden key columns as the grid's current selection.
    f.tab1.setCol(14);
    f.tab1.setColSel(15);
}

void suchergebnisVerwerfen()
{
    Form1& f = haupt();
    f.vbu5.setVisible(false);
    f.tabellefüllen();
}

void suchergebnisZeigen(Betrag summe, int n)
{
    const auto& z = zustand();
    Form1& f = haupt();
    f.Label12.setCaption(QStringLiteral("Gesamtsumme"));
    f.saldoZeigen(f.Label10, betragFormat(summe) + QLatin1Char(' ') + z.währung,
                  übersicht::vorzeichenfarbe(summe, buttonTextColour()));
    // The result is always shown on the overview tab, whichever tab was open.
    f.kartei.setTab(0);

    // The last hits stand near the bottom of the view.
    f.tabelleFormen(n);
    f.zeileNachBuchungen(n);
    f.dsanzahl1();
    f.tab1.setVisible(true);
}

// Timer3 drives the slide. It is started at 20 ms only when the panel is not already shut.
void miniReportZuschieben()
{
    Form1& f = haupt();
    if (!f.miniReportGeschlossen()) f.Timer3.setInterval(20);
}

// Large font is 10 point, otherwise 8.
void übersichtsschriftSetzen(bool groß) { haupt().tab1.setFontSize(groß ? 10 : 8); }

void währungsbeschriftungSetzen(const QString& währung)
{
    Form1& f = haupt();
    for (int k = 0; k <= 2; ++k) f.betragsbeschriftungSetzen(k, QStringLiteral("Betrag in ") + währung);
}

void eingabeseitenNachOptionen()
{
    Form1& f = haupt();
    const int tab = f.kartei.Tab();
    // Tab 0 is the overview, so only tabs 1 to 3 lay out extra fields. They map to entry indices 0
    // to 2.
    if (tab > 0) f.zusatzfelder();
    // A booking opened for overwriting is emptied as a new one (no question: it is in overwrite mode).
    if (tab > 0 && f.imÜberschreibmodus(tab - 1)) f.neueBuchung(tab - 1);
}

void spaltenZurücksetzen() { haupt().VBUSoftButton4_Click(); }

} // namespace hauptfenster
