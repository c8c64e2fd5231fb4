/*
 * Moves the overview period one step for the arrow buttons, computing the entry's text and its
 * first and last day together in a Stand. For the month, quarter and half-year entries, the left
 * button steps by the entry's own length and rewrites the name in the text, and the right button
 * steps a year. The year entry steps a year with any button. The free range shifts by its own
 * length or by a year. Texts are read by position: the "Zeitraum: " prefix at the front and the
 * year in the last four characters.
 */
#include "overview/period_stepping.h"

#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "overview/period_list.h"

#include <QStringList>

namespace zeitraumschritt {

namespace {

const QString präfix = QStringLiteral("Zeitraum: ");

qint64 tagnummer(double datum) { return oledate::dayNumber(datum); }
double plusMonate(double datum, int monate)
{
    return oledate::fromQDate(oledate::addMonths(oledate::toQDate(datum), monate));
}
double plusTage(double datum, qint64 tage) { return oledate::fromQDate(oledate::toQDate(datum).addDays(tage)); }

// Month 1 to 12 recognised by the first 13 characters ("Zeitraum: Jan"), else 0.
int monatImText(const QString& text)
{
    // Compares the first 13 characters with the 10-character prefix plus the month name's first
    // three letters.
    for (int m = 1; m <= 12; ++m)
        if (text.left(13) == präfix + monatsname(m).left(3)) return m;
    return 0;
}

// The year is the leading integer of the text's last four characters.
int jahrImText(const QString& text) { return führendeGanzzahl(text.right(4)); }

// Quarter or half year n in "Zeitraum: Quartal n" / "Zeitraum: Halbjahr n", else 0.
int teilImText(const QString& text, const QString& wort, int anzahl)
{
    const QString kopf = präfix + wort + QLatin1Char(' ');
    for (int n = 1; n <= anzahl; ++n)
        if (text.left(kopf.size() + 1) == kopf + QString::number(n)) return n;
    return 0;
}

QString monatsschritt(const QString& text, int richtung)
{
    const int monat = monatImText(text);
    // An unrecognised text comes back unchanged, while schritt still moves the dates.
    if (monat == 0) return text;
    const int ziel = monat + richtung;
    // Stepping back from the first month gives the twelfth month of the previous year, rebuilt
    // from the parsed year. Inside the year the last four characters are copied.
    if (ziel < 1) return präfix + monatsname(12) + QLatin1Char(' ') + QString::number(jahrImText(text) - 1);
    if (ziel > 12) return präfix + monatsname(1) + QLatin1Char(' ') + QString::number(jahrImText(text) + 1);
    return präfix + monatsname(ziel) + QLatin1Char(' ') + text.right(4);
}

QString teilschritt(const QString& text, int richtung, const QString& wort, int anzahl)
{
    const int teil = teilImText(text, wort, anzahl);
    if (teil == 0) return text;
    const QString kopf = präfix + wort + QLatin1Char(' ');
    const int ziel = teil + richtung;
    if (ziel < 1) return kopf + QString::number(anzahl) + QLatin1Char('/') + QString::number(jahrImText(text) - 1);
    if (ziel > anzahl) return kopf + QLatin1String("1/") + QString::number(jahrImText(text) + 1);
    // right(5) keeps "/yyyy". For example, "Quartal 4/2023" one step back gives "Quartal 3/2023",
    // while stepping back from "Quartal 1/2023" goes to "Quartal 4/2022".
    return kopf + QString::number(ziel) + text.right(5);
}

// The right button's text: the same position one year away.
QString jahresschritt(int eintrag, const QString& text, int richtung)
{
    const QString jahr = QString::number(jahrImText(text) + richtung);
    // Entry 0 ends in " yyyy", so five characters are dropped and the blank is put back. Other
    // entries keep the character before the year and replace only the four digits, e.g. "Quartal
    // 2/2024" +1 gives "Quartal 2/2025".
    if (eintrag == 0) return text.left(text.size() - 5) + QLatin1Char(' ') + jahr;
    return text.left(text.size() - 4) + jahr;
}

} // namespace

QString freitext(double beginn, double ende)
{
    return präfix + oledate::shortText(beginn) + QStringLiteral(" - ") + oledate::shortText(ende);
}

Stand freiVerschieben(const Stand& stand, int richtung, bool textprüfung, const QDate& heute)
{
    Stand neu = stand;
    // d is the range's length in days minus one.
    const qint64 d = tagnummer(stand.ende) - tagnummer(stand.beginn);
    // Ranges under 28 days move by d + 1 whole days. For example, a range from the 1st to the 7th
    // (d = 6) moves forward to the 8th to the 14th.
    if (d < 27) {
        neu.beginn = plusTage(stand.beginn, richtung * (d + 1));
        neu.ende = plusTage(neu.beginn, d);
        return neu;
    }
    // Longer ranges move by n months, with n = 1 + d / 31 in integer division: d = 30 gives 1
    // month, d = 61 gives 2. The new end is the day before n months after the new start.
    const int n = int(1 + d / 31);
    neu.beginn = plusMonate(stand.beginn, richtung * n);
    neu.ende = plusTage(plusMonate(neu.beginn, n), -1);
    // Reparsing the short "dd.mm.yy" texts pins both dates to what the text shows. An end that
    // then comes before the start collapses to the start. If either date fails to parse, the
    // computed dates stay.
    if (textprüfung) {
        // Read back through the two-digit years of the entry's text.
        const auto beginnText = oledate::parse(oledate::shortText(neu.beginn), heute.year());
        const auto endeText = oledate::parse(oledate::shortText(neu.ende), heute.year());
        if (beginnText && endeText) {
            neu.beginn = oledate::fromQDate(*beginnText);
            neu.ende = oledate::fromQDate(*endeText);
            if (*endeText < *beginnText) neu.ende = neu.beginn;
        }
    }
    return neu;
}

Stand schritt(int eintrag, const Stand& stand, int richtung, int taste, const QDate& heute)
{
    Stand neu = stand;
    // Any other taste leaves entries 0 to 2 fully unchanged, text included.
    const bool links = taste == linkeTaste;
    const bool rechts = taste == rechteTaste;
    // Months per step for entries 0, 1 and 2, indexed by eintrag.
    const int monate[] = {1, 3, 6};
    switch (eintrag) {
    case 0:
    case 1:
    case 2:
        if (links) {
            if (eintrag == 0) neu.text = monatsschritt(stand.text, richtung);
            if (eintrag == 1) neu.text = teilschritt(stand.text, richtung, QStringLiteral("Quartal"), 4);
            if (eintrag == 2) neu.text = teilschritt(stand.text, richtung, QStringLiteral("Halbjahr"), 2);
            // Only the start moves here; the end is rebuilt from the new start below, so the range
            // always spans a whole month, quarter or half year.
            neu.beginn = plusMonate(stand.beginn, richtung * monate[eintrag]);
        } else if (rechts) {
            neu.text = jahresschritt(eintrag, stand.text, richtung);
            neu.beginn = plusMonate(stand.beginn, richtung * 12);
        }
        if (links || rechts) neu.ende = plusTage(plusMonate(neu.beginn, monate[eintrag]), -1);
        break;
    case 3:
        neu.text = jahresschritt(3, stand.text, richtung);
        neu.beginn = plusMonate(stand.beginn, richtung * 12);
        neu.ende = plusTage(plusMonate(neu.beginn, 12), -1);
        break;
    case 5:
        // Only forward left-button steps reread the dates through their text.
        if (links) neu = freiVerschieben(stand, richtung, richtung > 0, heute);
        if (rechts) {
            neu.beginn = plusMonate(stand.beginn, richtung * 12);
            neu.ende = plusMonate(stand.ende, richtung * 12);
        }
        // Entry 5's text is always rebuilt from the new dates.
        neu.text = freitext(neu.beginn, neu.ende);
        break;
    default: break;
    }
    return neu;
}

bool zurückZeigen(int eintrag, const Stand& stand, const QDate& heute)
{
    // "A" shows while the text differs from the one the list would show today for that type.
    if (eintrag >= 0 && eintrag <= 3) return stand.text != zeitraumeinträge(heute, 0, 0)[eintrag];
    if (eintrag == 5) {
        const qint64 tag = tagnummer(oledate::fromQDate(heute));
        return tag < tagnummer(stand.beginn) || tag > tagnummer(stand.ende);
    }
    return false;
}

Stand freiZumHeutigenTag(Stand stand, const QDate& heute)
{
    // A reversed range is first collapsed to its first day, so freiVerschieben never sees a
    // negative length.
    if (tagnummer(stand.ende) < tagnummer(stand.beginn)) stand.ende = stand.beginn;
    const qint64 tag = tagnummer(oledate::fromQDate(heute));
    // Each move shifts the range by at least one day; the bound only guards
    // against dates the calendar cannot move any further.
    if (tag < tagnummer(stand.beginn)) {
        for (int runde = 0; runde < 4'000'000 && tag < tagnummer(stand.beginn); ++runde) {
            const Stand neu = freiVerschieben(stand, -1, false, heute);
            // A move that does not bring the start earlier ends the loop, leaving the range as
            // last moved.
            if (tagnummer(neu.beginn) >= tagnummer(stand.beginn)) break;
            stand = neu;
        }
    } else {
        // When today lies inside the range, neither loop moves it and only the text is rebuilt.
        for (int runde = 0; runde < 4'000'000 && tag > tagnummer(stand.ende); ++runde) {
            const Stand neu = freiVerschieben(stand, 1, false, heute);
            if (tagnummer(neu.ende) <= tagnummer(stand.ende)) break;
            stand = neu;
        }
    }
    stand.text = freitext(stand.beginn, stand.ende);
    return stand;
}

} // namespace zeitraumschritt
