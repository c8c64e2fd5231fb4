// The origin button of an occurrence: finds the origin through the link, loads
// it into the same tab for overwriting and shows its month in the overview.

#include "common/betrag.h"
#include "common/booking_file.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/booking_builder.h"
#include "entry/delete_rules.h"
#include "entry/entry_panel_modes.h"
#include "entry/origin_rules.h"
#include "entry/recurrence_input.h"
#include "entry/recurring_occurrences.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <algorithm>

using namespace platform;

namespace {

// The link in column 11 of the current row, as a number reader takes the cell.
qint16 verknüpfungAusZelle(const QString& text)
{
    // The reader's value is clamped into the 16-bit range before narrowing, so a link too large
    // for qint16 becomes 32767 or -32768 instead of wrapping around.
    return static_cast<qint16>(std::clamp(führendeGanzzahl(text), -32768, 32767));
}

// Puts all three entry tabs back into new-booking mode with empty fields. Text6 has a fourth box
// that holds the second account of tab index 2.
void alleTabsLeeren(Form1& f)
{
    for (int k = 0; k < 3; ++k) f.neuerBuchungsmodus(k);
    f.Text5[0].setText(QString());
    f.Text6[0].setText(QString());
    f.Text5[1].setText(QString());
    f.Text6[1].setText(QString());
    f.Text6[2].setText(QString());
    f.Text6[3].setText(QString());
    for (int k = 0; k < 3; ++k) f.Combo6[k].setListIndex(wiederkehr::sofort);
    for (int k = 0; k < 3; ++k) eingabefelderLeeren(f, k);
    f.luxuscombo[0].setListIndex(-1);
}

void felderFüllen(Form1& f, int i, const Buchungssatz& s)
{
    f.Text6[i].setText(s.konto1.text());
    // Tab indices 0 and 1 show a category, while tab index 2 shows a second account in Text6[3]
    // instead.
    if (i < 2) f.Text5[i].setText(s.kategorie.text());
    else f.Text6[3].setText(s.konto2.text());
    f.stichwortcombo[i].setText(s.stichwort.text());
    f.Text10[i].setText(s.zusatzfeld1.text());
    f.Text11[i].setText(s.zusatzfeld2.text());
    f.Text9[i].setText(s.person.text());
    if (i == 0) {
        const int luxus = luxusklasseIndex(s.luxusklasse.text());
        // An index outside 0 to 2, such as -1 for a text the list lacks, leaves the box empty.
        f.luxuscombo[0].setListIndex(luxus >= 0 && luxus <= 2 ? luxus : -1);
    }
    f.Text3[i].setText(betragFormat(s.betrag, betragsmusterEingabe));
}

void wiederkehrFüllen(Form1& f, int i, const Buchungssatz& s)
{
    const QDate datum = oledate::toQDate(s.datum);
    // Only values 1 to 13 are recurrence intervals. Combo2 lists them from index 0, so a value of
    // 3 selects index 2. Any other value, including 0, unchecks Check1.
    if (s.wiederkehr > 0 && s.wiederkehr < 14) {
        f.Check1[i].setValue(1);
        f.Combo2[i].setListIndex(s.wiederkehr - 1);
    } else {
        f.Check1[i].setValue(0);
        f.Combo2[i].setListIndex(0);
    }
    f.Combo6[i].setListIndex(s.wiederkehrmodus);

    const std::optional<QDate> letzte =
        ursprungsregeln::letzteBuchungVon(s.letztebuchung.roh(), services().clock->today().year());
    // With a readable last booking, the first ten characters of its raw text are shown; otherwise
    // the booking's own date is shown.
    const QString dortBis = letzte ? s.letztebuchung.roh().left(10) : datum.toString(QStringLiteral("dd.MM.yyyy"));
    f.letzteBuchungSetzen(i, dortBis);
    // The interval is read back from Combo2, so a booking without recurrence counts with interval
    // 1.
    const int intervall = f.Combo2[i].ListIndex() + 1;
    f.HScroll1[i].setValue(ursprungsregeln::wiederholungen(datum, letzte, intervall));
    // For a recurring booking, the shown end is recomputed from the date. For example, interval 3
    // with 4 repetitions ends 12 months after the booking's date.
    if (f.Check1[i].Value() == 1)
        f.letzteBuchungSetzen(
            i, oledate::addMonths(datum, intervall * f.HScroll1[i].Value()).toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

void Form1::vbu2_Click(int i)
{
    auto& z = zustand();
    tab1.setCol(11);
    // Column 11 of the current grid row holds the link, and ursprungVon turns it into the origin's
    // record number.
    const qint64 ursprung = wiederkehr::ursprungVon(verknüpfungAusZelle(tab1.Text()));

    const QString pfad = buchungsdatei::pfad();
    // An origin beyond the file counts as gone, as a deleted one does.
    const bool vorhanden = löschregeln::datensatzVorhanden(ursprung, buchungsdatei::anzahl(pfad));
    const Buchungssatz satz = vorhanden ? buchungsdatei::lesen(pfad, ursprung) : Buchungssatz{};
    if (!vorhanden || satz.art == Gelöscht) {
        MsgBox(QStringLiteral("Der Ursprungsdatensatz wurde gelöscht"), vbOKOnly | vbExclamation,
               QStringLiteral("Ursprungsdatensatz"));
        return;
    }

    // Every tab is cleared before one is filled, so no tab keeps fields from an earlier booking.
    alleTabsLeeren(*this);

    const QDate datum = oledate::toQDate(satz.datum);
    tabdatum[i] = satz.datum;
    const int offen = kartei.Tab();
    // Only kartei tabs 1 to 3 are entry tabs. On any other tab, no calendar is set.
    if (offen >= 1 && offen <= 3) kalenderSetzen(offen - 1, oledate::toQDate(tabdatum[offen - 1]));

    felderFüllen(*this, i, satz);
    wiederkehrFüllen(*this, i, satz);

    if (offen >= 1 && offen <= 3) {
        const int k = offen - 1;
        // The tab is tied to the origin itself, whether or not the grid shows its row.
        überschreibmodusSetzen(k, ursprung);
        stichwortcombo[k].setEnabled(true);
    }
    // The origin button of tab i gives way to its recurrence controls.
    vbu2[i].setVisible(false);
    Check1[i].setVisible(true);
    Combo2[i].setVisible(true);

    Combo3.setList(
        0, QStringLiteral("Zeitraum: ") + monatsname(datum.month()) + QLatin1Char(' ') + QString::number(datum.year()));
    Combo3.setListIndex(0);
    const QDate erster(datum.year(), datum.month(), 1);
    z.zeitraumbeginn = oledate::fromQDate(erster);
    // The period runs from the month's first day to the day before the next month's first, so a
    // leap-year February ends on the 29th.
    z.zeitraumende = oledate::fromQDate(erster.addMonths(1).addDays(-1));
    // The grid is rebuilt for that month before the origin's row is searched in it.
    tabellefüllen();

    tab1.setCol(1);
    const QString gesucht = QString::number(ursprung);
    int zeile = 1;
    while (zeile < tab1.Rows() - 1 && tab1.TextMatrix(zeile, 1).trimmed() != gesucht) ++zeile;
    // A grid with only its header row gets no selection.
    if (tab1.Rows() > 1) tab1.setRow(zeile);

    if (z.tippnichtmehr[26] == 0 && z.tippsanzeigen == 1) tippzeigen(26);
}
