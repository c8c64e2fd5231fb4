#include "extras/savings_commentary_window.h"

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "extras/button_strip.h"
#include "extras/face_pictures.h"
#include "extras/window_background.h"
#include "platform/printer.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "statistics/period_navigation.h"

using namespace platform;

namespace {
constexpr int dunkelblau = 0x400000;
constexpr int gesichtszeilen[] = {0, 2, 3, 4, 5, 6};
} // namespace

Form12::Form12()
{
    // 120 twips above the design height: the button strip ends at 4715 twips of client
    // area, which our title bar and frame would otherwise cut.
    setUpFixed(QStringLiteral("Form12"), QStringLiteral("Der Sparticker"), 11685, 5160);
    hintergrundMalen(*this, Hintergrund::Papier);

    Label1.add(0, this).Move(900, 360, 3075, 375);
    Label1.add(1, this).Move(6525, 360, 4785, 375);
    for (int i = 2; i <= 6; ++i) Label1.add(i, this).Move(900, 990 + (i - 2) * 630, 10680, 375);
    Label1.forEach([](int, Label& zeile) {
        zeile.setFontSize(9.75);
        zeile.setFontBold(true);
        zeile.setForeColor(dunkelblau);
        zeile.setWordWrap(false);
    });

    Picture7.Move(3510, 315, 495, 360);
    vbu3.setToolTipText(QStringLiteral("Rechte Maustaste = 1 Jahr zurück"));
    vbu3.setAccessibleName(QStringLiteral("Einen Monat zurück"));
    Text1.Move(4020, 315, 1860, 360);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setLocked(true);
    Text1.setFontSize(9.75);
    Text1.setAccessibleName(QStringLiteral("Monat"));
    Picture6.Move(5880, 315, 495, 360);
    // The arrows act on mouse-up: the right button moves a year.
    placeButtons({{vbu3, "<<", 0, 0, 495, 360}, {VBU6, ">>", 0, 0, 495, 360}});
    VBU6.setToolTipText(QStringLiteral("Rechte Maustaste = 1 Jahr vorwärts"));
    VBU6.setAccessibleName(QStringLiteral("Einen Monat vorwärts"));
    for (SoftButton* pfeil : {&vbu3, &VBU6}) pfeil->setFontSize(13.5);
    // The first line's label reaches under the "<<" arrow; as with any windowed control,
    // the arrows lie above the labels, so a click on them reaches them.
    Picture7.raise();
    Picture6.raise();

    for (int i : gesichtszeilen) {
        Label& bild = Image1.add(i, this);
        // Face tops: row 0 at 255, row 2 at 881, row 6 at 3385 (626 per step, counted from row 1).
        bild.Move(330, 255 + (i == 0 ? 0 : i - 1) * 626, 480, 480);
        bild.setAlignment(Qt::AlignCenter);
        bild.setVisible(false);
    }

    Text2.Move(315, 4230, 11040, 485);
    knopfleisteFärben(Text2);
    placeButtons({
        {VBUSoftButton3, "Zurück", 30, 45, 3630, 390, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton1, "Drucken", 3675, 45, 3630, 390, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton4, "Hilfe", 7350, 45, 3630, 390, [this] { VBUSoftButton4_Click(); }},
    });

    Timer1.OnTimer = [this] { Timer1_Timer(); };
    vbu3.MouseUp = [this](int button, int, float, float) { vbu3_MouseUp(button); };
    VBU6.MouseUp = [this](int button, int, float, float) { VBU6_MouseUp(button); };
    vbu3.KeyDown = [this](int& keyCode, int) { pfeiltaste(vbu3, -1, keyCode); };
    VBU6.KeyDown = [this](int& keyCode, int) { pfeiltaste(VBU6, 1, keyCode); };
}

void Form12::Form_Load() { centerOnScreen(); }

void Form12::Form_Activate()
{
    // Each activation resets the month to today's and restarts the ticker.
    const QDate heute = services().clock->today();
    Text1.setText(monatsname(heute.month()) + QLatin1Char(' ') + QString::number(heute.year()));
    berechnung();
}

void Form12::berechnung()
{
    // Print stays off until the ticker has typed all lines.
    VBUSoftButton1.setEnabled(false);
    Label1.forEach([](int, Label& zeile) { zeile.setCaption(QString()); });
    Image1.forEach([](int, Label& bild) {
        bild.setVisible(false);
        bild.setPixmap(QPixmap());
    });
    kommentarzeilen = {};
    zeilennummer = 0;
    zeichenzahl = 0;

    const sparticker::Kommentar k = sparticker::berechnung(buchungsdatei::pfad(), Text1.Text(), zustand().währung);
    kommentarzeilen = k.zeilen;
    gesichter = k.gesichter;
    // Pictures are set now but stay hidden; the timer uncovers them.
    for (int i : gesichtszeilen) Image1[i].setPixmap(gesichtsbild(gesichter[i]));
    // The first tick comes after a random interval of 1 to 30.
    Timer1.setInterval(zufallszahl(zufall(), 30, 1));
}

void Form12::Timer1_Timer()
{
    // Interval 0 marks the ticker as stopped, so a late tick does nothing.
    if (Timer1.Interval() == 0) return;
    Image1[0].setVisible(true);
    // Adds 1 to 7 characters; `left` clamps, so overshooting the line's end is harmless.
    zeichenzahl += zufallszahl(zufall(), 7, 1);
    const QString& zeile = kommentarzeilen[zeilennummer];
    Label1[zeilennummer].setCaption(zeile.left(zeichenzahl));
    // Compares by length, so an empty line completes on its first tick.
    if (Label1[zeilennummer].Caption().size() == zeile.size()) {
        zeichenzahl = 0;
        ++zeilennummer;
        // Each face from row 2 to 6 appears as its line starts typing; row 0's face appears on the
        // first tick.
        if (zeilennummer >= 2 && zeilennummer <= 6) Image1[zeilennummer].setVisible(true);
    }
    klang(4);
    if (zeilennummer > 6) {
        zeilennummer = 0;
        zeichenzahl = 0;
        Timer1.setInterval(0);
        VBUSoftButton1.setEnabled(true);
    } else {
        // Later ticks come after 30 to 89.
        Timer1.setInterval(zufallszahl(zufall(), 60, 30));
    }
}

void Form12::monatsschritt(int schritt, int button)
{
    // Stopped first so no tick types old lines into the labels being reset; `berechnung` starts it
    // again.
    Timer1.setInterval(0);
    // With the right button, the step is one year.
    Text1.setText(statistik::nachDruck(Text1.Text(), schritt, button == vbRightButton));
    berechnung();
}

void Form12::pfeiltaste(SoftButton& knopf, int schritt, int& keyCode)
{
    if (keyCode != vbKeyReturn) return;
    // Zeroing the key consumes Return; focus goes back to the arrow used.
    keyCode = 0;
    monatsschritt(schritt, vbLeftButton);
    knopf.SetFocus();
}

void Form12::vbu3_MouseUp(int button) { monatsschritt(-1, button); }
void Form12::VBU6_MouseUp(int button) { monatsschritt(1, button); }

void Form12::VBUSoftButton1_Click()
{
    try {
        drucken();
    } catch (const std::exception& fehler) {
        // Print failures are shown in a box and not logged.
        MsgBox(QString::fromStdString(fehler.what()), vbInformation | vbOKOnly, QStringLiteral("Fehler"));
    }
}

void Form12::drucken()
{
    const auto& z = zustand();
    Printer drucker;
    drucker.setMarginOrigin(z.randlinks, z.randoben);
    drucker.setFont(QStringLiteral("MS SansSerif"), 16);
    drucker.emptyLine();
    drucker.setFontUnderline(true);
    drucker.setFontBold(true);
    drucker.printTab(26, QStringLiteral("Der Sparticker"));
    drucker.endLine();
    drucker.setFontUnderline(false);
    drucker.setFontBold(false);
    drucker.setFontSize(11);
    drucker.emptyLine();
    drucker.emptyLine();
    if (z.buchnamedrucken == 1) {
        drucker.printTab(10, QStringLiteral("Haushaltsbuch: '") + z.buchname + QLatin1Char('\''));
        drucker.endLine();
        drucker.emptyLine();
        drucker.emptyLine();
    }
    drucker.printTab(10, Label1[0].Caption() + QLatin1Char(' '));
    drucker.setFontBold(true);
    drucker.print(Text1.Text());
    drucker.setFontBold(false);
    drucker.print(QLatin1Char(' ') + Label1[1].Caption());
    drucker.endLine();
    drucker.emptyLine();
    for (int i = 2; i <= 6; ++i) {
        drucker.printTab(10, Label1[i].Caption());
        drucker.endLine();
        drucker.emptyLine();
    }
    drucker.endDoc();
}

void Form12::VBUSoftButton3_Click()
{
    // Stopped before hiding so no tick runs while the window is hidden.
    Timer1.setInterval(0);
    Hide();
}

void Form12::VBUSoftButton4_Click() { hilfe(52); }
