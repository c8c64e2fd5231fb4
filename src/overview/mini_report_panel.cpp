// The Mini-Report: a small summary grid that slides up out of its button below
// the overview grid and sums what the grid lists.

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/mini_report.h"
#include "overview/overview_fill.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QPalette>

using namespace platform;

namespace {

// Each timer tick moves the panel by schritt; it counts as open once its top is offenOben above
// the button's top, and as closed at geschlossenOben above it.
constexpr int schritt = 200;
constexpr int offenOben = 1215;
constexpr int geschlossenOben = 15;

} // namespace

// Closed is an exact position test, so a panel stopped between the two ends is not closed, and it
// counts as open only once it is more than 100 taller than the button.
bool Form1::miniReportGeschlossen() const { return tab2.Top() == VBUSoftButton2.Top() - geschlossenOben; }
bool Form1::miniReportOffen() const { return tab2.Height() > VBUSoftButton2.Height() + 100; }

übersicht::Tabellenzeilen Form1::tabellenzeilen(Zeilenauswahl auswahl) const
{
    // One entry per grid row below the header; the max keeps a grid without rows from giving a
    // negative size.
    übersicht::Tabellenzeilen zeilen(size_t(std::max(0, tab1.Rows() - 1)));
    const FlexGridModel& m = *tab1.gridModel();
    for (int r = 1; r < tab1.Rows(); ++r) {
        übersicht::Tabellenzeile& z = zeilen[size_t(r - 1)];
        // The mark is read for every row, even one whose cells are skipped next, so every consumer
        // sees all marks.
        z.markiert = tab1.RowIsMarked(r);
        if (auswahl == Zeilenauswahl::markierte && !z.markiert) continue;
        // For summenspalten only columns 0, 2, 4 and 10 are read, the ones berechnen and
        // vorzeichenbetrag use; markierte reads all eleven.
        for (int c = 0; c <= 10; ++c)
            if (auswahl == Zeilenauswahl::markierte || c == 0 || c == 2 || c == 4 || c == 10)
                z.zellen[size_t(c)] = m.cell(r, c).text;
        // The amount's colour is what decides a transfer's sign in vorzeichenbetrag.
        z.betragsfarbe = m.cell(r, 10).foreColor;
    }
    return zeilen;
}

void Form1::VBUSoftButton2_Click()
{
    // While vbu5 is visible, only the message appears: no sound, no figures and no slide.
    if (vbu5.Visible()) {
        MsgBox(QStringLiteral("Werden in der Haupttabelle Suchergebnisse angezeigt, können die Berechnungen für den "
                              "Mini-Report nicht durchgeführt werden.\r\n\r\nSie können aber mehrere Zeilen markieren, "
                              "um sich entsprechende Summen anzeigen zu lassen."),
               vbInformation | vbOKOnly, QStringLiteral("Mini-Report"));
        return;
    }
    if (zustand().sounds == 1) klangspielen(klangdatei(22));
    // Pressing while the panel is not fully closed starts the closing timer instead, which also
    // stops an opening slide.
    if (!miniReportGeschlossen()) {
        Timer3.setInterval(20);
        return;
    }
    VBUSoftButton2.setForeColor(buttonTextColour());
    VBUSoftButton2.setCaption(QStringLiteral("Mini-Report"));
    // The figures are filled before the slide starts, so the panel opens already showing them.
    minirep();
    Timer2.setInterval(20);
}

void Form1::minirep()
{
    auto& z = zustand();
    // A sorted grid is refilled first, so the balance up to the last marked row follows date
    // order.
    if (z.tabellesortiert == 1) {
        tabellefüllen(); // back to date order
        z.tabellesortiert = 0;
    }
    minitabfüllen();
    if (z.tippnichtmehr[27] == 0 && z.tippsanzeigen == 1) tippzeigen(27);
}

void Form1::minitabfüllen()
{
    const auto& z = zustand();
    auto& locale = *services().locale;
    const minireport::Ergebnis e = minireport::berechnen(tabellenzeilen(Zeilenauswahl::summenspalten),
                                                         Betrag::ausZehntausendsteln(anfangskontostand),
                                                         locale.decimalSeparator(), locale.thousandsSeparator());
    const QString zeitraum = minireport::zeitraumtext(Combo3.Text());
    const int nullfarbe = buttonTextColour();
    // Incomes are always green and expenses always red; the other three rows are coloured by sign,
    // with nullfarbe at zero.
    const struct {
        QString text;
        Betrag wert;
        int farbe;
    } zeilen[] = {
        {QStringLiteral("Summe Einnahmen (") + zeitraum + QLatin1Char(')'), e.einnahmen, übersicht::grün},
        {QStringLiteral("Summe Ausgaben (") + zeitraum + QLatin1Char(')'), e.ausgaben, übersicht::rot},
        {QStringLiteral("Differenz (") + zeitraum + QLatin1Char(')'), e.differenz(),
         übersicht::vorzeichenfarbe(e.differenz(), nullfarbe)},
        {QStringLiteral("Summe der markierten Zeilen"), e.markiert, übersicht::vorzeichenfarbe(e.markiert, nullfarbe)},
        {e.kontostandText, e.kontostand, übersicht::vorzeichenfarbe(e.kontostand, nullfarbe)},
    };
    FlexGridModel& m = *tab2.gridModel();
    // The panel grows to at least five rows here but is never shrunk.
    if (tab2.Rows() < 5) tab2.setRows(5);
    for (int r = 0; r < 5; ++r) {
        tab2.setTextMatrix(r, 0, zeilen[r].text);
        tab2.setTextMatrix(r, 1, betragFormat(zeilen[r].wert));
        m.setForeColor(r, 1, zeilen[r].farbe);
    }
    // The menu entry shows the same balance as the panel's last row, followed by the currency.
    mnukontostand1.setCaption(e.kontostandText + QStringLiteral(": ") + betragFormat(e.kontostand) + QLatin1Char(' ')
                              + z.währung);
    tab2.raise();
    VBUSoftButton2.raise();
    if (VBUSoftButton2.isVisible() && VBUSoftButton2.isEnabled()) VBUSoftButton2.SetFocus();
}

// Opening starts only from the closed panel; closing stops an opening slide, so
// the two never work against each other and the panel always reaches an end.
void Form1::Timer2_Timer()
{
    // Top rises by the same schritt that the height grows, so the bottom edge stays in place while
    // the width is fixed at 4390.
    tab2.Move(tab2.Left(), tab2.Top() - schritt, 4390, tab2.Height() + schritt);
    // From the closed position, 15 above the button, six steps of 200 reach exactly 1215 above it.
    if (tab2.Top() <= VBUSoftButton2.Top() - offenOben) Timer2.setInterval(0);
}

void Form1::Timer3_Timer()
{
    // Stopping Timer2 first keeps an opening slide from undoing the close.
    Timer2.setInterval(0);
    // This height check can end the close even if the top test below never matches.
    if (tab2.Height() <= 40) {
        Timer3.setInterval(0);
        return;
    }
    tab2.Move(tab2.Left(), tab2.Top() + schritt, tab2.Width(), tab2.Height() - schritt);
    if (tab2.Top() >= VBUSoftButton2.Top() - geschlossenOben) Timer3.setInterval(0);
}

void Form1::mnukontostand1_Click()
{
    minirep();
    // The menu entry refreshes the figures every time, but slides the panel open only when it is
    // fully closed.
    if (miniReportGeschlossen()) Timer2.setInterval(20);
}
