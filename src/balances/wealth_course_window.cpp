/*
 * Shows the wealth course as a chart on a wide strip that scrolls under a fixed scale, either as
 * 24 months over two years or as the days of one month. Form_Activate fills the account and kind
 * lists while m_aktivierung blocks their handlers, then reads the booking file once. Changing the
 * account or the period reads the file again; changing only the kind redraws from the stored
 * werte. zeigen keeps the plotted values in diagrammwerte, and the printout reuses them together
 * with the Label2 captions. Two timers step the scroll bar to run the strip forward or back.
 */
#include "balances/wealth_course_window.h"

#include "balances/printout_head.h"

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/print_layout.h"
#include "platform/button_table.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

#include <algorithm>

using namespace platform;

namespace {

const QString monatstitel = QStringLiteral("Vermögen  -  Monatsverlauf");
const QString tagestitel = QStringLiteral("Vermögen  -  Tagesverlauf");
const QStringList auswertungsarten{QStringLiteral("Maximalwerte"), QStringLiteral("Minimalwerte"),
                                   QStringLiteral("Mittelwerte"), QStringLiteral("Monatsanfangsbestände"),
                                   QStringLiteral("Monatsendbestände")};
// One scroll position per tick. A slow run across all 109 positions takes about 109 × 40 = 4360
// ms.
constexpr int schrittMs = 40;
// Maximum of HScroll1. HScroll1_Change sets the strip's left to -(value+2)*100 twips, so 109 puts
// it at -11100.
constexpr int streifenMax = 109;
constexpr int skalaBreite = 1200; // twips at the frame's left
constexpr int streifenVersatz = 200; // the strip's left edge at scroll position 0
// Narrower than the strip: beside the scale the frame shows twelve whole months, so
// the last month, the current one in December, is in sight at the strip's end.
constexpr int diagrammBreite = 21000;

} // namespace

Form20::Form20()
{
    // 7095 twips by design plus the caption's allowance, so the bottom row of buttons fits.
    setUpFixed(QStringLiteral("Form20"), monatstitel, 11565, 7095 + 405);
    setBackColor(0xEEFFFF);

    Picture1.Move(300, 300, 10980, 4500);
    Picture1.setBorderStyle(true);
    // Picture2 is the strip that HScroll1_Change shifts; Picture1 is the frame it shows through.
    Picture2.Move(-150, 250, 22200, 5555);
    dia.Move(0, 0, diagrammBreite, 4100);
    dia.setChartType(Chart::Bar);
    dia.setColumnCount(1);
    // The chart's own scale margin spans the fixed scale plus the strip's offset. At position 0
    // the strip's left is -200 and 1200 + 200 is added to it, so the plot area begins exactly at
    // the scale's right edge at 1200.
    dia.setOuterScaleWidth(twipsToPixels(skalaBreite + streifenVersatz));
    HScroll1.Move(0, 4210, 10920, 225);
    // Down to the scroll bar, whose arrow stays in sight.
    Skala.Move(0, 250, skalaBreite, HScroll1.Top() - 250);
    Skala.setChart(&dia);
    HScroll1.setMin(0);
    HScroll1.setMax(streifenMax);
    HScroll1.setSmallChange(1);
    HScroll1.raise();
    HScroll1.setAccessibleName(QStringLiteral("Verlauf verschieben"));
    // The scale is raised over the strip, so the plot slides beneath it while the scale stays put.
    Skala.raise();
    Text2.Move(120, 30, 3000, 225);
    Text2.setLocked(true);
    Text2.setFrame(false);
    Text2.setAccessibleName(QStringLiteral("Währung"));
    Text2.setText(QStringLiteral("Beträge in EUR"));
    Option1.Move(6600, 0, 2100, 255);
    Option1.setCaption(QStringLiteral("Balkendiagramm"));
    Option1.setValue(true);
    Option2.Move(8760, 0, 2100, 255);
    Option2.setCaption(QStringLiteral("Liniendiagramm"));
    // Raised so these controls stay above the strip that scrolls under them.
    for (QWidget* w : std::initializer_list<QWidget*>{&Text2, &Option1, &Option2}) w->raise();

    // Label2 holds the statistics: 9 is the caption line, 8 the minimum, 7 the mean, and 6 the
    // maximum with its own caption, centred on 9270 and right-aligned.
    Label2.add(9, this).Move(285, 4950, 5600, 240);
    Label2.add(8, this).Move(1245, 4950, 1800, 240);
    Label2.add(7, this).Move(5975, 4950, 1800, 240);
    Label2.add(6, this).Move(9270 - 1700, 4950, 3400, 240);
    Label2[6].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2[9].setCaption(QStringLiteral("Minimalwert:") + QString(60, QLatin1Char(' '))
                         + QStringLiteral("Mittelwert:"));
    // Lowered so the value labels 8 and 7, which lie over its blank stretch, draw on top of it.
    Label2[9].lower();

    Text1.Move(810, 5550, 1950, 360);
    Text1.setLocked(true);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setAccessibleName(QStringLiteral("Zeitraum"));
    Label1.add(0, this).Move(3495, 5355, 2600, 195);
    Label1[0].setCaption(QStringLiteral("Konto"));
    Combo2.Move(3495, 5550, 2600, 360);
    Combo2.setSorted(true);
    Label1.add(1, this).Move(6300, 5355, 2600, 195);
    Label1[1].setCaption(QStringLiteral("Auswertungsart"));
    Combo3.Move(6300, 5550, 2600, 360);
    Combo3.setSorted(true);

    placeButtons({
        {vbu3, "<<", 300, 5550, 495, 360},
        {VBU6, ">>", 2775, 5550, 495, 360},
        // The strip's fast and slow run buttons.
        {VBUSoftButton1, "<<", 9150, 5550, 495, 360, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "<", 9690, 5550, 495, 360, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton6, ">", 10230, 5550, 495, 360, [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton2, ">>", 10770, 5550, 495, 360, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton3, "Zurück", 300, 6510, 2265, 375, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton7, "Drucken", 4650, 6510, 2265, 375, [this] { VBUSoftButton7_Click(); }},
        {VBUSoftButton4, "Hilfe", 9000, 6510, 2265, 375, [this] { VBUSoftButton4_Click(); }},
    });
    const std::pair<SoftButton*, const char*> lauftipps[] = {{&VBUSoftButton1, "Schneller Rücklauf"},
                                                             {&VBUSoftButton5, "Langsamer Rücklauf"},
                                                             {&VBUSoftButton6, "Langsamer Vorlauf"},
                                                             {&VBUSoftButton2, "Schneller Vorlauf"}};
    for (const auto& [knopf, tipp] : lauftipps) {
        knopf->setToolTipText(QString::fromUtf8(tipp));
        knopf->setBackColor(0);
        knopf->setForeColor(0xC0FFFF);
    }

    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    // A typed name of no account or kind is computed as it stands (zero throughout), so the
    // figures are always those of the text the box shows.
    Combo2.TextKept = [this] { Combo2_Click(); };
    Combo3.TextKept = [this] { Combo3_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    vbu3.MouseDown = [this](int button, int, float, float) { vbu3_MouseDown(button); };
    VBU6.MouseDown = [this](int button, int, float, float) { VBU6_MouseDown(button); };
    // Enter acts as a press of the left button; the focus stays.
    vbu3.KeyDown = [this](int& keyCode, int) {
        if (keyCode == 13) {
            keyCode = 0;
            vbu3_MouseDown(1);
        }
    };
    VBU6.KeyDown = [this](int& keyCode, int) {
        if (keyCode == 13) {
            keyCode = 0;
            VBU6_MouseDown(1);
        }
    };
    // Only the drawing style changes; the values stay as they are.
    Option1.Click = [this] { dia.setChartType(Chart::Bar); };
    Option2.Click = [this] { dia.setChartType(Chart::Line); };
    // Both events are wired so dragging the thumb moves the strip while dragging, not only on
    // release.
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Change(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.OnTimer = [this] { Timer2_Timer(); };
}

void Form20::Form_Load()
{
    centerOnScreen();
    // Also after the window was closed by its close box and loaded again.
    Text2.setText(QStringLiteral("Beträge in ") + zustand().währung);
}

void Form20::monatsverlaufEinrichten(bool monatlich)
{
    // m_monatlich chooses the help topic in VBUSoftButton4_Click.
    m_monatlich = monatlich;
    setCaption(monatlich ? monatstitel : tagestitel);
    Label1[1].setVisible(monatlich);
    Combo3.setVisible(monatlich);
    // Without the kind box, the account box moves right to take the centre.
    const int links = monatlich ? 3495 : 5160;
    Label1[0].setLeft(links);
    Combo2.setLeft(links);
}

void Form20::Form_Activate()
{
    // While set, the Text1 and combo changes below reach Combo2_Click and Combo3_Click, which
    // return at once. The single read and draw follow after it is cleared.
    m_aktivierung = true;
    Option1.setValue(true);
    dia.setChartType(Chart::Bar);
    const QDate heute = services().clock->today();
    verlaufsjahr = heute.year();
    // The month-mode text ends in a blank; gewähltesJahr cuts trailing blanks before taking the
    // last four characters.
    Text1.setText(monatsmodus() ? QStringLiteral("Jahre %1 / %2 ").arg(verlaufsjahr - 1).arg(verlaufsjahr)
                                : monatsname(heute.month()) + QLatin1Char(' ') + QString::number(heute.year()));
    Combo2.Clear();
    QStringList namen{alleKontenEintrag};
    const auto& konten = zustand().konten;
    for (int i = 1; i <= 100; ++i) {
        const QString name = ohneNachgestellteLeerzeichen(konten[size_t(i)]);
        if (!name.isEmpty()) namen << name;
    }
    for (const QString& n : namen) Combo2.AddItem(n);
    Combo2.setListIndex(0);
    Combo3.Clear();
    for (const QString& art : auswertungsarten) Combo3.AddItem(art);
    // Sorting leaves the five kinds in their enum order, so the list index equals the
    // Auswertungsart value.
    Combo3.setListIndex(Monatsendbestände);
    m_aktivierung = false;
    tageswerte();
    if (monatsmodus()) diagramm();
    else diagramm1();
    // Needs the chart already filled, because ersteStelleMitWerten measures its plot area.
    HScroll1.setValue(ersteStelleMitWerten());
    // Stops any run still going from the window's last showing.
    Timer1.setInterval(0);
    Timer2.setInterval(0);
}

// Works for both texts: "Jahre A / B " yields B, and "<month name> YYYY" yields YYYY.
// periodeSchritt pads the year to four digits to keep this reading right.
int Form20::gewähltesJahr() const { return ohneNachgestellteLeerzeichen(Text1.Text()).right(4).toInt(); }
// Drops the blank and the four year digits; what remains must be a month name.
int Form20::gewählterMonat() const { return monatsnummer(Text1.Text().left(Text1.Text().size() - 5)); }

// Reads with the account text as the box shows it, so a typed name matching no account gives
// zeros.
void Form20::tageswerte() { werte = ::tageswerte(buchungsdatei::pfad(), Combo2.Text(), gewähltesJahr()); }

void Form20::zeigen(const std::vector<Betrag>& v, const QStringList& beschriftungen)
{
    diagrammwerte = v;
    dia.setRowCount(int(v.size()));
    for (int r = 1; r <= int(v.size()); ++r) {
        dia.setRowLabel(r, beschriftungen[r - 1]);
        dia.setValue(r, 1, v[size_t(r - 1)].alsDouble());
    }
    const Verlaufsstatistik s = verlaufsstatistik(v);
    Label2[8].setCaption(betragFormat(s.minimum));
    Label2[6].setCaption(QStringLiteral("Maximalwert:  ") + betragFormat(s.maximum));
    // With no mean, the shared zero amount is shown instead of a computed 0.
    Label2[7].setCaption(s.mittelVorhanden ? betragFormat(s.mittel) : zustand().nullbetrag);
}

// The scroll position that shows the first row holding a value just right of the scale,
// so a course that begins in the second year does not open on an empty one. A row begins
// at the scale's edge: none opens half under it, also where the strip ends first.
int Form20::ersteStelleMitWerten()
{
    const auto erste = std::find_if(diagrammwerte.begin(), diagrammwerte.end(), [](Betrag b) { return !b.istNull(); });
    const QRectF fläche = dia.valuePlotArea();
    if (erste == diagrammwerte.end() || fläche.isEmpty()) return 0;
    const double zeilenbreite = fläche.width() / double(diagrammwerte.size());
    const int skala = twipsToPixels(skalaBreite);
    // The largest position at which row `zeile` begins right of the scale, were the strip endless.
    const auto stelleFür = [&](int zeile) {
        const double links = dia.x() + fläche.left() + zeile * zeilenbreite;
        int stelle = int(links * twipsPerPixel / 100);
        while (stelle > 0 && links - twipsToPixels((stelle + 2) * 100) < skala) --stelle;
        return stelle;
    };
    // Where the strip ends before that row reaches the scale, the last row that reaches it does.
    int zeile = int(erste - diagrammwerte.begin());
    while (zeile > 0 && stelleFür(zeile) > streifenMax) --zeile;
    // Row 0 already starts at the scale's edge at position 0.
    return zeile == 0 ? 0 : std::min(stelleFür(zeile), streifenMax);
}

void Form20::diagramm()
{
    const int jahr = gewähltesJahr();
    // A typed kind matching no entry gives an index outside the enum, so monatswerte leaves every
    // month at 0.
    const auto monate = monatswerte(werte, Combo3.ListIndex(), jahr);
    // Index 0 is unused, so 24 values remain.
    std::vector<Betrag> v(monate.begin() + 1, monate.end());
    QStringList beschriftungen;
    // Labels read "MM/YY". For m=14 the month is (13 % 12) + 1 = 2, giving "02" and the selected
    // year's last two digits. The double modulo keeps them non-negative for negative years.
    for (int m = 1; m <= 24; ++m)
        beschriftungen << QStringLiteral("%1/%2")
                              .arg((m - 1) % 12 + 1, 2, 10, QLatin1Char('0'))
                              .arg(((m <= 12 ? jahr - 1 : jahr) % 100 + 100) % 100, 2, 10, QLatin1Char('0'));
    zeigen(v, beschriftungen);
}

void Form20::diagramm1()
{
    const int monat = gewählterMonat();
    // A period text without a readable month gives an empty chart and zero statistics.
    if (monat < 1) return zeigen({}, {});
    const auto v = tageswerteDesMonats(werte, monat, gewähltesJahr());
    QStringList beschriftungen;
    for (size_t d = 1; d <= v.size(); ++d) beschriftungen << QString::number(d);
    zeigen(v, beschriftungen);
}

void Form20::Combo2_Click()
{
    if (m_aktivierung) return;
    tageswerte();
    // The file is read first, then the current kind draws from the new werte.
    Combo3_Click();
}

void Form20::Combo3_Click()
{
    if (m_aktivierung) return;
    if (monatsmodus()) diagramm();
    else diagramm1();
}

// The period decides the year the day table covers, so a new period needs a fresh read.
void Form20::Text1_Change() { Combo2_Click(); }

void Form20::vbu3_MouseDown(int button) { periodeSchritt(-1, button); }
void Form20::VBU6_MouseDown(int button) { periodeSchritt(1, button); }

void Form20::periodeSchritt(int richtung, int button)
{
    // In month mode both buttons step one year. In day mode the right button (2) jumps twelve
    // months.
    if (monatsmodus()) {
        verlaufsjahr += richtung;
        Text1.setText(QStringLiteral("Jahre %1 / %2 ").arg(verlaufsjahr - 1).arg(verlaufsjahr));
        return;
    }
    // An unreadable month counts as January, so stepping always yields a valid month text.
    const QDate jetzt(gewähltesJahr(), std::max(1, gewählterMonat()), 1);
    const QDate neu = jetzt.addMonths(button == 2 ? 12 * richtung : richtung);
    // Padding keeps four year digits, which gewähltesJahr reads with right(4).
    Text1.setText(monatsname(neu.month()) + QLatin1Char(' ') + QString::number(neu.year()).rightJustified(4, '0'));
}

void Form20::HScroll1_Change() { Picture2.setLeft(-(HScroll1.Value() + 2) * 100); }

// Jumping to an end also stops any run in either direction.
void Form20::VBUSoftButton1_Click()
{
    HScroll1.setValue(0);
    Timer1.setInterval(0);
    Timer2.setInterval(0);
}

void Form20::VBUSoftButton2_Click()
{
    HScroll1.setValue(streifenMax);
    Timer1.setInterval(0);
    Timer2.setInterval(0);
}

// A forward run stops any reverse run first, and starts only when not already at the end.
void Form20::VBUSoftButton6_Click()
{
    Timer2.setInterval(0);
    if (HScroll1.Value() != streifenMax) Timer1.setInterval(schrittMs);
}

void Form20::VBUSoftButton5_Click()
{
    Timer1.setInterval(0);
    if (HScroll1.Value() != 0) Timer2.setInterval(schrittMs);
}

void Form20::Timer1_Timer()
{
    // A tick after the run was stopped moves nothing.
    if (Timer1.Interval() == 0) return;
    HScroll1.setValue(HScroll1.Value() + 1);
    if (HScroll1.Value() >= streifenMax) Timer1.setInterval(0);
}

void Form20::Timer2_Timer()
{
    if (Timer2.Interval() == 0) return;
    HScroll1.setValue(HScroll1.Value() - 1);
    if (HScroll1.Value() <= 0) Timer2.setInterval(0);
}

void Form20::VBUSoftButton3_Click()
{
    Timer1.setInterval(0);
    Timer2.setInterval(0);
    // Stopping the timers first keeps a hidden window from going on scrolling.
    Hide();
}

void Form20::VBUSoftButton4_Click() { hilfe(m_monatlich ? 91 : 90); }

void Form20::VBUSoftButton7_Click()
{
    const auto& z = zustand();
    const bool monatlich = monatsmodus();
    runPrintout([&](Printer& drucker) {
        // The day-mode title is centred; the month title drops "Jahre " from Text1 and starts at
        // column 17.
        const QString tagestitel = QStringLiteral("Vermögen - Tagesverlauf ") + Text1.Text();
        if (monatlich)
            auswertungskopfDrucken(drucker, z.randlinks, z.randoben, 17,
                                   QStringLiteral("Vermögen - Monatsverlauf ") + Text1.Text().mid(6).trimmed());
        else
            auswertungskopfDrucken(drucker, z.randlinks, z.randoben, zentriertespalte(34, tagestitel.size()),
                                   tagestitel);
        if (z.buchnamedrucken == 1) {
            drucker.printTab(monatlich ? 19 : 22,
                             (monatlich ? QStringLiteral("Haushaltsbuch:      ") : QStringLiteral("Haushaltsbuch: "))
                                 + z.buchname);
            drucker.endLine();
        }
        const QString konto = ohneFührendeLeerzeichen(Combo2.Text());
        if (monatlich) {
            drucker.printTab(19, Label1[0].Caption() + QStringLiteral(":          ") + konto);
            drucker.endLine();
            drucker.printTab(19, Label1[1].Caption() + QStringLiteral(": ") + ohneFührendeLeerzeichen(Combo3.Text()));
            drucker.endLine();
        } else {
            drucker.printTab(22, Label1[0].Caption() + QStringLiteral("    : ") + konto);
            drucker.endLine();
        }
        drucker.setFontSize(12);
        leerzeilen(drucker, 3);
        const int jahr = gewähltesJahr();
        // The printed rows are exactly the charted values, so an empty day chart prints no rows.
        for (size_t i = 0; i < diagrammwerte.size(); ++i) {
            const int n = int(i) + 1;
            const QString beschriftung = monatlich
                ? monatsname((n - 1) % 12 + 1) + QLatin1Char(' ') + QString::number(n <= 12 ? jahr - 1 : jahr)
                : QDate(jahr, gewählterMonat(), n).toString(QStringLiteral("dd.MM.yy"));
            drucker.printTab(22, beschriftung + QLatin1Char(':'));
            drucker.printTab(38, betragsfeld(diagrammwerte[i], z.währung));
            drucker.endLine();
        }
        drucker.setFontSize(8);
        leerzeilen(drucker, 2);
        // Statistics come from the on-screen captions, so print and screen match. Label2[6]
        // already carries "Maximalwert:".
        drucker.printTab(14, QStringLiteral("Minimalwert: ") + Label2[8].Caption());
        drucker.printTab(45, QStringLiteral("Mittelwert: ") + Label2[7].Caption());
        drucker.printTab(76, Label2[6].Caption());
        drucker.endLine();
        // Size 12 is restored after the size-8 statistics line.
        drucker.setFontSize(12);
    });
}
