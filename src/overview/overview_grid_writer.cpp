// The overview fill of the main window: resets the overview, lets the core scan
// the booking file (offering due recurring bookings on the way) and writes its
// rows and balances into the grid and the labels.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/due_recurring.h"
#include "overview/grid_rows.h"
#include "overview/overview_fill.h"
#include "overview/overview_grid_writer.h"
#include "overview/period_list.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <cmath>

using namespace platform;

namespace {

// VB turns a fractional value into a row number by rounding half to even.
int ganzeZeile(double wert) { return static_cast<int>(std::nearbyint(wert)); }

übersicht::Kontofilter kontofilter(const Form1& f)
{
    übersicht::Kontofilter filter;
    filter.text = f.Combo1.Text();
    if (filter.text == übersicht::mehrfachauswahlEintrag)
        for (int i = 0; i < f.List1.ListCount(); ++i)
            if (f.List1.Selected(i)) filter.angekreuzt << f.List1.List(i);
    return filter;
}

} // namespace

namespace {

// Cells of booking rows as the grid reads them, with the colours and the bold of their row.
class Buchungszeilen : public FlexGridRowSource {
public:
    explicit Buchungszeilen(übersicht::Zeilen zeilen) : m_zeilen(std::move(zeilen)) {}
    void makeCell(int index, int spalte, FlexGridModel::Cell& zelle) const override
    {
        const übersicht::Zeile& z = m_zeilen[size_t(index)];
        zelle.text = m_zeilen.zelle(size_t(index), spalte);
        if (spalte <= 9) zelle.foreColor = z.textfarbe;
        if (spalte == 10) zelle.foreColor = z.betragsfarbe;
        if (spalte == 2) zelle.bold = z.ursprung;
    }

private:
    const übersicht::Zeilen m_zeilen;
};

} // namespace

void zeilenSchreiben(FlexGrid& grid, übersicht::Zeilen zeilen)
{
    const int n = int(zeilen.size());
    grid.setRows(n + 1);
    grid.gridModel()->setRowSource(1, n, std::make_shared<const Buchungszeilen>(std::move(zeilen)));
    grid.setRow(n);
}

void übersichtskopfSchreiben(Form1& f)
{
    const auto& z = zustand();
    f.tab1.setVisible(false);
    f.tab1.setRows(1); // first: emptying rows about to go costs a pass over every cell
    f.tab1.Clear();
    f.tab1.setRow(0);
    f.tab1.setFormatString(übersicht::kopfzeile(z.zusatzfeldname[2], z.zusatzfeldname[3], z.währung));
    for (int spalte = 0; spalte <= 10; ++spalte) {
        f.tab1.setCol(spalte);
        f.tab1.setCellAlignment(5);
    }
    f.tab1.setColAlignment(10, 8);
    f.resiz1();
    for (int spalte = 12; spalte <= 15; ++spalte) f.tab1.setColWidth(spalte, 0);
}

namespace {

void einmalFüllen(Form1& f)
{
    auto& z = zustand();
    // "Gesamt (bis heute)" follows the book: bookings saved since the choice,
    // earlier ones included, are in the period.
    if (z.zeitraumlistenindex == 4) {
        z.zeitraumende = oledate::fromQDate(services().clock->today());
        z.zeitraumbeginn = gesamtzeitraumBeginn(buchungsdatei::pfad(), z.zeitraumende);
    }

    // Reset: search-result mode ends, the summary button shows its own caption again.
    f.vbu5.setVisible(false);
    f.VBUSoftButton2.setForeColor(buttonTextColour());
    f.VBUSoftButton2.setCaption(QStringLiteral("Mini-Report"));
    f.tab3.setVisible(false);
    übersichtskopfSchreiben(f);
    f.tab1.setColAlignment(0, 2);

    // Scan.
    auto& locale = *services().locale;
    übersicht::Anfrage anfrage;
    anfrage.pfad = buchungsdatei::pfad();
    // The fill opens the book's file as a random-access file, which leaves a missing one created empty.
    buchungsdatei::anlegen(anfrage.pfad);
    anfrage.beginn = oledate::dayNumber(z.zeitraumbeginn);
    anfrage.ende = oledate::dayNumber(z.zeitraumende);
    anfrage.filter = kontofilter(f);
    anfrage.tipp11erlaubt = z.startphase == 0 && z.tippsanzeigen == 1 && z.tippnichtmehr[11] == 0;
    anfrage.dezimaltrenner = locale.decimalSeparator();
    anfrage.tausendertrenner = locale.thousandsSeparator();
    const Wiederkehrlauf lauf = wiederkehrlaufMitRückfrage(z.letzterlauf, z.heute);
    if (z.letzterlauf != z.heute)
        anfrage.ursprungGelesen = [&](qint64 nummer, const Buchungssatz& ursprung) {
            fälligeBuchungenAnbieten(anfrage.pfad, nummer, ursprung, lauf);
        };
    übersicht::Ergebnis ergebnis = übersicht::berechnen(anfrage);
    // Only a pass that ran through moves the last run on: after a failed append the
    // settings file keeps the previous day, and the next start offers again.
    const bool laufNeu = z.letzterlauf != z.heute;
    z.letzterlauf = z.heute;

    const int buchungszeilen = int(ergebnis.zeilen.size());
    zeilenSchreiben(f.tab1, std::move(ergebnis.zeilen));

    // Balances: the change handlers run first, the fill decides the final colours.
    f.anfangskontostand = ergebnis.anfangsstand.zehntausendstel();
    const QString währung = QLatin1Char(' ') + z.währung;
    const QString anfangText = betragFormat(ergebnis.anfangsstand) + währung;
    const QString endText = betragFormat(ergebnis.endstand()) + währung;
    f.saldoZeigen(f.Label4, anfangText, übersicht::vorzeichenfarbe(ergebnis.anfangsstand, übersicht::schwarz));
    f.saldoZeigen(f.Label10, endText, übersicht::vorzeichenfarbe(ergebnis.endstand(), übersicht::schwarz));

    // The core delivers the rows sorted by day and record number, as the sort over
    // columns 14 and 15 would leave them; the sort columns stay selected.
    f.tab1.setCol(14);
    f.tab1.setColSel(15);

    f.tabelleFormen(f.tab1.Row());

    // Follow-ups.
    f.dsanzahl1();
    f.kontostandbeschriften();
    f.zeileNachBuchungen(buchungszeilen);
    f.tab1.setVisible(true);
    if (f.tab1.Rows() > 3000 && f.Combo3.ListIndex() == 4) f.VBUSoftButton7.setVisible(true);
    if (f.tab2.Height() > f.VBUSoftButton2.Height() + 100) f.minitabfüllen();
    if (ergebnis.tipp11) tippzeigen(11);
    if (ergebnis.grenzeErreicht)
        MsgBox(QStringLiteral("Die Tabelle kann höchstens 21.000 Buchungen anzeigen. Da die Anzahl der Buchungen im "
                              "gewählten Zeitraum diese Grenze überschreitet, werden nur die ersten 21.000 Buchungen "
                              "angezeigt."),
               vbExclamation | vbOKOnly, QStringLiteral("Maximale Buchungsanzahl überschritten"));
    if (laufNeu) opt_speichern();
}

} // namespace

void Form1::tabellefüllen()
{
    // A question box of the scan runs a nested event loop; a fill asked for
    // meanwhile runs once the current one has ended.
    if (füllungLäuft) {
        füllungNachholen = true;
        return;
    }
    füllungLäuft = true;
    try {
        do {
            füllungNachholen = false;
            einmalFüllen(*this);
        } while (füllungNachholen);
    } catch (...) {
        füllungLäuft = false;
        füllungNachholen = false;
        // The grid is shown again; the caller's error boundary reports the failure.
        tab1.setVisible(true);
        throw;
    }
    füllungLäuft = false;
}

void Form1::tabelleFormen(int letzte)
{
    const double sichtbar = double(tab1.Height()) / tab1.RowHeight();
    if (sichtbar > tab1.Rows()) tab1.setRows(ganzeZeile(sichtbar));
    tab1.setRows(tab1.Rows() + 1);
    tab1.setTopRow(1);
    tab1.setRow(1);
    if (!tab1.TextMatrix(1, 14).isEmpty()) tab1.setTopRow(ganzeZeile(maximum(1, letzte - (sichtbar - 3))));
}

void Form1::zeileNachBuchungen(int buchungszeilen)
{
    tab1.setRow(ganzeZeile(minimum(buchungszeilen + 1, tab1.Rows() - 1)));
}
