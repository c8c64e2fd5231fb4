// The main window's life: loading, first activation, first start, F12, resizing
// and the ways the program ends.

#include "common/booking_file.h"
#include "common/hint_flags.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/handler_scope.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "safety_net/safety_net.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "startup/main_window_rules.h"
#include "startup/old_book_conversion.h"
#include "startup/password_window.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Smallest outer width and height, in twips, that Form_Resize allows for a window that is not
// minimized.
constexpr int mindestbreite = 11855;
constexpr int mindesthöhe = 8640;

// Window state as it is stored: 1 minimized, 2 maximized, 0 otherwise. Minimized is tested first.
int fensterzustand(const QWidget& fenster)
{
    if (fenster.isMinimized()) return 1;
    if (fenster.isMaximized()) return 2;
    return 0;
}

} // namespace

// A failure while the window is built leaves a half-filled window that shows wrong
// balances: report it and end, as for the missing-file case.
void Form1::Form_Load()
try {
    auto& z = zustand();
    // Keeps the state at load so that Form_Resize can tell a minimize or restore from a real size
    // change.
    z.fensterstatus = fensterzustand(*this);
    // While startphase is 1, Form_Resize skips its relayout, Combo1_Click does not refill the
    // grid, and resiz1 may apply the stored position and size.
    z.startphase = 1;
    // Form_KeyDown then sees keys before the focused control does, which is how F12 works from any
    // field.
    setKeyPreview(true);

    if (services().screen->widthPixels() <= 640) {
        MsgBox(
            QStringLiteral("Für das Zelvora-Haushaltsbuch ist eine Bildschirmauflösung von mindestens 800x600 Pixeln "
                           "erforderlich. Bitte ändern Sie Ihre Bildschirmauflösung (in der Systemsteuerung unter "
                           "'Anzeige/Einstellungen'), bevor Sie das Programm erneut starten."),
            vbCritical | vbOKOnly, QStringLiteral("Auflösung"));
        services().process->end(0);
    }

    tab2.setColWidth(0, 3265);
    tab2.setColWidth(1, 1065);
    vbu5.setWidth(kartei.Width() - 720);
    fenstertitelSetzen();
    // A starting size in twips that is above the minimum. The stored layout is applied later, by
    // resiz1.
    Move(Left(), Top(), 14800, 10305);
    kartei.setTab(0);
    // Must run before the loop below, which writes z.nullbetrag into the amount fields.
    länder();
    // Today as an OLE date value, the form the booking code compares dates in.
    z.heute = static_cast<qint32>(oledate::fromQDate(services().clock->today()));

    // Old books are converted before the safety net runs and before dbeinlesen reads the book.
    if (altesBuchformat(z.datenpfad, z.buchname)) altesBuchUmwandeln();
    // Before the book's first write: a lost or damaged booking file may still be restored.
    sicherheitsnetz::beimÖffnen();

    // One pass per entry tab (0 expense, 1 income, 2 transfer). Combo2 lists "1." to "12." and
    // starts at the first entry; Combo6 starts at "sofort".
    for (int k = 0; k <= 2; ++k) {
        Combo2[k].Clear();
        for (int n = 1; n <= 12; ++n) Combo2[k].AddItem(QString::number(n) + QLatin1Char('.'));
        Combo2[k].setListIndex(0);
        Combo6[k].Clear();
        Combo6[k].AddItem(QStringLiteral("am Buchungstag"));
        Combo6[k].AddItem(QStringLiteral("sofort"));
        Combo6[k].setListIndex(1);
        Text3[k].setText(z.nullbetrag);
    }

    dbeinlesen();
    opt_speichern();

    const int zeilenhöhe = tab1.RowHeight();
    // Enough rows to fill the visible grid plus one. For example, height 4500 with row height 240
    // gives 18.75 + 1, which rounds to 20.
    tab1.setRows(static_cast<int>(std::lround(double(tab1.Height()) / zeilenhöhe + 1)));

    for (int k = 0; k <= 2; ++k) betragsbeschriftungSetzen(k, QStringLiteral("Betrag in ") + z.währung);

    // On a first start, Timer1 fires after 1.5 s, once the window is shown, and Timer1_Timer asks
    // about the sample data.
    if (erststart()) {
        Timer1.setInterval(1500);
        tabellefüllen();
        updatestufeSchreiben(0);
    }
    tippsLaden();
    // Load ends here: the safety net's start check and the final fill run as normal operation, and
    // later resizes relayout.
    z.startphase = 0;
    sicherheitsnetz::beimStart();
    tabellefüllen();
    // Each Text12 box takes the tooltip of the VBUSoftButton1 with the same index.
    Text12.forEach([this](int n, TextBox& text) { text.setToolTipText(VBUSoftButton1[n].ToolTipText()); });
    kartei_Click(0);
} catch (const std::exception& fehler) {
    endAfterFailure(fehler);
}

void Form1::länder()
{
    auto& locale = *services().locale;
    // zahlenformat derives the decimal point, the zero amount text and whether to warn from the
    // system's two separators. Start-up goes on after a warning.
    const Zahlenformat format = zahlenformat(locale.decimalSeparator(), locale.thousandsSeparator());
    zustand().dezimalpunkt = format.dezimalpunkt;
    zustand().nullbetrag = format.nullbetrag;
    if (format.warnen)
        MsgBox(zahlenformatWarnung(), vbCritical | vbOKOnly,
               QStringLiteral("Das Zahlenformat Ihres System ist fehlerhaft"));
}

void Form1::Form_Activate()
{
    // meldungen1 runs on the first activation only; later activations return here.
    if (aktiviert == 1) return;
    aktiviert = 1;
    meldungen1();
}

void Form1::Timer1_Timer()
{
    // Interval 0 stops the timer, so this handler runs once per start of the timer.
    Timer1.setInterval(0);
    auto& z = zustand();
    if (erststart()) {
        hilfe(4);
        if (z.buchname == QLatin1String("_Beispiel_"))
            beispielbuchungenVerschieben(buchungsdatei::pfad(), services().clock->today());
        tabellefüllen();
        // Marks the first start as done, so the next start does not take this path.
        erststartMarkeSetzen();
    }
    const QString text =
        QStringList{
            QStringLiteral("Sollen zunächst Beispiel-Daten geladen werden?"),
            QStringLiteral(
                "Wenn Sie auf [Ja] klicken, werden Beispiel-Daten geladen. Diese ermöglichen Ihnen, schnell und "
                "bequem die Funktionen des Programmes zu testen, ohne eigene Daten erfassen zu müssen. Ein "
                "Haushaltsbuch zur Erfassung eigener Daten können Sie dann jederzeit über das Menü 'Datei' / "
                "'Neues Haushaltsbuch' (links oben) einrichten."),
            QStringLiteral(
                "Wenn Sie auf [Nein] klicken, werden keine Beispiel-Daten geladen und Sie können sofort mit der "
                "Erfassung eigener Daten beginnen. Der Aufruf des Beispiel-Haushaltsbuchs ist auch nachträglich "
                "jederzeit über das Menü 'Datei'/'Haushaltsbuch öffnen' möglich.")}
            .join(QStringLiteral("\r\n\r\n"));
    // No opens a new book through the menu handler; Yes keeps the sample book loaded.
    if (MsgBox(text, vbQuestion | vbYesNo, QStringLiteral("Erster Start des Programms")) == vbNo) mnuneu_Click();
    // Tip 1 is shown only when it has not been switched off and tips are on.
    if (z.tippnichtmehr[1] == 0 && z.tippsanzeigen == 1) tippzeigen(1);
}

void Form1::Form_KeyDown(int& keyCode, int)
{
    if (keyCode != vbKeyF12) return;
    // One save for one key: a save that switches the tab (an import row) must not save on the next tab
    // as well, and the key, once used, goes nowhere else.
    switch (kartei.Tab()) {
    case 1: vbu10_Click(); break;
    case 2: vbu15_Click(); break;
    case 3: vbu20_Click(); break;
    // On the overview there is nothing to save, and the key is left for other handlers.
    default: return;
    }
    // Zero consumes the key.
    keyCode = 0;
}

void Form1::Form_Resize()
{
    auto& z = zustand();
    const int zustandJetzt = fensterzustand(*this);
    const bool minimiert = zustandJetzt == 1;
    // Example: a window dragged to 10000 × 9000 twips is moved to 11855 × 9000. A minimized window
    // is exempt from the minimum.
    if (!minimiert && (Height() < mindesthöhe || Width() < mindestbreite)) {
        Move(Left(), Top(), std::max(Width(), mindestbreite), std::max(Height(), mindesthöhe));
        return; // the size change raises this handler again
    }

    // The tab control starts 855 twips down and is 1565 twips shorter than the window, never below
    // 0.
    kartei.Move(0, 855, ScaleWidth() + 15, std::max(0, Height() - 1565));
    if (!minimiert) {
        // The account filter's width is the tab width minus 7020, at most 7800. The
        // multi-selection panel, its list and its button follow it. These are left alone while
        // minimized.
        Combo1.setWidth(std::min(7800, kartei.Width() - 7020));
        tab3.setWidth(Combo1.Width());
        List1.setWidth(Combo1.Width());
        VBU30.setWidth(Combo1.Width() - 60);
    }
    Picture2.setWidth(kartei.Width() - 720);
    Label4.setLeft(Picture2.Width() - 2430);
    tab1.setWidth(kartei.Width() - 720);

    const int zeilenhöhe = tab1.RowHeight();
    if (z.großeschrift == 1) {
        if (!minimiert) {
            // Large font: the grid takes as many whole rows as fit below 2480 twips of other
            // controls. This is skipped while minimized.
            const long zeilen = std::lround((kartei.Height() - 2480) / double(zeilenhöhe));
            tab1.setHeight(static_cast<int>(zeilenhöhe * zeilen - 225));
        }
    } else {
        // Normal font: for example, tab height 6000 and row height 240 give round(3520 / 240) = 15
        // rows and a grid height of 15 × 240 − 180 = 3420. The max calls keep both values from
        // going negative.
        const long zeilen = std::lround(std::max(1, kartei.Height() - 2480) / double(zeilenhöhe));
        tab1.setHeight(static_cast<int>(std::max(0L, zeilenhöhe * zeilen - 180)));
    }
    const int passend = static_cast<int>(std::lround(double(tab1.Height()) / zeilenhöhe + 1));
    // Rows are only added here, never removed.
    if (passend > tab1.Rows()) tab1.setRows(passend);

    Picture3.setWidth(kartei.Width() - 720);
    Label10.setLeft(Picture3.Width() - 2430);
    // The lower balance strip sits 40 twips under the grid, and the count frame 255 twips under
    // the strip.
    Picture3.setTop(tab1.Top() + tab1.Height() + 40);
    Frame1.setTop(Picture3.Top() + 255);
    // A grid of 4095 twips or less leaves the frame's width unchanged.
    if (tab1.Width() > 4095) Frame1.setWidth(tab1.Width() - 4495);
    Label11.setWidth(Frame1.Width() - 45);
    vbu5.setWidth(kartei.Width() - 720);
    // The panel is never placed left of 12660 twips.
    Picture20.setLeft(std::max(12660, Width() - 4000));
    Picture8.setVisible(kartei.Tab() == 0);
    if (kartei.Tab() == 0) Picture8.setLeft(kartei.Width() - 675);

    // Going from normal to minimized and from minimized back to normal skip the relayout. So does
    // a resize during load. Any other change resets the columns to standard widths and writes the
    // layout (VBUSoftButton4_Click and resiz), then redraws the tab with nurlayout set to 1 for
    // the call.
    const bool geradeMinimiert = minimiert && z.fensterstatus == 0;
    const bool geradeWiederhergestellt = zustandJetzt == 0 && z.fensterstatus == 1;
    if (!geradeMinimiert && !geradeWiederhergestellt && z.startphase != 1) {
        VBUSoftButton4_Click();
        resiz();
        nurlayout = 1;
        kartei_Click(0);
        nurlayout = 0;
    }
    // The state is kept for the next call's comparison.
    z.fensterstatus = zustandJetzt;
}

void Form1::Form_QueryUnload(int&, int)
{
    // The safety net runs first, before any window is unloaded.
    sicherheitsnetz::beimBeenden();
    // The layout is not written while the window is still loading.
    if (zustand().startphase == 0) resiz();
    // Every other loaded window is unloaded.
    for (Form* fenster : geladeneFenster())
        if (fenster != this) entladen(fenster);
}

void Form1::mnubeenden_Click() { programmBeenden(); }

void Form1::mnupaßwort_Click()
{
    Form15& passwortfenster = platform::fenster<Form15>();
    // The password window is prepared for use from the menu before it is shown modally.
    passwortfenster.fürMenüVorbereiten();
    passwortfenster.Show(vbModal);
}
