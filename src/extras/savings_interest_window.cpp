/*
 * Builds the savings calculator window and keeps its result line current. The constructor lays out
 * the sentence labels, the amount box and two locked number boxes, each driven by a vertical
 * scroll bar. It then wires every change to berechnung1, which reads the three inputs and puts the
 * formatted result, or the request to lower the values, into Label1(6). Form_Load sets the
 * currency caption, and each activation resets the deposit and recomputes.
 */
#include "extras/savings_interest_window.h"

#include "common/leading_number.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_box.h"
#include "extras/button_strip.h"
#include "extras/savings_interest.h"
#include "extras/window_background.h"
#include "platform/button_table.h"
#include "platform/services.h"

using namespace platform;

Form13::Form13()
{
    // 3105 high by design; taller by the caption's allowance so the button strip fits.
    setUpFixed(QStringLiteral("Form13"), QStringLiteral("Sparzinsrechner"), 11655, 3195);
    hintergrundMalen(*this, Hintergrund::Nacht);

    // Each caption's control-array index, position in twips and text; the indices are sparse, so
    // Label1 holds only these six, and index 6 starts empty for the result.
    const struct {
        int index;
        int links, oben;
        const char* text;
    } texte[] = {{0, 3600, 495, "Eine monatliche Einzahlung in Höhe von"},
                 {1, 8865, 495, " ergibt bei einem"},
                 {7, 3600, 990, "jährlichen Wertzuwachs von"},
                 {3, 7155, 990, "Prozent nach"},
                 {21, 9180, 990, "Jahren ein Vermögen"},
                 {6, 3600, 1530, ""}};
    for (const auto& t : texte) {
        Label& l = Label1.add(t.index, this);
        l.setFontSize(9.75);
        l.setFontBold(true);
        l.setForeColor(0xFFFFFF);
        l.setWordWrap(false);
        l.Move(t.links, t.oben);
        l.setCaption(QString::fromUtf8(t.text));
        l.adjustSize();
    }
    // The result line gets a fixed size after adjustSize, which would have shrunk it to its empty
    // caption; berechnung1 fills it later.
    Label1[6].Move(3600, 1530, 7260, 240);
    // The sentence's first words end before the amount box, whatever the font's width.
    Label1[0].setLeft(std::min(3600, 7335 - 60 - Label1[0].Width()));

    Text1.Move(7335, 450, 1485, 345);
    // Eight characters at most; the key filter kpress1 also keeps the whole part to four digits.
    Text1.setMaxLength(8);
    Text1.setAccessibleName(QStringLiteral("Monatliche Einzahlung"));
    for (TextBox* feld : {&Text1, &Text2, &Text3}) {
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFontSize(9.75);
    }
    Text2.Move(6480, 945, 450, 360);
    // Locked, so the number changes only through its scroll bar.
    Text2.setLocked(true);
    Text2.setAccessibleName(QStringLiteral("Jährlicher Wertzuwachs in Prozent"));
    VScroll2.Move(6945, 960, 180, 360);
    Text3.Move(8505, 945, 450, 360);
    Text3.setLocked(true);
    Text3.setAccessibleName(QStringLiteral("Jahre"));
    VScroll3.Move(8970, 960, 180, 360);
    VScroll2.setAccessibleName(Text2.accessibleName());
    VScroll3.setAccessibleName(Text3.accessibleName());
    // Values 0 to 99 are shown as 100 minus the value, so both boxes read 1 to 100 and the rate is
    // never zero.
    for (ScrollBar* leiste : {&VScroll2, &VScroll3}) {
        leiste->setMin(0);
        leiste->setMax(99);
        leiste->setSmallChange(1);
        leiste->setLargeChange(1);
    }

    Text4.Move(315, 2295, 11025, 495);
    knopfleisteFärben(Text4);
    placeButtons({
        {VBUSoftButton3, "Zurück", 45, 45, 5460, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 5505, 45, 5475, 405, [this] { VBUSoftButton4_Click(); }},
    });

    Text1.Change = [this] { Text1_Change(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll3.Change = [this] { VScroll3_Change(); };

    // 95 and 70 show 5 percent and 30 years; calling the handlers fills Text2 and Text3 from the
    // bars.
    VScroll2.setValue(95);
    VScroll3.setValue(70);
    VScroll2_Change();
    VScroll3_Change();
}

void Form13::Form_Load()
{
    centerOnScreen();
    // The currency comes from the shared state.
    währungSetzen(zustand().währung);
}

void Form13::währungSetzen(const QString& währung)
{
    Label1[1].setCaption(währung + QStringLiteral(" ergibt bei einem"));
    Label1[1].adjustSize();
}

void Form13::Form_Activate()
{
    // The deposit starts again at 40 with the shared state's nullbetrag appended, whatever was
    // typed before the window was hidden.
    Text1.setText(QStringLiteral("40") + zustand().nullbetrag);
    berechnung1();
}

void Form13::berechnung1()
{
    auto& locale = *services().locale;
    // The amount is parsed by betragwert and narrowed to float, since sparzins::berechnung1 works
    // in single precision. Percent and years are the leading integers of the locked boxes. For
    // example, 40 a month at 5 percent for 30 years gives about 32754, of which 14400 was paid in.
    const float betrag = float(betragwert(Text1.Text()).alsDouble());
    Label1[6].setCaption(sparzins::berechnung1(betrag, führendeGanzzahl(Text2.Text()), führendeGanzzahl(Text3.Text()),
                                               zustand().währung, locale.decimalSeparator(),
                                               locale.thousandsSeparator()));
}

void Form13::Text1_Change()
{
    // The shared amount-box handling runs first, then the result is recomputed from the box's
    // text.
    betragsfeldGeändert(Text1);
    berechnung1();
}

void Form13::Text1_GotFocus()
{
    // Selecting the whole text on focus lets typing replace the amount.
    Text1.setSelStart(0);
    Text1.setSelLength(int(Text1.Text().size()));
}

void Form13::Text1_KeyPress(int& keyAscii) { betragstasteFiltern(Text1, keyAscii, sparzins::kpress1); }

void Form13::VBUSoftButton3_Click() { Hide(); }
void Form13::VBUSoftButton4_Click() { hilfe(43); }
// Inverted so that the box shows 100 minus the bar's value, e.g. 95 gives 5.
void Form13::VScroll2_Change() { Text2.setText(QString::number(100 - VScroll2.Value())); }
void Form13::VScroll3_Change() { Text3.setText(QString::number(100 - VScroll3.Value())); }
