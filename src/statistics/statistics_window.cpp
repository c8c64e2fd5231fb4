/*
 * Shows one of five statistics either as a grid or as a pie chart. einrichten prepares the
 * controls for a mode: the caption, the period text, the list contents and their positions.
 * tabellefüllen builds a statistik::Anfrage from the controls and the shared state, runs
 * statistik::berechnen, and hands the result to ergebnisSchreiben, which fills the grid rows, the
 * cell bars, the pie slices and the value line. Every change of a list, an option or the period
 * refills everything. m_einrichtung blocks refills while einrichten rebuilds the lists, and bereit
 * is 1 only between activation and unload, so list handlers move focus only then.
 */
#include "statistics/statistics_window.h"

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "statistics/period_navigation.h"

#include <QFontMetrics>
#include <QStyle>

using namespace platform;
using statistik::Modus;

namespace {

// The leading space keeps it ahead of names that start with letters in the sorted person list.
// tabellefüllen compares against it to mean "all persons".
const QString gesamt = QStringLiteral(" Gesamt");
const QString kreisdiagramm = QStringLiteral("Kreisdiagramm");

// The colours are written as RGB and stored as BGR ints, which is what bgrToQColor and the grid
// routines expect.
constexpr int hellgelb = rgbToBgr(255, 255, 238);
constexpr int einnahmentönung = rgbToBgr(221, 253, 221);
constexpr int ausgabentönung = rgbToBgr(254, 235, 235);
constexpr int balkenfarbe = rgbToBgr(150, 190, 235);

// Only the Base role changes, so only the cell background takes the tint.
void tönen(FlexGrid& raster, int bgr)
{
    QPalette p = raster.palette();
    p.setColor(QPalette::Base, bgrToQColor(bgr));
    raster.setPalette(p);
}

} // namespace

Form10::Form10()
{
    // 5910 twips high by design; taller by the caption's allowance so the value line fits. The
    // caption follows the statistic chosen.
    setUpFixed(QStringLiteral("Form10"), QString(), 11640, 6135);
    setBackColor(hellgelb);

    tab1.Move(225, 255, 7920, 4620);
    tab1.setFixedRows(1);
    // The grid starts with the expense tint because Option2 is preset to true below.
    tönen(tab1, ausgabentönung);
    // The picture box covers exactly the grid's rectangle, and VBUSoftButton2_Click shows either
    // one or the other. The chart sits at 0,0 inside it.
    Picture2.Move(225, 255, 7920, 4620);
    Picture2.setVisible(false);
    dia.Move(0, 0, 7920, 4635);
    dia.setChartType(Chart::Pie);
    dia.setBackdropGradient(rgbToBgr(255, 255, 255), hellgelb);

    Text1.Move(8895, 255, 1980, 360);
    // The text is locked, so the period changes only through the two arrow buttons.
    Text1.setLocked(true);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setFontName(QStringLiteral("MS Sans Serif"));
    Text1.setFontSize(9.75);
    Text1.setCursor(Qt::ArrowCursor);
    Picture7.Move(8380, 255, 495, 360);
    Picture6.Move(10890, 255, 495, 360);
    vbu3.setAccessibleName(QStringLiteral("Zeitraum zurück"));
    VBU6.setAccessibleName(QStringLiteral("Zeitraum vor"));
    Text1.setAccessibleName(QStringLiteral("Zeitraum"));
    dia.setAccessibleName(kreisdiagramm);

    Option1.Move(8395, 1320, 2985, 330);
    Option1.setCaption(QStringLiteral("Einnahmen"));
    Option1.setGraphical(true);
    Option2.Move(8395, 2070, 2985, 330);
    Option2.setCaption(QStringLiteral("Ausgaben"));
    Option2.setGraphical(true);
    Option2.setValue(true);

    // 870 twips wide by design, too narrow for "Luxusklasse"; as wide as the lists.
    Label1.add(0, this).Move(8385, 3480, 2985, 195);
    Label1.add(1, this).Move(8385, 4320, 2985, 195);
    for (int i : {0, 1}) Label1[i].setCaption(QStringLiteral("Kategorie"));
    Combo1.Move(8380, 3690, 2985, 360);
    Combo1.setSorted(true);
    Combo2.Move(8380, 4500, 3000, 360);
    for (ComboBox* liste : {&Combo1, &Combo2}) {
        liste->setFontName(QStringLiteral("MS Sans Serif"));
        liste->setFontSize(9.75);
    }
    Combo1.AddItem(QStringLiteral("Gesamtes Jahr"));

    Picture3.Move(8385, 4545, 3000, 330);
    Picture1.Move(8385, 5130, 3000, 500);
    Frame1.Move(0, 0, 3000, 500);
    // The period buttons and the chart switch fill their picture boxes.
    placeButtons({
        {vbu3, "<<", 0, 0, 495, 360, [this] { vbu3_Click(); }},
        {VBU6, ">>", 0, 0, 495, 360, [this] { VBU6_Click(); }},
        {VBUSoftButton2, nullptr, 0, 0, 3000, 330, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton5, "Zurück", 60, 75, 930, 360, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton1, "Drucken", 1035, 75, 930, 360, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton6, "Hilfe", 2010, 75, 930, 360, [this] { VBUSoftButton6_Click(); }},
    });
    VBUSoftButton2.setCaption(kreisdiagramm);
    for (SoftButton* knopf : {&vbu3, &VBU6}) knopf->setFontSize(13.5);

    // Minimum, mean and maximum above, the sum below at the right: each holds up to 999.999.999,99.
    Label2.add(0, this).Move(210, 5010, 7920, 225);
    // Per the pairing below, indices 2, 3 and 1 hold the minimum, the mean and the maximum.
    for (int i : {2, 3, 1}) Label2.add(i, this).Move(0, 5010, 1200, 225);
    werteZeileSetzen(Label2[0],
                     {{QStringLiteral("Minimalwert:"), &Label2[2]},
                      {QStringLiteral("Mittelwert:"), &Label2[3]},
                      {QStringLiteral("Maximalwert:"), &Label2[1]}},
                     210, 8145, 5010, QStringLiteral("999.999.999,99"));
    // Right-aligned so it ends at 8145, which is the grid's right edge (225 + 7920).
    Label2.add(4, this).Move(8145 - 2400, 5430, 2400, 225);
    Label2[4].setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Placeholder captions that stay until the first fill replaces them.
    for (int i : {1, 2, 3}) Label2[i].setCaption(QStringLiteral("999.999,00"));
    Label2[4].setCaption(QStringLiteral("Summe:  999.999,00"));
    Label2[0].lower(); // the value labels lie on top of the caption line

    ereignisseVerbinden();
}

void Form10::ereignisseVerbinden()
{
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    // Mouse presses go to navigationsdruck and Return goes to navigationstaste; the actual clicks
    // come through the Click handlers set up in the constructor.
    vbu3.MouseDown = [this](int button, int, float, float) { vbu3_MouseDown(button); };
    VBU6.MouseDown = [this](int button, int, float, float) { VBU6_MouseDown(button); };
    vbu3.KeyDown = [this](int& keyCode, int) { navigationstaste(vbu3, -1, keyCode); };
    VBU6.KeyDown = [this](int& keyCode, int) { navigationstaste(VBU6, 1, keyCode); };
    tab1.MouseDown = [this](int button, int, float, float y) { tab1_MouseDown(button, y); };
}

void Form10::Form_Load() { centerOnScreen(); }

void Form10::einrichten(Modus m)
{
    // Set for the whole setup so that the Clear and setListIndex calls below do not refill the
    // grid halfway through.
    m_einrichtung = true;
    const bool tag = m == Modus::Tag;
    const bool luxus = m == Modus::Luxus;
    const QDate heute = services().clock->today();
    setCaption(statistik::titel(m));
    // Day mode starts at the current month, for example "Dezember 2026". The other modes start at
    // "Jahr 2026".
    Text1.setText(tag ? monatsname(heute.month()) + QLatin1Char(' ') + QString::number(heute.year())
                      : QStringLiteral("Jahr ") + QString::number(heute.year()));
    Combo1.setVisible(tag);
    Label1[1].setVisible(tag);
    Option1.setVisible(!luxus);
    Option2.setVisible(!luxus);
    Option1.setTop(tag ? 1320 : 2385);
    Option2.setTop(tag ? 2070 : 3000);
    // In day mode the lower list holds the luxury classes. In the year modes it becomes the month
    // list at the top, with its blank label at 1110.
    Combo2.setTop(tag ? 4515 : 1320);
    Label1[0].setTop(tag ? 3480 : 1110);
    Label1[0].setCaption(tag ? QStringLiteral("Person") : QString());
    Combo1.setTop(3690);
    // Always set to "Luxusklasse", but it is visible only in day mode.
    Label1[1].setCaption(QStringLiteral("Luxusklasse"));
    vbu3.setToolTipText(tag ? QStringLiteral("Rechte Maustaste = 1 Jahr zurück") : QString());
    VBU6.setToolTipText(tag ? QStringLiteral("Rechte Maustaste = 1 Jahr vorwärts") : QString());
    Picture3.setVisible(!tag);
    tab1.setAccessibleName(statistik::titel(m));
    // The month list has no caption of its own; in day mode "Luxusklasse" names it.
    Combo2.setAccessibleName(tag ? QString() : QStringLiteral("Monat"));

    Combo2.Clear();
    if (tag) {
        Combo1.Clear();
        Combo1.AddItem(gesamt);
        const auto& personen = zustand().personen;
        // Person slots 1 to 100 with trailing blanks removed; empty slots add no entry, and the
        // sorted list orders the names.
        for (int i = 1; i <= 100; ++i) {
            const QString name = ohneNachgestellteLeerzeichen(personen[i]);
            if (!name.isEmpty()) Combo1.AddItem(name);
        }
        Combo1.setListIndex(0);
        // Index 0 means all classes and indices 1 to 3 are the classes; tabellefüllen passes the
        // index straight on as luxusklasse.
        for (const char* eintrag : {" Gesamt", "Notwendigkeit", "Standard", "Luxus"})
            Combo2.AddItem(QString::fromUtf8(eintrag));
    } else {
        Combo2.AddItem(QStringLiteral("Gesamtes Jahr"));
        for (int monat = 1; monat <= 12; ++monat) Combo2.AddItem(monatsname(monat));
    }
    // Index 0 is the unfiltered choice in both modes: all classes, or the whole year.
    Combo2.setListIndex(0);
    m_einrichtung = false;
}

void Form10::Form_Activate()
{
    // Stays 0 during the refill so that list handlers do not move focus before the window is
    // ready.
    bereit = 0;
    // Each activation resets the choice to expenses whenever the options are shown.
    if (Option2.Visible()) Option2.setValue(true);
    tabellefüllen();
    if (Combo1.Visible()) Combo1.SetFocus();
    else Combo2.SetFocus();
    bereit = 1;
}

// Clearing it stops list handlers from moving focus while the window is closing.
void Form10::Form_QueryUnload(int& cancel, int unloadMode) { bereit = 0; }

void Form10::tabellefüllen()
{
    // The grid is hidden before the mode check, so if the caption names no mode, the grid stays
    // hidden and empty.
    tab1.setVisible(false);
    tab1.Clear();
    const auto m = modus();
    if (!m) return;

    const auto& z = zustand();
    statistik::Anfrage a;
    a.pfad = buchungsdatei::pfad();
    a.modus = *m;
    // The period comes from the window's period text and the chosen month entry.
    a.zeitraum = statistik::zeitraumAusText(*m, Text1.Text(), Combo2.Text());
    a.einnahmen = Option1.Value();
    if (*m == Modus::Tag) {
        // " Gesamt" becomes "", which the request treats as all persons.
        a.person = Combo1.Text() == gesamt ? QString() : Combo1.Text();
        // Index -1 (nothing chosen) is clamped to 0, meaning all classes.
        a.luxusklasse = std::max(Combo2.ListIndex(), 0);
    }
    for (int i = 1; i <= 100; ++i) a.personen << z.personen[i];
    // Column 1 of each category slot is used for income and column 0 for expenses.
    for (int i = 1; i <= 80; ++i) a.kategorien << z.kategorien[i][a.einnahmen ? 1 : 0];
    a.nullbetrag = z.nullbetrag;

    ergebnisSchreiben(statistik::berechnen(a), *m);
    // While the pie chart is showing, the grid stays hidden even after a refill.
    if (!m_kreisdiagramm) tab1.setVisible(true);
}

void Form10::ergebnisSchreiben(const statistik::Ergebnis& e, Modus m)
{
    const statistik::Spaltenbild bild = statistik::spaltenbild(m, zustand().währung);
    tab1.setCols(int(bild.breiten.size()));
    tab1.setFormatString(bild.kopf);
    for (int c = 0; c < int(bild.breiten.size()); ++c) tab1.setColWidth(c, bild.breiten[c]);
    // The amount column ends inside the grid also while the vertical scroll bar shows.
    const int rand = pixelsToTwips(2 * tab1.frameWidth() + tab1.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    int andere = 0;
    for (int c = 0; c < int(bild.breiten.size()); ++c)
        if (c != bild.betragsspalte) andere += bild.breiten[c];
    // The amount column gets at most the width left over. For example, a grid 7920 wide with a
    // margin of 300 and 3500 for the other columns leaves at most 4120, even if the layout asks
    // for more.
    tab1.setColWidth(bild.betragsspalte, std::min(bild.breiten[bild.betragsspalte], tab1.Width() - rand - andere));
    tab1.setColAlignment(bild.betragsspalte, 7);
    // The row count from the result includes the header and the empty rows below the listed ones.
    tab1.setRows(e.zeilenanzahl);

    for (int i = 0; i < int(e.zeilen.size()); ++i) {
        const statistik::Zeile& zeile = e.zeilen[i];
        const int r = i + 1;
        tab1.setTextMatrix(r, bild.namensspalte, zeile.name);
        if (m == Modus::Stichwort) tab1.setTextMatrix(r, 2, zeile.kategorie);
        if (zeile.betragZeigen) tab1.setTextMatrix(r, bild.betragsspalte, betragFormat(zeile.summe));
        // The hidden key column receives the sum with four decimals; for example, 1234.5 becomes
        // "1234.5000".
        tab1.setTextMatrix(r, bild.schlüsselspalte, QString::number(zeile.summe.alsDouble(), 'f', 4));
        if (zeile.balken) {
            // setCellBar acts on the current cell, so the row and column are selected first.
            tab1.setRow(r);
            tab1.setCol(bild.betragsspalte);
            tab1.setCellBar(*zeile.balken, balkenfarbe);
        }
    }
    // The sort in tab1_MouseDown uses this count to leave the filler rows out.
    m_gelistet = int(e.zeilen.size());
    // With only the header row this selects row 0 instead of a row 1 that does not exist.
    tab1.setRow(std::min(1, tab1.Rows() - 1));
    tab1.setCol(bild.namensspalte);

    // In day mode there are no slices, so the chart keeps its previous contents.
    if (e.kreis) {
        dia.setColumnCount(1);
        dia.setRowCount(int(e.kreis->size()));
        for (int s = 0; s < int(e.kreis->size()); ++s) {
            // Chart rows are numbered from 1 while segments are numbered from 0.
            dia.setValue(s + 1, 1, (*e.kreis)[s].wert.alsDouble());
            dia.setRowLabel(s + 1, (*e.kreis)[s].beschriftung);
        }
    }

    Label2[1].setCaption(e.maximum);
    Label2[2].setCaption(e.minimum);
    Label2[3].setCaption(e.mittelwert);
    Label2[4].setCaption(QStringLiteral("Summe:  ") + e.summe);
}

void Form10::listeGewählt(ComboBox& liste)
{
    // Clicks caused by einrichten refilling the lists are ignored.
    if (m_einrichtung) return;
    tabellefüllen();
    // Focus returns to the list only after activation has finished.
    if (bereit == 1) liste.SetFocus();
}

void Form10::Combo1_Click() { listeGewählt(Combo1); }
void Form10::Combo2_Click() { listeGewählt(Combo2); }

void Form10::Option1_Click()
{
    // The tint is applied first and the grid is then refilled with income figures.
    tönen(tab1, einnahmentönung);
    tabellefüllen();
}

void Form10::Option2_Click()
{
    tönen(tab1, ausgabentönung);
    tabellefüllen();
}

void Form10::navigationsklick(SoftButton&, int schritt)
{
    // nachKlick computes the new period text from the old one and the direction (-1 back, 1
    // forward), and the grid is refilled for it.
    Text1.setText(statistik::nachKlick(Text1.Text(), schritt));
    tabellefüllen();
}

void Form10::navigationsdruck(SoftButton& knopf, int schritt, int button)
{
    // A right-button press tells nachDruck so; in day mode the tooltips describe that as a whole
    // year.
    Text1.setText(statistik::nachDruck(Text1.Text(), schritt, button == vbRightButton));
    // Only the left button makes the button report a click; the others step here.
    if (button != vbLeftButton) navigationsklick(knopf, schritt);
}

void Form10::navigationstaste(SoftButton& knopf, int schritt, int& keyCode)
{
    if (keyCode != vbKeyReturn) return;
    keyCode = 0; // the button must not click a second time
    // Return performs both the press and the click, just as a left mouse click would.
    navigationsdruck(knopf, schritt, vbLeftButton);
    navigationsklick(knopf, schritt);
    knopf.SetFocus();
}

void Form10::vbu3_Click() { navigationsklick(vbu3, -1); }
void Form10::VBU6_Click() { navigationsklick(VBU6, 1); }
void Form10::vbu3_MouseDown(int button) { navigationsdruck(vbu3, -1, button); }
void Form10::VBU6_MouseDown(int button) { navigationsdruck(VBU6, 1, button); }

void Form10::tab1_MouseDown(int button, float y)
{
    // Presses below the 225-twip header row are ignored.
    if (y >= 225) return; // only the header row sorts
    const auto m = modus();
    if (!m) return;
    // The sort direction is passed along; kopfklick returns nothing when the column is not
    // sortable.
    const auto sortierung = statistik::kopfklick(*m, sortierrichtung, tab1.Col());
    if (!sortierung) return;
    // The empty rows below the listed ones stay below them.
    const int zeilen = tab1.Rows();
    const int spalte = tab1.Col();
    tab1.setRedraw(false);
    // The grid is cut down to the listed rows so the sort cannot mix in filler rows. Redraw is
    // turned off until the row count and the column are restored.
    tab1.setRows(m_gelistet + 1);
    tab1.setCol(sortierung->spalte);
    tab1.setColSel(sortierung->spalte);
    tab1.setSort(sortierung->code);
    tab1.setRows(zeilen);
    tab1.setCol(spalte);
    tab1.setRedraw(true);
}

void Form10::VBUSoftButton2_Click()
{
    const bool zeigen = !Picture2.Visible();
    // tabellefüllen and the printout both read this flag to decide whether the grid may be shown.
    m_kreisdiagramm = zeigen;
    VBUSoftButton2.setCaption(zeigen ? QStringLiteral("Tabelle") : kreisdiagramm);
    Picture2.setVisible(zeigen);
    tab1.setVisible(!zeigen);
    VBUSoftButton2.SetFocus();
}

void Form10::VBUSoftButton5_Click() { entladen(this); }

void Form10::VBUSoftButton6_Click()
{
    const auto m = modus();
    if (!m) return;
    // Indexed by int(Modus), so any new Modus value needs its own entry here.
    static const int themen[] = {55, 54, 53, 95, 171}; // in the order of Modus
    hilfe(themen[int(*m)]);
}
