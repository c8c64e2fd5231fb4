/*
 * Builds and runs the year overview: one row per month, with the year, an optional day limit and
 * the inherited filter controls to its right. The constructor places every control, wires the
 * handlers and sets the minimum size. berechnen collects a request from the controls, has
 * jahreswerte::monatssummen compute all twelve months and passes the result to ergebnisZeigen. The
 * text "Jahr N" in Text1 is the one place the year is kept: the year buttons and Return on them
 * rewrite it, and both computing and printing read its last four characters back.
 */
#include "charts/year_overview_window.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/vb_keys.h"

using namespace platform;

namespace {

// Caption colour of Check4 while the day limit is off; Check4_Click switches between this and
// black.
constexpr int grau = 0xABABAB;
constexpr int minBreite = 12300; // the statistics rows hold four sums of up to 999.999.999,99
constexpr int minHöhe = 8775;

// Indexed with m - 1, because the grid rows and months run from 1 to 12.
const char* const monatskürzel[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

} // namespace

Form9::Form9()
    : Übersichtsfenster(
        QStringLiteral("Form9"), QStringLiteral("Jahresübersicht"),
        QStringLiteral("* Wenn mehr als eine der Optionen \"Einnahmen\" und \"Ausgaben\" gewählt wurden, "
                       "können die mit * markierten Felder nicht angewählt werden (s. Hilfe)."))
{
    // The grid takes the left part of the window; the controls below sit in a column to its right.
    dia.Move(0, 330, 7860, 7110);
    dia.setRowCount(12);
    for (int m = 1; m <= 12; ++m) dia.setRowLabel(m, QString::fromLatin1(monatskürzel[m - 1]));

    Picture7.Move(8130, 270, 495, 360);
    Text1.Move(8640, 270, 2000, 360);
    Text1.setLocked(true);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setFontSize(9.75);
    Text1.setCursor(Qt::ArrowCursor);
    Text1.setAccessibleName(QStringLiteral("Jahr"));
    Picture6.Move(10650, 270, 495, 360);
    // The year buttons fill their picture boxes.
    placeButtons({
        {vbu3, "<<", 0, 0, 495, 360, [this] { vbu3_Click(); }},
        {VBU6, ">>", 0, 0, 495, 360, [this] { VBU6_Click(); }},
    });
    for (SoftButton* knopf : {&vbu3, &VBU6}) knopf->setFontSize(13.5);

    Picture1.Move(8130, 630, 3015, 360);
    Picture1.setBorderStyle(true);
    Picture1.setBackColor(hintergrund);
    Picture1.setAutoFillBackground(true);
    Check4.Move(200, 60, 2140, 240);
    Check4.setCaption(QStringLiteral("Jeder Monat bis Tag"));
    Check4.setFontSize(9.75);
    Check4.setForeColor(grau);
    Check4.setBackColor(hintergrund);
    List1.Move(10470, 630, 675, 360);
    List1.setFontSize(12);
    List1.setEnabled(false);
    List1.setAccessibleName(QStringLiteral("Tag"));
    List1.setBackColor(hintergrund);
    List1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A 45-wide strip over List1's left edge, filled with the same background colour.
    Picture2.Move(10470, 660, 45, 300);
    Picture2.setBackColor(hintergrund);
    Picture2.setAutoFillBackground(true);

    Check1.Move(8130, 1350, 1380, 270);
    Check2.Move(10110, 1350, 1050, 270);
    Check3.Move(10110, 1680, 1035, 270);
    ComboBox* listen[] = {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    // Each label sits 195 above its list, and the pairs repeat every 945: for i = 2 the label is
    // at 3915 and the combo box at 4110.
    for (int i = 0; i < 5; ++i) {
        Label1[i].Move(8145, 2025 + 945 * i, 1500, 195);
        listen[i]->Move(8130, 2220 + 945 * i, 3000, 360);
    }
    Option1.Move(8130, 6690, 1515, 225);
    Option2.Move(9720, 6660, 1455, 285);
    Text3.Move(8115, 7380, 3000, 465);
    ProgressBar1.Move(0, 7980, 11370, 285);
    Label1[5].Move(225, 7995, 11280, 195);

    Check4.Click = [this] { Check4_Click(); };
    List1.Scroll = [this] { List1_Scroll(); };
    // Return on a year button steps the year as a click would; jahrTaste ignores every other key.
    vbu3.KeyDown = [this](int& keyCode, int) { jahrTaste(vbu3, -1, keyCode); };
    VBU6.KeyDown = [this](int& keyCode, int) { jahrTaste(VBU6, 1, keyCode); };
    VBUSoftButton1.Click = [this] { VBUSoftButton1_Click(); };

    // 3345 is the same offset from the right edge that eigenePlatzieren uses for the year and day
    // controls.
    größenSetzen(minBreite, minHöhe, 3345);
}

// QString::toInt gives 0 when those four characters are not a number.
int Form9::jahr() const { return Text1.Text().right(4).toInt(); }

void Form9::berechnen(jahreswerte::Stichwortsammler* stichwörter)
{
    jahreswerte::Monatsanfrage a;
    a.pfad = buchungsdatei::pfad();
    a.jahr = jahr();
    a.heute = oledate::dayNumber(oledate::fromQDate(services().clock->today()));
    a.filter = listenfilter();
    // The day limit is the top visible entry of List1, and only while the list is enabled; the
    // list runs from 31 down to 1, so top index 0 gives 31.
    if (List1.isEnabled() && List1.ListCount() > 0) a.tagesgrenze = List1.List(List1.TopIndex()).toInt();
    // Computed in full before anything is shown: a read error leaves the window as it was.
    ergebnisZeigen(jahreswerte::monatssummen(a, stichwörter, balkenBeiLangemWarten()), bool(a.filter.ausgabengrenze));
}

void Form9::zeitraumZurücksetzen()
{
    // Written in the same "Jahr N" form that jahr() reads back.
    Text1.setText(QStringLiteral("Jahr ") + QString::number(services().clock->today().year()));
    QStringList tage;
    for (int tag = 31; tag >= 1; --tag) tage << QString::number(tag);
    spinnerFüllen(List1, tage);
    List1.setTopIndex(0);
}

// Keeps the year and day controls at fixed distances from the right edge: with w = 11475 the
// offsets give back the constructor's positions 8130, 8640, 10650 and 10470.
void Form9::eigenePlatzieren(int w, int h)
{
    Picture7.setLeft(w - 3345);
    Text1.setLeft(w - 2835);
    Picture6.setLeft(w - 825);
    Picture1.setLeft(w - 3345);
    List1.setLeft(w - 1005);
    Picture2.setLeft(w - 1005);
    Text3.Move(w - 3360, h - 1395);
    Label1[5].Move(w - 11125, h - 795);
}

void Form9::Check4_Click()
{
    // Toggles on List1's own enabled state rather than on Check4's value, and colours the caption
    // black while the list is on.
    const bool an = !List1.isEnabled();
    List1.setEnabled(an);
    Check4.setForeColor(an ? 0x000000 : grau);
    VBUSoftButton3.SetFocus();
    neuZeichnen();
}

void Form9::List1_Scroll() { verzögertZeichnen(); }

void Form9::jahrSchritt(int schritt)
{
    // A step from the year jahr() reads, then an immediate redraw.
    Text1.setText(QStringLiteral("Jahr ") + QString::number(jahr() + schritt));
    neuZeichnen();
}

void Form9::vbu3_Click() { jahrSchritt(-1); }
void Form9::VBU6_Click() { jahrSchritt(1); }

void Form9::jahrTaste(SoftButton& knopf, int schritt, int& keyCode)
{
    if (keyCode != vbKeyReturn) return;
    // Zeroing the key code keeps the button from also clicking.
    keyCode = 0; // the button must not click a second time
    jahrSchritt(schritt);
    knopf.SetFocus();
}

void Form9::VBUSoftButton1_Click()
{
    Übersichtsausdruck a = ausdruckGrundlage();
    a.titel = QStringLiteral("Jahresübersicht");
    // Unlike berechnen, this tests Check4's value, and it passes the entry as text, not as a
    // number.
    if (Check4.Value() == 1 && List1.ListCount() > 0) a.tagesgrenze = List1.List(List1.TopIndex());
    const QString jahrtext = Text1.Text().right(4);
    // Row labels take the year from Text1 just as jahr() does, followed by a colon.
    for (int m = 1; m <= 12; ++m) a.zeilen << monatsname(m) + QLatin1Char(' ') + jahrtext + QLatin1Char(':');
    ausdrucken(a);
}
