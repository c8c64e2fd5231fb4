// The overview grid answers the user: clicks and double-clicks on rows, the
// keys, the popup menu, the header sort, a dragged column border, and the sum
// of the marked rows on the summary button.

#include "common/hint_flags.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/grid_rules.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPalette>

using namespace platform;

namespace {

constexpr int strg = 2;

void tippWennErlaubt(int nummer)
{
    const auto& z = zustand();
    if (z.tippsanzeigen == 1 && z.tippnichtmehr[size_t(nummer)] == 0) tippzeigen(nummer);
}

int markierteZeilen(const FlexGrid& grid)
{
    int m = 0;
    for (int r = 1; r < grid.Rows(); ++r) m += grid.RowIsMarked(r) ? 1 : 0;
    return m;
}

int buchungszeilen(const FlexGrid& grid)
{
    int n = 0;
    for (int r = 1; r < grid.Rows(); ++r) n += grid.TextMatrix(r, 2).isEmpty() ? 0 : 1;
    return n;
}

bool zwischenablageBeginntMitArt()
{
    const QClipboard* ablage = QGuiApplication::clipboard();
    return ablage && ablage->text().startsWith(QLatin1String("Art"));
}

} // namespace

void Form1::tab1_MouseDown(int taste, int, float x, float y)
{
    auto& z = zustand();
    const bool rechts = taste == vbRightButton;
    if (rechts) {
        z.tippnichtmehr[4] = 1;
        tipps_speichern();
    }
    const bool kopf = tabellenregeln::imKopf(y, z.großeschrift == 1);
    z.kopfzeilenklick = kopf ? 1 : 0;
    if (kopf) {
        // A press on the header sorts by the pressed column; it marks nothing.
        tab1.setRow(0);
        z.tabellesortiert = 1;
        const int spalte = tab1.Col();
        if (spalte >= 3 && spalte <= 8) tippWennErlaubt(19);
        const int zeilen = tab1.Rows();
        tab1.setRedraw(false);
        if (!miniReportGeschlossen()) Timer3.setInterval(20);
        const QString kopftext = tab1.TextMatrix(0, spalte);
        z.sortierart = tabellenregeln::sortiercode(kopftext, z.sortierspalte, z.sortierart);
        z.sortierspalte = kopftext;
        int k = 0;
        for (int r = 1; r < zeilen; ++r) k += tab1.TextMatrix(r, 0).isEmpty() ? 0 : 1;
        tab1.setCol(spalte == 0 ? 14 : spalte); // the date sorts by its day number
        tab1.setRows(k + 1);
        tab1.setColSel(tab1.Col());
        tab1.setSort(z.sortierart);
        tab1.setRows(zeilen);
        tab1.setRow(1);
        tab1.setRowSel(1);
        tab1.setRedraw(true);
        tab1.setTopRow(1);
        return;
    }

    const int m = markierteZeilen(tab1);
    if (rechts && m < 2)
        for (int r = 1; r < tab1.Rows(); ++r) tab1.setRowMarked(r, false);
    // The grid's own hit test has made the pressed row current.
    const int zeile = tab1.Row();
    if (rechts && zeile > 0) tab1.setRowMarked(zeile, true);
    if (rechts) dsanzahl1(); // the count line tells the marks the press has set
    if (!rechts || zeile <= 0) return;

    minitabfüllen();
    tab1.setCol(2);
    const int n = buchungszeilen(tab1);
    tab1.setRow(zeile);
    mnualle.setVisible(n > 1);
    if (n > 1) mnualle.setCaption(QStringLiteral("Alle %1 Buchungen auswählen").arg(n));
    const bool buchung = !tab1.TextMatrix(zeile, 2).isEmpty();
    mnukopieren.setEnabled(buchung);
    for (MenuItem* eintrag : {&mnuvorlage, &mnubearbeiten, &mnulöschen1}) eintrag->setEnabled(buchung && m <= 1);
    mnueinfügen.setEnabled(zwischenablageBeginntMitArt());
    for (MenuItem* eintrag : {&mnuausgabe, &mnueinnahme, &mnutransfer, &mnukontostand1}) eintrag->setEnabled(true);
    const QPoint punkt(int(x / twipsPerPixel), int(y / twipsPerPixel));
    mnuunsichtbar.submenu()->popup(tab1.mapToGlobal(punkt));
}

void Form1::tab1_MouseUp(int, int, float, float)
{
    if (!miniReportOffen()) markiertensumme();
}

void Form1::tab1_Click()
{
    dsanzahl1();
    if (vbu5.Visible()) return;
    if (miniReportOffen()) minitabfüllen();
    const int r = tab1.Row();
    if (r > 1 && r < 5) tippWennErlaubt(4);
    if (r > 30) tippWennErlaubt(12);
    if (r == 20 && zustand().großeschrift == 0) tippWennErlaubt(15);
}

void Form1::tab1_DblClick()
{
    if (strgtaste == 1 || zustand().kopfzeilenklick == 1) return;
    const int zeile = tab1.Row();
    if (tab1.TextMatrix(zeile, 0).isEmpty())
        MsgBox(QStringLiteral("Um eine Buchung zu erfassen, klicken Sie bitte auf den entsprechenden Kartei-Reiter "
                              "(Ausgabe/Einnahme/Transfer)."),
               vbInformation | vbOKOnly, QStringLiteral("Neue Eingabe"));
    tab1.setCol(2);
    const QString art = tab1.Text();
    if (art == QLatin1String("Ausgabe")) kartei.setTab(1);
    else if (art == QLatin1String("Einnahme")) kartei.setTab(2);
    else if (art == QLatin1String("Transfer")) kartei.setTab(3);
}

void Form1::tab1_KeyDown(int& taste, int shift)
{
    if (shift == strg) strgtaste = 1;
    const int m = markierteZeilen(tab1);
    bool behandelt = true;
    if (taste == vbKeyA && shift == strg) mnualle_Click();
    else if (taste == vbKeyB && shift == strg) {
        if (m < 2) mnubearbeiten_Click();
    } else if (taste == vbKeyC && shift == strg) mnukopieren_Click();
    else if (taste == vbKeyV && shift == strg) mnueinfügen_Click();
    else if (taste == vbKeyDelete) {
        if (m < 2) mnulöschen1_Click();
    } else behandelt = false;
    dsanzahl1();
    // The grid's own meaning of these keys (its copy, its select-all) stays out.
    if (behandelt) taste = 0;
}

void Form1::tab1_KeyUp(int&, int)
{
    strgtaste = 0;
    markiertensumme();
}

// The Ctrl key let go elsewhere (after Ctrl+Tab, a click on another control, a menu, another
// window) never reaches the grid's key-up: the flag goes with the keyboard.
void Form1::tab1_KeyboardLost() { strgtaste = 0; }

void Form1::tab1_UserResized(int, int)
{
    resiz();
    Picture5.setVisible(true);
    blinkzähler = 0;
    Timer4.setInterval(500);
    tippWennErlaubt(17);
}

void Form1::markiertensumme()
{
    auto& locale = *services().locale;
    const std::optional<Betrag> summe = übersicht::markiertensumme(
        tabellenzeilen(Zeilenauswahl::markierte), locale.decimalSeparator(), locale.thousandsSeparator());
    const int knopftext = buttonTextColour();
    if (!summe) {
        VBUSoftButton2.setForeColor(knopftext);
        VBUSoftButton2.setCaption(QStringLiteral("Mini-Report"));
        return;
    }
    VBUSoftButton2.setCaption(QStringLiteral("Summe der markierten Zeilen: ") + betragFormat(*summe));
    VBUSoftButton2.setForeColor(übersicht::vorzeichenfarbe(*summe, knopftext));
    tab2.raise();
    VBUSoftButton2.raise();
    // Column 2 is current after the sum, as the select-all by keys relies on.
    const int zeile = tab1.Row();
    const int bis = tab1.RowSel();
    tab1.setCol(2);
    tab1.setRow(zeile);
    tab1.setRowSel(bis);
}
