/*
 * Lays out the window for one booking-value evaluation: a headline, an evaluation line, and four
 * headed value boxes for incomes, expenses, transfers and all types. anzeigen fills them through
 * the buchungswerte functions, using the book name, currency and zero amount from the shared state
 * and the locale's separators. "Zurück" unloads the form.
 */
#include "statistics/booking_values_window.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

using namespace platform;

namespace {
constexpr int schriftfarbe = 0x274B1D;
}

Form23::Form23()
{
    setUpFixed(QStringLiteral("Form23"), QStringLiteral("Buchungswerte"), 8355, 3090);

    Label1.Move(0, 150, 8235, 330);
    Label1.setFontSize(12);
    Label1.setFontBold(true);
    Label2.Move(0, 510, 8235, 225);
    for (Label* l : {&Label1, &Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setForeColor(schriftfarbe);
    }
    const char* köpfe[] = {"Einnahmen", "Ausgaben", "Tranfers", "Alle Buchungsarten"};
    for (int i = 0; i < 4; ++i) {
        // The four columns start at 180 twips and sit 1980 twips apart.
        const int links = 180 + 1980 * i;
        Label3.add(i, this).Move(links, 960, 1890, 255);
        Label3[i].setCaption(QString::fromUtf8(köpfe[i]));
        // Label4[i] is the framed value box under heading Label3[i].
        Label4.add(i, this).Move(links, 1215, 1890, 330);
        Label4[i].setFrameShape(QFrame::Box);
        Label4[i].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (Label* l : {&Label3[i], &Label4[i]}) l->setFontSize(9.75);
    }
    Text1.Move(0, 1860, 8235, 825);
    Text1.setBackColor(rgbToBgr(240, 240, 240));
    Text1.setAutoFillBackground(true);
    placeButtons({
        {VBUSoftButton3, "Zurück", 180, 225, 1095, 375, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 8235 - 180 - 1095, 225, 1095, 375, [this] { VBUSoftButton4_Click(); }},
    });
}

void Form23::Form_Load() { centerOnScreen(); }

void Form23::anzeigen(buchungswerte::Auswertung auswertung, const buchungswerte::Zählung& zählung)
{
    const auto& z = zustand();
    Label1.setCaption(buchungswerte::überschrift(auswertung));
    Label2.setCaption(buchungswerte::auswertungszeile(z.buchname));
    const auto texte =
        buchungswerte::zellen(auswertung, zählung, z.währung, z.nullbetrag, services().locale->decimalSeparator(),
                              services().locale->thousandsSeparator());
    // Cell i goes into box i, in the same order as the headings.
    for (int i = 0; i < 4; ++i) Label4[i].setCaption(texte[i]);
}

void Form23::VBUSoftButton3_Click() { entladen(this); }
void Form23::VBUSoftButton4_Click() { hilfe(93); }
