/*
 * Shows a lottery run. Timer1's tick calls berechnung, which plays one more week into lauf and
 * refreshes the labels. läuft is 1 while the timer runs, and begonnen stays true through pauses
 * until Stopp, the year limit or Löschen. The Start button cycles Start, Pause and Fortsetzung.
 * Stopp ends the run, so the next Start resets the week count. Label10's indices tie the layout to
 * the update code.
 */
#include "extras/lottery_window.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "extras/button_strip.h"
#include "extras/window_background.h"
#include "platform/button_table.h"
#include "platform/services.h"

using namespace platform;

namespace {

const QString zeitraumLeer = QStringLiteral(
    "Für die Zeit vom --.--.---- bis zum --.--.---- wurde per Zufall folgende Gewinnverteilung ermittelt:");
constexpr int rot = 0x0000FF;
// The strip left of the controls that the laid-out places leave empty.
constexpr int linksFrei = 2400;
// This is the date form used for both ends of the period text.
const QString datumsform = QStringLiteral("dd.MM.yyyy");

} // namespace

form21::form21()
{
    // The controls begin at the left margin; the window is as wide as they need.
    setUpFixed(QStringLiteral("form21"), QStringLiteral("Lotto-Marathon"), 10770 - linksFrei, 7245);
    hintergrundMalen(*this, Hintergrund::Grau);

    // Only the form's direct children are shifted left by linksFrei. Children of picture boxes,
    // such as Combo1, the command buttons and the labels, are placed inside their container.
    Picture1.Move(2535 - linksFrei, 705, 3495, 715);
    Picture1.setBorderStyle(true);
    Combo1.Move(120, 180, 3285, 360);
    Combo1.setFontSize(9.75);
    Combo1.setAccessibleName(QStringLiteral("Tipps pro Woche"));
    Picture2.Move(2535 - linksFrei, 1425, 3495, 4155);
    Picture2.setBorderStyle(true);
    placeButtons({
        {Command1, "Start", 75, 75, 3360, 1320, [this] { Command1_Click(); }},
        {Command2, "&Stopp", 75, 1440, 3360, 1320, [this] { Command2_Click(); }},
        {Command5, "&Löschen", 75, 2790, 3360, 1320, [this] { command5_Click(); }},
    });

    Picture5.Move(6030 - linksFrei, 705, 4020, 3675);
    Picture5.setBorderStyle(true);
    Picture6.Move(6030 - linksFrei, 4380, 4020, 1200);
    Picture6.setBorderStyle(true);
    // Label10 index 14 is the period text. Indices 0 to 7 count classes 1 to 8, and 8, 9 and 10
    // hold Gesamtgewinn, Erfolg and Ausgaben. The title labels take other indices so they never
    // collide with these.
    Label& zeitraum = Label10.add(14, &Picture5);
    zeitraum.Move(105, 120, 3765, 855);
    zeitraum.setAlignment(Qt::AlignCenter);
    zeitraum.setFontBold(true);
    const struct {
        int beschriftung;
        const char* text;
    } klassen[] = {{24, "Rang 1 (6er + Superzahl):"},  {21, "Rang 2 (6er):"},
                   {22, "Rang 3 (5er + Zusatzzahl):"}, {23, "Rang 4 (5er):"},
                   {13, "Rang 5 (4er + Zusatzzahl):"}, {20, "Rang 6 (4er):"},
                   {16, "Rang 7 (3er + Zusatzzahl):"}, {17, "Rang 8 (3er):"}};
    // There are eight rows, about 323 twips apart.
    const int oben[] = {1020, 1343, 1666, 1989, 2312, 2635, 2958, 3285};
    for (int k = 0; k < 8; ++k) {
        Label& titel = Label10.add(klassen[k].beschriftung, &Picture5);
        titel.Move(135, oben[k], 2325, 285);
        titel.setCaption(QString::fromUtf8(klassen[k].text));
        // Counter k sits beside the title of class k+1, so ergebnisZeigen fills it from
        // rangzähler[k+1].
        Label& zähler = Label10.add(k, &Picture5);
        zähler.Move(2475, oben[k], 1350, 285);
        zähler.setAlignment(Qt::AlignRight | Qt::AlignTop);
        zähler.setAccessibleName(titel.Caption());
    }
    const struct {
        int titel, wert;
        const char* text;
        int links, wertLinks, oben;
    } summen[] = {{12, 10, "Ausgaben:", 150, 1650, 75},
                  {11, 8, "Gesamtgewinn:", 135, 1725, 390},
                  {55, 9, "Erfolg:", 135, 1650, 720}};
    for (const auto& s : summen) {
        Label& titel = Label10.add(s.titel, &Picture6);
        titel.Move(s.links, s.oben, 1500, 285);
        titel.setCaption(QString::fromUtf8(s.text));
        Label& wert = Label10.add(s.wert, &Picture6);
        // Each value label's width reaches to 3810, so all right edges line up. For Ausgaben that
        // is 1650 + 2160.
        wert.Move(s.wertLinks, s.oben, 3810 - s.wertLinks, 285);
        wert.setAlignment(Qt::AlignRight | Qt::AlignTop);
        wert.setAccessibleName(titel.Caption());
        titel.setFontBold(true);
        wert.setFontBold(true);
    }
    // This runs after both loops, so every Label10 label gets the font size and colour 0. Only
    // Erfolg's colour changes later.
    Label10.forEach([](int, Label& l) {
        l.setFontSize(9.75);
        l.setForeColor(0);
    });
    for (auto [index, höhe] : {std::pair{0, 630}, {1, 960}, {2, 1005}}) {
        PictureBox& linie = Line1.add(index, &Picture6);
        linie.Move(135, höhe, 3675, 15);
        linie.setBackColor(0);
        linie.setAutoFillBackground(true);
    }

    Label1.Move(8820 - linksFrei, 5640, 1300, 225);
    Label1.setCaption(QStringLiteral("Stand 01/2013"));
    Text1.Move(2520 - linksFrei, 6195, 7515, 480);
    knopfleisteFärben(Text1);
    placeButtons({
        {VBUSoftButton3, "Zurück", 45, 45, 3765, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 3825, 45, 3645, 405, [this] { VBUSoftButton4_Click(); }},
    });

    // The code starts the timer by setting interval 1 and stops it with interval 0.
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void form21::Form_Load()
{
    centerOnScreen();
    // The random source is seeded once per load, from the clock.
    zufall = zufallAusUhr();
    löschen();
    Label10[14].setCaption(zeitraumLeer);
    // The period text's start is fixed here, as the date of week 1 at load time. Later Starts
    // reuse it.
    startdatum = lotto::ziehungstag(services().clock->today(), 1).toString(datumsform);
    const QChar dezimal = services().locale->decimalSeparator();
    Combo1.Clear();
    for (int n = 1; n <= 12; ++n) Combo1.AddItem(lotto::tippangebot(n, dezimal));
    // Index 11 preselects 12 tips, because tipps() is ListIndex + 1.
    Combo1.setListIndex(11);
    Command2.setEnabled(false);
    // The week count is reset here because löschen leaves it unchanged.
    lauf.wochenzahl = 0;
}

// Every activation clears the display and sets begonnen to false. After "Zurück", the next Start
// therefore begins a new run.
void form21::Form_Activate() { löschen(); }

// This leaves wochenzahl and ausgaben unchanged. Command1 resets the week count when no run is
// begun, and woche recomputes expenses.
void form21::löschen()
{
    Command1.setCaption(QStringLiteral("Start"));
    begonnen = false;
    läuft = 0;
    for (int k = 0; k <= 7; ++k) Label10[k].setCaption(QStringLiteral("0 Mal"));
    Label10[9].setForeColor(0);
    // Indices 10, 8 and 9 are Ausgaben, Gesamtgewinn and Erfolg.
    for (int k : {10, 8, 9}) Label10[k].setCaption(zustand().nullbetrag + QStringLiteral(" EUR"));
    Label10[14].setCaption(zeitraumLeer);
    Command5.setEnabled(false);
    Combo1.setEnabled(true);
    lauf.rangzähler = {};
    lauf.gesamtgewinn = Betrag();
}

void form21::berechnung()
{
    const QDate tag = lotto::ziehungstag(services().clock->today(), lauf.wochenzahl + 1);
    // The next week's date is checked before it is played. Once it would fall in December 9999 or
    // later, the run ends like Stopp but without a sound and with a message, and that week is not
    // played.
    if (tag.year() > 9999 || (tag.year() == 9999 && tag.month() == 12)) {
        Command1.setCaption(QStringLiteral("Start"));
        begonnen = false;
        Timer1.setInterval(0);
        läuft = 0;
        Command5.setEnabled(true);
        Command2.setEnabled(false);
        Combo1.setEnabled(true);
        MsgBox(QStringLiteral("Die maximale Jahreszahl ist erreicht!"), vbOKOnly);
        return;
    }
    // The period runs from the fixed start date to the date of the week about to be played.
    Label10[14].setCaption(QStringLiteral("Für die Zeit vom ") + startdatum + QStringLiteral(" bis zum ")
                           + tag.toString(datumsform)
                           + QStringLiteral(" wurde per Zufall folgende Gewinnverteilung ermittelt:"));
    lotto::woche(lauf, tipps(), zufall);
    ergebnisZeigen();
}

void form21::ergebnisZeigen()
{
    for (int k = 0; k <= 7; ++k)
        Label10[k].setCaption(QLatin1Char(' ') + QString::number(lauf.rangzähler[k + 1]) + QStringLiteral(" Mal"));
    const double gewinn = lotto::euro(lauf.gesamtgewinn);
    const double erfolg = lotto::erfolg(lauf);
    Label10[10].setCaption(lotto::euroText(lauf.ausgaben.alsDouble()));
    Label10[8].setCaption(lotto::euroText(gewinn));
    Label10[9].setCaption(lotto::euroText(erfolg));
    // The colour also serves as state: schlussklang reads it to choose the sound.
    Label10[9].setForeColor(erfolg < 0 ? rot : 0);
}

// This picks one of two sounds, depending on whether Erfolg is shown red, that is, whether the
// result is negative.
void form21::schlussklang() { klang(Label10[9].ForeColor() == rot ? 11 : 12); }

void form21::Command1_Click()
{
    // With no run begun, after loading, Stopp, Löschen or the year limit, the week count and
    // display are reset, so a fresh run starts.
    if (!begonnen) {
        lauf.wochenzahl = 0;
        löschen();
    }
    // While running, this click pauses the run. The timer stops, Löschen becomes available and the
    // caption offers "Fortsetzung". Stopp stays enabled and the tip choice stays locked, so
    // expenses keep using the same count.
    if (läuft == 1) {
        klang(3);
        Command5.setEnabled(true);
        Command1.setCaption(QStringLiteral("Fortsetzung"));
        Timer1.setInterval(0);
        läuft = 0;
        schlussklang();
        return;
    }
    // This starts or continues the run. begonnen stays true, so continuing keeps the totals
    // gathered so far.
    klang(2);
    Command5.setEnabled(false);
    Command1.setCaption(QStringLiteral("Pause"));
    begonnen = true;
    Command2.setEnabled(true);
    Combo1.setEnabled(false);
    Timer1.setInterval(1);
    läuft = 1;
}

void form21::Command2_Click()
{
    Timer1.setInterval(0);
    // Pausing already played the end sound, so it plays again only if the timer was running.
    const bool lief = läuft == 1;
    läuft = 0;
    if (lief) schlussklang();
    Command1.setCaption(QStringLiteral("Start"));
    begonnen = false;
    Command5.setEnabled(true);
    Command2.setEnabled(false);
    Combo1.setEnabled(true);
}

void form21::command5_Click() { löschen(); }

// This only stops the timer and hides the window. Form_Activate clears the display when the window
// is shown again.
void form21::VBUSoftButton3_Click()
{
    Timer1.setInterval(0);
    Hide();
}

void form21::VBUSoftButton4_Click()
{
    // The three help paragraphs are joined with blank lines.
    const QString text =
        QStringList{
            QStringLiteral("Auch wenn es die Welt des Lottospiels etwas entzaubert, möchten wir Ihnen (anhand des "
                           "bundesdeutschen Lottospiels 6 aus 49) die Möglichkeit geben, einmal über einen längeren "
                           "Zeitraum Lotto zu spielen. Wenn Sie möchten - und Zeit haben - können es sogar "
                           "Jahrtausende sein!"),
            QStringLiteral("Das Ergebnis steht nie fest, da ein realitätsnaher Zufallsprozess die Ausspielung der "
                           "Lottozahlen generiert. Daraus ergeben sich dann Ihre Einzelgewinne, die wiederum in eine "
                           "Erfolgsbilanz (Ausgaben abzüglich Gesamtgewinn) einfließen. Die Kosten betragen 0,75 EUR "
                           "pro Tipp zuzügl. 0,25 EUR Gebühr für den Spielschein. Die Einzelgewinne beruhen auf "
                           "theoretischen Durchschnittswerten, die von den Lottogesellschaften veröffentlicht wurden."),
            QStringLiteral(
                "Wählen Sie einfach die Anzahl der Tipps aus und klicken Sie auf 'Start'. Die Berechnungen "
                "beginnen mit dem heutigen Tag und enden spätestens im Jahre 9999. Sie können jederzeit "
                "gestoppt und fortgesetzt werden. Um eine neue Berechnung zu beginnen, klicken Sie zuvor auf "
                "'Löschen'.")}
            .join(QStringLiteral("\r\n\r\n"));
    MsgBox(text, vbOKOnly, QStringLiteral("Lotto-Marathon - Erläuterungen"));
}
