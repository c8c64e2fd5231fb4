// The tab strip `kartei`: laying out the tab on display, emptying the entry
// tabs and loading the overview row of the tab's type for overwriting; the
// extra-field panel's arrangement; the hand-back to the import assistant.

#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/entry_panel_modes.h"
#include "entry/import_hooks.h"
#include "entry/name_rules.h"
#include "entry/recurrence_input.h"
#include "platform/services.h"
#include "main_window/main_window.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace platform;

namespace {

// Rounds a float position to whole units, with halves going away from zero as lround does.
int twips(float wert) { return static_cast<int>(std::lround(wert)); }

// Parses a date text, passing today's year from the clock service to oledate::parse.
std::optional<QDate> datumAus(const QString& text) { return oledate::parse(text, services().clock->today().year()); }

// Months from one date to another, days ignored.
int monatsabstand(const QDate& von, const QDate& bis)
{
    // Example: from March of one year to February of the next, 12 * 1 + (2 - 3) = 11.
    return 12 * (bis.year() - von.year()) + (bis.month() - von.month());
}

// Tab switch: the panels of an entry tab centred in the strip.
void eingabeseiteAnordnen(Form1& f, int k)
{
    // The three panels are centred horizontally in kartei and stacked with gap g, and the frame
    // wraps them with margin j.
    VbControl& m = f.Picture9[k];
    VbControl& x = f.Picture12[k];
    VbControl& b = f.Picture15[k];
    Frame& rahmen = f.eingaberahmen(k);
    const float w = float(f.kartei.Width());
    const float h = float(f.kartei.Height());
    m.setLeft(twips((w - m.Width()) / 2));
    x.setLeft(twips((w - x.Width()) / 2));
    b.setLeft(twips((w - b.Width()) / 2));
    // The gap grows with the strip height. With h = 8000, g = 1500 / 10 + 350 = 500.
    const float g = (h - 6500) / 10 + 350;
    // The three panels and two gaps are centred vertically, then moved down 155.
    const float mOben = (h - (x.Height() + m.Height() + b.Height() + 2 * g)) / 2 + 155;
    m.setTop(twips(mOben));
    x.setTop(twips(mOben + m.Height() + g));
    const float bOben = mOben + m.Height() + x.Height() + 2 * g;
    b.setTop(twips(bOben));
    // The status line sits 310 above the bottom panel and lines up with its left edge.
    f.Text8[k].setTop(twips(bOben - 310));
    f.Text8[k].setLeft(b.Left());
    // With h = 8000, j = 1500 / 6 + 50 = 300.
    const float j = (h - 6500) / 6 + 50;
    // The frame is shown only when the strip is at least 8000 high and 12500 wide.
    rahmen.setVisible(h >= 8000 && w >= 12500);
    rahmen.setLeft(twips(m.Left() - j));
    rahmen.setWidth(twips(m.Width() + 2 * j));
    rahmen.setTop(twips(mOben - j - 110));
    rahmen.setHeight(twips(x.Height() + m.Height() + b.Height() + 2 * g + 2 * j + 110));
}

// Tab switch to the overview: all three tabs become empty new bookings.
void eingabeseitenLeeren(Form1& f)
{
    // Every tab returns to new-booking mode before its fields are cleared. Each account box takes
    // its list's current text; the second transfer account and the luxury choice are emptied.
    for (int k = 0; k < 3; ++k) f.neuerBuchungsmodus(k);
    f.Text5[0].setText(QString());
    f.Text5[1].setText(QString());
    for (int k = 0; k < 3; ++k) f.Text6[k].setText(f.kontocombo[k].Text());
    f.Text6[3].setText(QString());
    f.luxuscombo[0].setListIndex(-1);
    for (int k = 0; k < 3; ++k) eingabefelderLeeren(f, k);
}

// Tab switch to an entry tab: the grid's current row into tab r for overwriting.
void zeileLaden(Form1& f, int r)
{
    FlexGrid& grid = f.tab1;
    // Every cell comes from the grid's current row and is read by column through zelle.
    const int zeile = grid.Row();
    auto zelle = [&](int spalte) { return grid.TextMatrix(zeile, spalte); };

    // Column 14 holds the booking's exact day; column 0's two-digit year would move
    // a booking outside the hundred-year window by a century.
    bool tagGelesen = false;
    const qint64 tag = zelle(14).trimmed().toLongLong(&tagGelesen);
    std::optional<QDate> datum = tagGelesen ? std::optional(oledate::toQDate(double(tag))) : datumAus(zelle(0));
    // If neither the day column nor the text date parses, day 0 is used.
    if (!datum) datum = oledate::toQDate(0);
    // tabdatum keeps this day per tab, and kartei_Click sets the calendar from it on later
    // switches.
    f.tabdatum[r] = oledate::fromQDate(*datum);
    f.kalenderSetzen(r, *datum);

    f.Text6[r].setText(zelle(3));
    // Column 4 holds the category on tabs 0 and 1 and the second account on the transfer tab.
    if (r < 2) f.Text5[r].setText(zelle(4));
    else f.Text6[3].setText(zelle(4));
    f.stichwortcombo[r].setText(ohneNachgestellteLeerzeichen(zelle(5)));
    f.Text10[r].setText(ohneNachgestellteLeerzeichen(zelle(6)));
    f.Text11[r].setText(ohneNachgestellteLeerzeichen(zelle(7)));
    f.Text9[r].setText(zelle(8));
    if (r == 0) {
        ComboBox& luxus = f.luxuscombo[0];
        luxus.setListIndex(-1);
        const QString klasse = zelle(9);
        // Any other text leaves the list at -1, with no choice made.
        if (klasse == QLatin1String("Notwendigkeit")) luxus.setListIndex(0);
        if (klasse == QLatin1String("Standard")) luxus.setListIndex(1);
        if (klasse == QLatin1String("Luxus")) luxus.setListIndex(2);
    }
    // Any filled extra column (5 to 8, and 9 only on tab 0) shows Picture12.
    for (int spalte : {5, 6, 7, 8, 9}) {
        if (spalte == 9 && r != 0) continue;
        if (!zelle(spalte).trimmed().isEmpty()) f.Picture12[r].setVisible(true);
    }
    f.Text3[r].setText(zelle(10));

    // v comes from column 11. Values 1 to 13 mark an origin with interval index v - 1, so v = 3
    // ticks Check1 and selects index 2. Values above 14 or below 0 mark an occurrence, which shows
    // vbu2 and hides the switch and the interval list. 0 and 14 are neither.
    const int v = führendeGanzzahl(zelle(11));
    if (v > 0 && v < 14) {
        f.Check1[r].setValue(1);
        f.Combo2[r].setListIndex(v - 1);
        f.Picture12[r].setVisible(true);
    } else {
        f.Check1[r].setValue(0);
        f.Combo2[r].setListIndex(0);
    }
    const bool vorkommen = v > 14 || v < 0;
    f.vbu2[r].setVisible(vorkommen);
    f.Check1[r].setVisible(!vorkommen);
    f.Combo2[r].setVisible(!vorkommen);
    if (vorkommen) f.Picture12[r].setVisible(true);

    // The leading number of column 12 becomes the Combo6 index.
    f.Combo6[r].setListIndex(führendeGanzzahl(zelle(12)));

    const QString letzte = zelle(13);
    const QDate eingabedatum = oledate::toQDate(f.eingabedatum);
    // When column 13 is empty, the last booking shows eingabedatum.
    f.letzteBuchungSetzen(r, letzte.isEmpty() ? eingabedatum.toString(QStringLiteral("dd.MM.yyyy")) : letzte);
    if (f.Check1[r].Value() == 1) {
        // The interval index is clamped to at least 0. Repetitions are months divided by i + 1,
        // rounded and capped at wiederholungenHöchstens; the full cap is used when column 13 is
        // empty or will not parse. Example: 25 months with i = 1 gives 12.5, which rounds to 12.
        const int i = std::max(0, f.Combo2[r].ListIndex());
        int wiederholungen = wiederholungenHöchstens;
        const std::optional<QDate> bis = letzte.isEmpty() ? std::nullopt : datumAus(letzte);
        if (bis) {
            // A half goes to the even number.
            const double gerundet = std::nearbyint(double(monatsabstand(*datum, *bis)) / (i + 1));
            wiederholungen = int(std::min<double>(wiederholungenHöchstens, gerundet));
        }
        f.HScroll1[r].setValue(wiederholungen);
        // The shown last day is recomputed as eingabedatum plus (i + 1) times the scroll value in
        // months. With i = 1 and 12 repetitions that is 24 months, so the text follows the
        // interval rather than column 13.
        f.letzteBuchungSetzen(
            r, oledate::addMonths(eingabedatum, (i + 1) * f.HScroll1[r].Value()).toString(QStringLiteral("dd.MM.yyyy")));
    } else {
        f.HScroll1[r].setValue(0);
    }

    // The tab remembers its booking, whatever row is current when it is saved.
    f.überschreibmodusSetzen(r, zelle(1).trimmed().toLongLong());
    // A loaded row's keyword box is always usable, whatever the category check in kartei_Click
    // decided before loading.
    f.stichwortcombo[r].setEnabled(true);
}

} // namespace

// k must be 0 to 2; these map to Frame11, Frame12 and Frame13.
Frame& Form1::eingaberahmen(int k)
{
    Frame* rahmen[3] = {&Frame11, &Frame12, &Frame13};
    return *rahmen[k];
}

// Runs on every tab change. It resets the amount captions and lays out the tab. Unless nurlayout
// is 1, it then empties all entry tabs and loads the grid's current row for overwriting when that
// row's type matches the new tab.
void Form1::kartei_Click(int)
{
    auto& z = zustand();
    const int tab = kartei.Tab();
    for (int k = 0; k < 3; ++k) betragsbeschriftungSetzen(k, QStringLiteral("Betrag in ") + z.währung);

    // Timer3 gets an interval only when tab2's top differs from VBUSoftButton2's top minus 15.
    if (tab2.Top() != VBUSoftButton2.Top() - 15) Timer3.setInterval(20);

    // While the import assistant is open, focus is left where it is.
    if (!importassistentGeladen()) {
        if (tab == 1) Text5[0].SetFocus();
        if (tab == 2) Text5[1].SetFocus();
        if (tab == 3) Text3[2].SetFocus();
    }

    const int w = kartei.Width();
    // Tab 0 is the overview. Its buttons are placed from the strip's right edge and below tab1.
    if (tab == 0) {
        VBUSoftButton2.setLeft(w - 4730);
        VBUSoftButton2.setTop(tab1.Top() + tab1.Height() + 410);
        tab2.setLeft(w - 4745);
        tab2.setTop(tab1.Top() + tab1.Height() + 635 - tab2.Height());
        Picture8.setVisible(true);
        Picture8.setLeft(w - 675);
    } else {
        eingabeseiteAnordnen(*this, tab - 1);
        zusatzfelder();
    }

    // Layout-only calls stop here, before any field is touched.
    if (nurlayout == 1) return;

    // The transfer tab's keyword list is refilled with keywords carrying transferPräfix, but only
    // while its text is empty.
    if (tab == 3 && stichwortcombo[2].Text().isEmpty()) {
        ComboBox& liste = stichwortcombo[2];
        liste.Clear();
        for (const QString& stichwort : stichwörterMitPräfix(z.stichwörter, transferPräfix)) liste.AddItem(stichwort);
    }
    // On tabs 1 and 2 the keyword box is enabled only when a category is filled in.
    if (tab == 1 || tab == 2) stichwortcombo[tab - 1].setEnabled(!Text5[tab - 1].Text().isEmpty());
    if (tab >= 1) kalenderSetzen(tab - 1, oledate::toQDate(tabdatum[tab - 1]));

    eingabeseitenLeeren(*this);
    // The amount box took the focus before it was emptied; a new text drops its selection.
    betragsauswahlErneuern(tab);

    // Column 2 names the booking type. The row is loaded only when the type matches the tab:
    // Ausgabe for tab 1, Einnahme for tab 2, Transfer for tab 3. Column 13 is left current
    // afterwards.
    tab1.setCol(2);
    const QString art = tab1.Text();
    if (art.isEmpty()) return;
    int r = -1;
    if (art == QLatin1String("Ausgabe")) r = 0;
    if (art == QLatin1String("Einnahme")) r = 1;
    if (art == QLatin1String("Transfer")) r = 2;
    if (r < 0 || tab != r + 1) return;
    zeileLaden(*this, r);
    betragsauswahlErneuern(tab);
    tab1.setCol(13);
}

void Form1::betragsauswahlErneuern(int tab)
{
    // Running the GotFocus handler again renews the amount box's selection, but only when it has
    // focus. Tab 0 has no amount box.
    if (tab >= 1 && Text3[tab - 1].hasFocus()) Text3_GotFocus(tab - 1);
}

void Form1::zusatzfelder()
{
    const auto& z = zustand();
    // Works only on entry tabs 1 to 3 (k from 0 to 2). All extra fields are hidden first, and each
    // active one is then shown in slot p at left s * p + 300 with width w.
    const int k = kartei.Tab() - 1;
    if (k < 0 || k > 2) return;
    int n = zusatzfeldanzahl();
    const bool luxusEin = z.zusatzfeldaktiv[5] == 1;
    // The luxury field exists only on tab 0, so on the other tabs it does not count when active.
    if (k > 0 && luxusEin) --n;

    const std::initializer_list<VbControl*> alle = {&Label7[k], &stichwortcombo[k], &vbu40[k],  &Label14[k],
                                                    &Text10[k], &Label15[k],        &Text11[k], &Label9[k],
                                                    &Text9[k],  &personcombo[k],    &vbu41[k]};
    for (VbControl* feld : alle) feld->controlWidget()->setVisible(false);
    if (k == 0) {
        Label8[0].setVisible(false);
        luxuscombo[0].setVisible(false);
    }

    // Width and step for 1 to 5 fields; any other count gives 0. Example: n = 3 gives width 3299
    // and step 3560, so the third slot starts at 2 * 3560 + 300 = 7420.
    static const int breiten[6] = {0, 10420, 5080, 3299, 2409, 1875};
    static const int schritte[6] = {0, 0, 5341, 3560, 2670, 2136};
    const int w = n >= 1 && n <= 5 ? breiten[n] : 0;
    const int s = n >= 1 && n <= 5 ? schritte[n] : 0;
    auto zeigen = [](std::initializer_list<VbControl*> felder) {
        for (VbControl* feld : felder) feld->controlWidget()->setVisible(true);
    };

    int p = 0;
    if (z.zusatzfeldaktiv[1] == 1) {
        Label7[k].setLeft(315);
        stichwortcombo[k].setLeft(300);
        stichwortcombo[k].setWidth(w);
        vbu40[k].setLeft(w + 300);
        zeigen({&Label7[k], &stichwortcombo[k], &vbu40[k]});
        ++p;
    }
    // The two free extra fields: a caption named by the user over its box.
    for (auto [nummer, titel, feld] :
         {std::tuple{2, &Label14[k], &Text10[k]}, std::tuple{3, &Label15[k], &Text11[k]}}) {
        if (z.zusatzfeldaktiv[nummer] != 1) continue;
        titel->setLeft(s * p + 315);
        titel->setWidth(w);
        titel->setCaption(z.zusatzfeldname[nummer]);
        feld->setLeft(s * p + 300);
        feld->setWidth(w);
        zeigen({titel, feld});
        ++p;
    }
    if (z.zusatzfeldaktiv[4] == 1) {
        Label9[k].setLeft(s * p + 315);
        personcombo[k].setLeft(s * p + 300);
        personcombo[k].setWidth(w);
        Text9[k].setLeft(s * p + 342);
        // The name box sits inside the person list, 42 to the right of it and 330 narrower, never
        // below 0.
        Text9[k].setWidth(std::max(0, w - 330));
        vbu41[k].setLeft(s * p + w + 300);
        zeigen({&Label9[k], &personcombo[k], &Text9[k], &vbu41[k]});
        ++p;
    }
    if (k == 0 && luxusEin) {
        Label8[0].setLeft(s * p + 315);
        luxuscombo[0].setLeft(s * p + 300);
        luxuscombo[0].setWidth(w);
        zeigen({&Label8[0], &luxuscombo[0]});
    }
}

void Form1::kartei_MouseUp(int, int, float, float y)
{
    // Only releases with y below 330 count as a tab choice.
    if (y < 330) reiterGewählt();
}

// A tab the user chose, by a click on the tabs, by a key or by the wheel, takes the import row on
// display, which the change of tab has just emptied.
void Form1::reiterGewählt()
{
    // Without the import assistant, choosing a tab does nothing more here.
    if (importassistentGeladen()) importKarteiFüllen();
}

void Form1::standardkontoWählen(int k)
{
    const auto& z = zustand();
    ComboBox& liste = kontocombo[k];
    // standardkonto chooses from the tab's last account, the last account overall and the
    // preselection setting. The first list entry equal to that choice is selected; with no match
    // the index is -1, and Text6 takes the list's text either way.
    const QString gewünscht = standardkonto(tabkonto[k], z.letzteskonto, z.kontovorauswahl);
    int treffer = -1;
    for (int i = 0; i < liste.ListCount() && treffer < 0; ++i)
        if (liste.List(i) == gewünscht) treffer = i;
    liste.setListIndex(treffer);
    Text6[k].setText(liste.Text());
}
