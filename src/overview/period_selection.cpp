// The period list above the overview grid: its choice becomes the period
// `zeitraumbeginn` to `zeitraumende` and refills the overview.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/period_list.h"
#include "platform/services.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

// Turns a date field's text into a stored date, passing today's year to the parser for texts that
// need one. A text that does not parse throws a runtime error of the type-mismatch kind and
// returns nothing.
double datumAusFeld(const QString& text, const QDate& heute)
{
    const std::optional<QDate> tag = oledate::parse(text, heute.year());
    if (!tag) throw Laufzeitfehler(Laufzeitfehler::Typenunverträglich, QStringLiteral("Typen unverträglich"));
    return oledate::fromQDate(*tag);
}

} // namespace

// Handles a choice in the period list. Entries 0 to 3 take their period from zeitraumDerArt, entry
// 4 runs from the start of the booking file to today, and entry 5 reads its range from the two
// date fields. Outside the start phase the grid is refilled and the options are saved.
void Form1::Combo3_Click()
{
    auto& z = zustand();
    const int art = Combo3.ListIndex();
    z.zeitraumlistenindex = art;
    const QDate heute = services().clock->today();

    // A ListIndex of -1 (nothing chosen) leaves the period as it was, but it still takes the art <
    // 5 branch below, which hides the date fields and refills the grid.
    if (art >= 0) {
        // The chosen entry keeps its text (it may show a stepped period); the others show today's.
        const QStringList einträge = zeitraumeinträge(heute, z.freibeginn, z.freiende);
        for (int i = 0; i <= 3 && i < Combo3.ListCount(); ++i)
            if (i != art) Combo3.setList(i, einträge[i]);
        if (art <= 3) {
            const Zeitraum zeitraum = zeitraumDerArt(art, heute);
            z.zeitraumbeginn = oledate::fromQDate(zeitraum.beginn);
            z.zeitraumende = oledate::fromQDate(zeitraum.ende);
        } else if (art == 4) {
            z.zeitraumende = oledate::fromQDate(heute);
            z.zeitraumbeginn = gesamtzeitraumBeginn(buchungsdatei::pfad(), z.zeitraumende);
        }
        // For entries 3 and 4 the right-button hints about stepping a year are cleared.
        const bool jahresweise = art == 3 || art == 4;
        vbu3.setToolTipText(jahresweise ? QString() : QStringLiteral("Rechte Maustaste = Minus ein Jahr"));
        VBU6.setToolTipText(jahresweise ? QString() : QStringLiteral("Rechte Maustaste = Plus ein Jahr"));
    }
    VBUSoftButton7.setVisible(false);

    if (art < 5) {
        VBUSoftButton10.setVisible(false);
        Text14[0].setVisible(false);
        Text14[1].setVisible(false);
        if (z.startphase == 0) {
            tabellefüllen();
            opt_speichern();
        }
    } else {
        // The entry "Zeitraum: dd.mm.yy - dd.mm.yy" is cut by position. The 10-character prefix
        // puts the first date at characters 10 to 17. The " - " puts the second at 21 to 28.
        const QString eintrag = Combo3.List(5);
        if (eintrag == freiOhneZeitraum) {
            Text14[0].setText(datumheute());
            Text14[1].setText(datumheute());
        } else {
            Text14[0].setText(eintrag.mid(10, 8));
            Text14[1].setText(eintrag.mid(21, 8));
        }
        // Both dates are parsed from the fields after their texts are set, so the period follows
        // exactly what the fields show.
        z.zeitraumbeginn = datumAusFeld(Text14[0].text(), heute);
        z.zeitraumende = datumAusFeld(Text14[1].text(), heute);
        if (z.startphase == 0) tabellefüllen();
        Text14[0].setVisible(true);
        Text14[1].setVisible(true);
        // VBUSoftButton10 shows only while today's day number lies before the range's first day or
        // after its last.
        const qint64 tag = oledate::dayNumber(oledate::fromQDate(heute));
        VBUSoftButton10.setVisible(tag < oledate::dayNumber(z.zeitraumbeginn)
                                   || tag > oledate::dayNumber(z.zeitraumende));
        if (z.startphase == 0) {
            // Focus goes to the first date field with its first character selected, but only while
            // that field is enabled.
            if (Text14[0].Enabled()) {
                Text14[0].SetFocus();
                Text14[0].setSelStart(0);
                Text14[0].setSelLength(1);
            }
            opt_speichern();
        }
    }
    VBUSoftButton5.setVisible(false);
}
