/*
 * Builds the fixed window that shows the reference table of average household expenses: a bold
 * introductory label, a white picture box holding a grid, a grey strip and two buttons. The grid
 * has a category column and then a pair of columns per household type, the amount and its share,
 * with one header row, one row per category and a final sum row. All figures come from the
 * durchschnitt namespace. The constructor does all the layout and filling; Form_Load only centres
 * the window, "Zurück" hides it and "Hilfe" opens a help topic.
 */
#include "statistics/average_expenses_window.h"

#include "common/shared_procedures.h"
#include "platform/button_table.h"
#include "platform/twips.h"
#include "statistics/average_expenses.h"

using namespace platform;

namespace {

constexpr int orange = rgbToBgr(255, 190, 120);
constexpr int blaugrau = rgbToBgr(222, 228, 238);
constexpr int kategoriebreite = 2880; // 2730 by design; every category fits in two lines
constexpr int euroBreite = 1245;
constexpr int anteilBreite = 705;

} // namespace

Form16::Form16()
{
    // 11085 x 10350 twips by design; taller by the caption allowance so the button row shows in full,
    // wider by the 150 twips the category column needs in bold.
    setUpFixed(QStringLiteral("Form16"), QStringLiteral("Durchschnittliche Ausgaben"), 11235, 10470);

    Label1.Move(240, 210, 10710, 825);
    Label1.setFontBold(true);
    Label1.setWordWrap(true);
    Label1.setCaption(QStringLiteral(
        "Die folgende Tabelle enthält die durchschnittlichen Ausgaben, die aus den Aufzeichnungen von 7.685 "
        "Haushalten ermittelt wurden. Die Daten ermöglichen somit einen Vergleich mit Ihren eigenen Ausgaben. Die "
        "Werte basieren auf einer Erhebung des Statistischen Bundesamt Deutschland von 2017 (veröffentlicht "
        "12/2018)."));
    Picture1.Move(240, 1020, 10740, 8250);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.setAutoFillBackground(true);

    using namespace durchschnitt;
    tabelle.Move(0, 0, 10740, 8250);
    tabelle.setAccessibleName(QStringLiteral("Durchschnittliche Ausgaben"));
    tabelle.setWordWrap(true);
    tabelle.setFixedRows(1);
    // Column 0 holds the category, and household type h uses columns 1 + 2h for euros and 2 + 2h
    // for the share. With three types that gives 7 columns.
    tabelle.setCols(1 + 2 * haushaltsarten);
    // One header row, then one row per category, then the sum row.
    tabelle.setRows(1 + kategorienanzahl + 1);
    tabelle.setRowHeight(450);
    tabelle.setColWidth(0, kategoriebreite);
    for (int h = 0; h < haushaltsarten; ++h) {
        tabelle.setColWidth(1 + 2 * h, euroBreite);
        tabelle.setColWidth(2 + 2 * h, anteilBreite);
        tabelle.setColAlignment(1 + 2 * h, 7);
        tabelle.setColAlignment(2 + 2 * h, 7);
        // The couples' names take two header lines.
        tabelle.setTextMatrix(
            0, 1 + 2 * h, QString::fromUtf8(haushalte[h]).replace(QStringLiteral("Paare "), QStringLiteral("Paare\n")));
    }
    // Besides writing the text, the helper makes (r, c) the current cell, because setCellFontBold
    // acts on the current cell. The cell stays current afterwards, so setCellBar on the following
    // line draws in the euro cell just written.
    const auto zelle = [&](int r, int c, const QString& text, bool fett) {
        tabelle.setTextMatrix(r, c, text);
        tabelle.setRow(r);
        tabelle.setCol(c);
        tabelle.setCellFontBold(fett);
    };
    // The sum row is the last grid row, matching the row count set above.
    const int summenzeile = kategorienanzahl + 1;
    for (int r = 1; r <= summenzeile; ++r) {
        const bool summe = r == summenzeile;
        zelle(r, 0, summe ? QStringLiteral("Summe") : QString::fromUtf8(zeilen[r - 1].kategorie), true);
        for (int h = 0; h < haushaltsarten; ++h) {
            const int euro = summe ? summen[h] : zeilen[r - 1].euro[h];
            // Shares are in tenths of a percent, so the sum row uses 1000, which is 100.0 %. The
            // bar takes percent: a share of 253 draws a bar of 25.3.
            const int anteil = summe ? 1000 : zeilen[r - 1].zehntelProzent[h];
            zelle(r, 1 + 2 * h, eurotext(euro), summe);
            if (!summe) tabelle.setCellBar(anteil / 10.0, orange);
            zelle(r, 2 + 2 * h, summe ? QStringLiteral("100,00%") : prozenttext(anteil), summe);
        }
    }
    QPalette p = tabelle.palette();
    p.setColor(QPalette::Button, bgrToQColor(blaugrau));
    tabelle.setPalette(p);
    // The fill loop leaves the last sum cell current, so the current cell is moved back to the
    // first category.
    tabelle.setRow(1);
    tabelle.setCol(0);

    Text1.Move(270, 9570, 10700, 495);
    Text1.setBackColor(rgbToBgr(240, 240, 240));
    Text1.setAutoFillBackground(true);
    placeButtons({
        {VBUSoftButton3, "Zurück", 315, 9615, 5250, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 5580, 9615, 5340, 405, [this] { VBUSoftButton4_Click(); }},
    });
}

void Form16::Form_Load() { centerOnScreen(); }
void Form16::VBUSoftButton3_Click() { Hide(); }
void Form16::VBUSoftButton4_Click() { hilfe(39); }
