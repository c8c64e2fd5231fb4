/*
 * Form32 shows the forecast for the target month named in Text1. On load the target is set to the
 * current month of next year and computed. The arrow buttons step the month through
 * zielmonatSchritt and recompute; any change of Text1 first empties the table. The marks live in a
 * function-local static Markierung that outlasts the window, and a table click recomputes when
 * they change. Accounts that hochrechnung hides get no row, and Label1 explains why.
 */
#include "balances/forecast_window.h"

#include "balances/forecast.h"
#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

using namespace platform;

// A static local shared by every opening of the window.
Markierung& Form32::markierung32()
{
    static Markierung m;
    return m;
}

Form32::Form32()
{
    setUpFixed(QStringLiteral("Form32"), QStringLiteral("Vermögen - Prognose"), 10065, 5760);
    setBackColor(rgbToBgr(255, 255, 238));

    Image1.Move(0, 0, 1200, ScaleHeight());
    Label3.Move(1440, 180, 8400, 285);
    Label3.setCaption(QStringLiteral("Hochrechnung des Vermögens aufgrund bisheriger Buchungen"));
    Label3.setFontSize(9.75);
    Label3.setAlignment(Qt::AlignCenter);
    Text1.Move(1995, 600, 2400, 360);
    Text1.setLocked(true);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setCursor(Qt::ArrowCursor);
    tab1.Move(1440, 1080, 5985, 3420);
    tab1.setAccessibleName(QStringLiteral("Prognose"));
    Label1.Move(1440, 4560, 8400, 420);
    Label1.setForeColor(255);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setWordWrap(true);
    Text3.Move(7620, 1080, 2220, 1080);
    Text3.setLocked(true);
    Text3.setBackColor(0xF0F0F0);
    Text3.setFocusPolicy(Qt::NoFocus);
    placeButtons({
        {vbu3, "<<", 1440, 600, 495, 360, [this] { hochrechnen(); }},
        {VBU6, ">>", 4455, 600, 495, 360, [this] { hochrechnen(); }},
        {VBUSoftButton3, "Zurück", 7740, 1140, 1980, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 7740, 1680, 1980, 405, [this] { VBUSoftButton4_Click(); }},
    });

    // Emptying the table on each text change means no rows stay shown for a different target
    // month.
    Text1.Change = [this] { Text1_Change(); };
    vbu3.MouseDown = [this](int button, int, float, float) { vbu3_MouseDown(button); };
    VBU6.MouseDown = [this](int button, int, float, float) { VBU6_MouseDown(button); };
    tab1.RowColChange = [this] { tab1.setCol(0); };
}

void Form32::Form_Load()
{
    centerOnScreen();
    const QDate heute = services().clock->today();
    Text1.setText(monatsname(heute.month()) + QLatin1Char(' ') + QString::number(heute.year() + 1));
    vbu3.setToolTipText(QStringLiteral("Rechte Maustaste = 1 Jahr zurück"));
    VBU6.setToolTipText(QStringLiteral("Rechte Maustaste = 1 Jahr vorwärts"));
    markierteTabelleEinrichten(tab1, QStringLiteral("Prognose in ") + zustand().währung, [this] { tab1_Click(); });
    hochrechnen();
}

// Keeps only the header row.
void Form32::Text1_Change() { tab1.setRows(1); }

void Form32::hochrechnen()
{
    // The note is cleared first, so it shows only when this computation hides an account.
    Label1.setCaption(QString());
    const auto konten = aktiveKonten();
    const auto prognosen =
        hochrechnung(buchungsdatei::pfad(), konten, services().clock->today(), zielmonatAusText(Text1.Text()));
    std::vector<std::pair<QString, Betrag>> zeilen;
    for (const Prognose& p : prognosen) {
        // The note is set if any account is hidden, and hidden accounts get no row.
        if (p.ausgeblendet)
            Label1.setCaption(QStringLiteral("Konten, die nicht mindestens einen kompletten Kalendermonat bestehen, "
                                             "wurden ausgeblendet (s. Hilfe)."));
        else zeilen.emplace_back(p.konto, p.wert);
    }
    markierteTabelleFüllen(tab1, markierung32(), zeilen, 3565);
}

void Form32::schritt(int monate) { Text1.setText(zielmonatSchritt(Text1.Text(), monate, services().clock->today())); }

// The left button's click computes; another button raises no click, so its step computes here.
void Form32::vbu3_MouseDown(int button)
{
    // Button 2 steps a whole year; for example, a right-click on "<<" goes back 12 months.
    schritt(button == 2 ? -12 : -1);
    if (button != 1) hochrechnen();
}
void Form32::VBU6_MouseDown(int button)
{
    schritt(button == 2 ? 12 : 1);
    if (button != 1) hochrechnen();
}

void Form32::tab1_Click()
{
    if (markierteTabelleGeklickt(tab1, markierung32())) hochrechnen();
}

// Unloads without touching the marks, so they apply on the next opening.
void Form32::VBUSoftButton3_Click() { entladen(this); }
void Form32::VBUSoftButton4_Click() { hilfe(181); }
