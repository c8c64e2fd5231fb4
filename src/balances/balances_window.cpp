/*
 * Form26 lists the balance of every active account at the end of a day chosen in a calendar. The
 * chosen day and the marks live in a function-local static Zustand, so they outlast the window. On
 * activation the calendar is set to today while aktivierungsphase is raised, so the date handler
 * only updates the text and the stored day; the table is then computed once. berechnen asks
 * kontostände for every active account on that one day and fills the marked table. A table click
 * recomputes when the marks change, and the print button prints the marked rows.
 */
#include "balances/balances_window.h"

#include "balances/balance_scan.h"
#include "balances/printout_head.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

#include <QLocale>

using namespace platform;

// A static local, so every Form26 shares one state, created on the first call.
Form26::Zustand& Form26::zustand26()
{
    static Zustand z;
    return z;
}

Form26::Form26()
{
    setUpFixed(QStringLiteral("Form26"), QStringLiteral("Kontostände"), 11295, 6675);
    setBackColor(rgbToBgr(255, 255, 238));

    // lower() keeps the backdrop behind every other control.
    Picture1.Move(0, 0, ScaleWidth(), ScaleHeight()); // the backdrop fills the client area
    Picture1.lower();
    Calendar1.add(0, this).Move(240, 240, 4680, 3360);
    Text2.add(0, this).Move(240, 3720, 3780, 360);
    Text2[0].setLocked(true);
    Text2[0].setAlignment(Qt::AlignCenter);
    Text2[0].setBackColor(0xFFFFFF);
    Text2[0].setAccessibleName(QStringLiteral("Stichtag"));
    Calendar1[0].setAccessibleName(QStringLiteral("Kalender"));
    // Calendar1_DateChange overwrites this text with the chosen day on every activation.
    Text2[0].setText(QStringLiteral("Donnerstag, 30. September 2000"));
    VBUSoftButton6.add(0, this);

    tab1.Move(5160, 240, 5805, 5400);
    tab1.setAccessibleName(QStringLiteral("Kontostände"));
    markierteTabelleEinrichten(tab1, zustand().währung, [this] { tab1_Click(); });

    Text1.Move(240, 5160, 4680, 510);
    Text1.setLocked(true);
    Text1.setBackColor(0xF0F0F0);
    Text1.setFocusPolicy(Qt::NoFocus);
    placeButtons({
        {VBUSoftButton6[0], "heute", 4080, 3720, 840, 360, [this] { VBUSoftButton6_Click(0); }},
        {VBUSoftButton3, "Zurück", 300, 5235, 1470, 360, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton1, "Drucken", 1845, 5235, 1470, 360, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton4, "Hilfe", 3390, 5235, 1470, 360, [this] { VBUSoftButton4_Click(); }},
    });

    Calendar1[0].DateChange = [this] { Calendar1_DateChange(0); };
    // Clicking the calendar moves focus to the backdrop.
    Calendar1[0].Click = [this] { Picture1.setFocus(); };
    // Resetting to column 0 after every cell change keeps the current cell in the name column.
    tab1.RowColChange = [this] { tab1.setCol(0); };
}

void Form26::Form_Load() { centerOnScreen(); }

void Form26::Form_Activate()
{
    // Phase 1 stops Calendar1_DateChange from computing, so activation computes exactly once, at
    // the end.
    aktivierungsphase = 1;
    Calendar1[0].setValue(services().clock->today());
    // Without this call, zustand26().stichtag could keep an older day from an earlier opening.
    Calendar1_DateChange(0); // the calendar may have shown today already
    berechnen();
    aktivierungsphase = 0;
}

void Form26::Calendar1_DateChange(int index)
{
    const QDate tag = Calendar1[index].Value();
    Text2[0].setText(QLocale().toString(tag, services().locale->longDateFormat()));
    zustand26().stichtag = tag;
    // Outside activation, every date change recomputes the table.
    if (aktivierungsphase == 0) berechnen();
}

void Form26::VBUSoftButton6_Click(int index)
{
    const QDate heute = services().clock->today();
    // Setting the day already shown would change nothing, so the table is recomputed here;
    // otherwise the date-change handler recomputes it.
    if (Calendar1[index].Value() == heute) berechnen();
    else Calendar1[index].setValue(heute);
}

void Form26::berechnen()
{
    const auto konten = aktiveKonten();
    std::vector<Standabfrage> abfragen;
    // One OLE date is used for all queries; kontostände gives each account's balance at the end of
    // that day.
    const double tag = oledate::fromQDate(zustand26().stichtag);
    for (const QString& k : konten) abfragen.push_back({k, tag});
    // Results come back in query order, so stände[i] belongs to konten[i].
    const auto stände = kontostände(abfragen);
    std::vector<std::pair<QString, Betrag>> zeilen;
    for (size_t i = 0; i < konten.size(); ++i) zeilen.emplace_back(konten[i], stände[i]);
    markierteTabelleFüllen(tab1, zustand26().markierung, zeilen, 3385);
}

void Form26::tab1_Click()
{
    // Recomputes only when the helper reports that the marks changed.
    if (markierteTabelleGeklickt(tab1, zustand26().markierung)) berechnen();
}

void Form26::VBUSoftButton1_Click()
{
    const auto& z = zustand();
    runPrintout([&](Printer& drucker) {
        auswertungskopfDrucken(drucker, z.randlinks, z.randoben, 24,
                               QStringLiteral("Kontostände am ")
                                   + QLocale().toString(zustand26().stichtag, services().locale->shortDateFormat()));
        // The book name is printed only when the flag is exactly 1.
        if (z.buchnamedrucken == 1) {
            drucker.printTab(18, QStringLiteral("Haushaltsbuch:      ") + z.buchname);
            drucker.endLine();
        }
        drucker.setFontSize(11);
        leerzeilen(drucker, 3);
        for (int r = 1; r < tab1.Rows(); ++r) {
            // Row 0 is the header; unmarked rows and rows with an empty amount are skipped.
            if (!tab1.RowIsMarked(r) || tab1.TextMatrix(r, 1).isEmpty()) continue;
            // The last row is printed after an empty line, in bold and underlined.
            if (r == tab1.Rows() - 1) {
                drucker.emptyLine();
                drucker.setFontUnderline(true);
                drucker.setFontBold(true);
            }
            // On paper, summenzeileText in the name column becomes "Summe".
            drucker.printTab(18, ersetzen(tab1.TextMatrix(r, 0), summenzeileText, QStringLiteral("Summe")) + ":");
            // The amount is read back from the grid text, reformatted, and right-aligned in 13
            // characters at tab 50.
            const QString betrag = betragFormat(betragwert(tab1.TextMatrix(r, 1)));
            drucker.printTab(50, betrag.rightJustified(13) + QLatin1Char(' ') + z.währung);
            drucker.endLine();
        }
        drucker.setFontSize(12);
    });
}

void Form26::VBUSoftButton3_Click()
{
    // auswahlgetroffen is cleared before unloading, so it does not carry over to the next opening,
    // while the marks themselves do.
    zustand26().markierung.auswahlgetroffen = 0;
    entladen(this);
}

void Form26::VBUSoftButton4_Click() { hilfe(119); }
