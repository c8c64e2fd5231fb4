/*
 * Builds the savings ticker's commentary. `einlesen` walks a booking file once, summing expenses
 * and luxury expenses of the chosen month and of every other month. `kommentieren` turns those
 * sums into seven lines with faces, comparing them against the average of the inner other months
 * and against the previous month. `berechnung` parses the window's month text and chains both
 * steps.
 */
#include "extras/savings_commentary.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"

#include <cmath>

namespace sparticker {

namespace {

// September 2000 gives 200009; std::map therefore keeps months in calendar order, which
// `kommentieren` needs to drop the first and last.
int schlüssel(int jahr, int monat) { return jahr * 100 + monat; }

// Only a luxury class whose leading number is 3 counts as luxury.
bool luxuriös(QByteArrayView klasse) { return führendeZahl(QString::fromLatin1(klasse)) == 3; }

QString betrag(double wert, const QString& währung)
{
    // The double is rounded to ten-thousandths, e.g. 12.345 becomes 123450.
    return betragFormat(Betrag::ausZehntausendsteln(std::llround(wert * 10000))) + QLatin1Char(' ') + währung;
}
QString betrag(Betrag wert, const QString& währung) { return betragFormat(wert) + QLatin1Char(' ') + währung; }

// A percentage as the format "0" shows it, halves away from zero.
long long gerundet(double prozent) { return std::llround(prozent); }

struct Vergleich {
    QString text;
    Gesicht gesicht;
};

// Lines 3 and 4: the month's total against a reference (%1 in the texts) as a percentage (%2),
// 20 % as the step from smiling to laughing.
Vergleich prozentvergleich(double t, double referenz, const QString& weniger, const QString& mehr,
                           const QString& gleich, const QString& währung)
{
    // Example with reference 100: a total of 80 gives q = 20 and a laughing face, 90 gives 10 and
    // a smiling face, and 110 gives -10, a sad face with "10". A total of 99.6 rounds to 0 and
    // takes the `gleich` text.
    const long long q = gerundet(100 - t * 100 / referenz);
    const QString bezug = betrag(referenz, währung);
    if (q > 0) return {weniger.arg(bezug, QString::number(q)), q < 20 ? Gesicht::Lächelnd : Gesicht::Lachend};
    if (q < 0) return {mehr.arg(bezug, QString::number(-q)), Gesicht::Traurig};
    return {gleich.arg(bezug), Gesicht::Neutral};
}

// Lines 5 and 6: the luxury total against a reference, 100 of the currency as the
// step from smiling to laughing.
Vergleich luxusvergleich(double l, double referenz, const QString& über, const QString& unter, const QString& gleich,
                         const QString& währung)
{
    // Exact comparison of the amounts. With reference 200, a luxury total of 150 is 50 under and
    // smiling (100 < 150); 80 is 120 under and laughing.
    if (l > referenz) return {über.arg(betrag(l - referenz, währung)), Gesicht::Traurig};
    if (l < referenz)
        return {unter.arg(betrag(referenz - l, währung)), referenz - 100 < l ? Gesicht::Lächelnd : Gesicht::Lachend};
    return {gleich, Gesicht::Neutral};
}

} // namespace

Monatsstatistik einlesen(const QString& buchungsdatei, int monat, int jahr)
{
    Monatsstatistik s;
    buchungsdatei::durchlaufenSchnell(buchungsdatei, [&](qint64, Satzansicht satz) {
        // Opening balances are skipped before the date is even read.
        if (satz.kategorie() == anfangsbestandBytes) return true;
        const QDate tag = oledate::toQDate(satz.datum());
        const bool ausgabe = satz.art() == Ausgabe;
        // In the chosen month only expenses add up, and the record returns here, so that month
        // never gets a key in `andere`.
        if (tag.month() == monat && tag.year() == jahr) {
            if (ausgabe) {
                s.gewählt.gesamt += satz.betrag();
                if (luxuriös(satz.luxusklasse())) s.gewählt.luxus += satz.betrag();
            }
            return true;
        }
        if (!ausgabe || !tag.isValid()) return true;
        // `operator[]` creates the month with zero sums on its first expense.
        Monatssummen& m = s.andere[schlüssel(tag.year(), tag.month())];
        m.gesamt += satz.betrag();
        if (luxuriös(satz.luxusklasse())) m.luxus += satz.betrag();
        return true;
    });
    return s;
}

Kommentar kommentieren(const Monatsstatistik& s, int monat, int jahr, const QString& währung)
{
    Kommentar k;
    auto& z = k.zeilen;
    auto& g = k.gesichter;
    const double t = s.gewählt.gesamt.alsDouble();
    const double l = s.gewählt.luxus.alsDouble();

    // The earliest and the latest listed month do not compare: they may be incomplete.
    Betrag summe, luxussumme;
    int anzahl = 0;
    // At least three months are needed. With keys 200001..200005, only 200002..200004 are averaged
    // and `anzahl` is 3.
    if (s.andere.size() > 2) {
        for (auto it = std::next(s.andere.begin()); it != std::prev(s.andere.end()); ++it) {
            summe += it->second.gesamt;
            luxussumme += it->second.luxus;
            ++anzahl;
        }
    }
    const double schnitt = anzahl > 0 ? summe.alsDouble() / anzahl : 0;
    const double luxusschnitt = anzahl > 0 ? luxussumme.alsDouble() / anzahl : 0;

    // January's previous month is December of the year before.
    const int vormonatJahr = monat == 1 ? jahr - 1 : jahr;
    const int vormonat = monat == 1 ? 12 : monat - 1;
    const auto vm = s.andere.find(schlüssel(vormonatJahr, vormonat));
    // A previous month without expenses is absent from the map and reads as 0.
    const double v = vm == s.andere.end() ? 0 : vm->second.gesamt.alsDouble();
    const double vl = vm == s.andere.end() ? 0 : vm->second.luxus.alsDouble();

    z[0] = QStringLiteral("Ihre Ausgaben im Monat");
    z[1] = QStringLiteral("betragen insgesamt ") + betrag(s.gewählt.gesamt, währung) + QLatin1Char('.');
    const QString keinLuxus = QStringLiteral("Im gewählten Monat wurden keine Luxusausgaben eingegeben.");
    // The luxury share of the month's total, e.g. 30 of 120 gives "25".
    const auto p = [&] { return QString::number(t != 0 ? gerundet(l * 100 / t) : 0); };

    if (t == 0) {
        z[2] = QStringLiteral("Bitte wählen Sie einen spannenderen Monat aus...");
        g[0] = Gesicht::Neutral;
        g[2] = Gesicht::Lächelnd;
        return k;
    }
    if (!(schnitt > 0)) {
        z[2] = QStringLiteral("Es liegen keine Vergleichsmonate vor.");
        g[0] = g[2] = Gesicht::Neutral;
        z[4] = l > 0 ? QStringLiteral("Das Einspar-Potenzial (Luxusausgaben) beträgt ") + p() + QStringLiteral(" % (")
                + betrag(s.gewählt.luxus, währung) + QStringLiteral(").")
                     : keinLuxus;
        g[4] = Gesicht::Neutral;
        return k;
    }

    const Vergleich drei = prozentvergleich(
        t, schnitt, QStringLiteral("Dieser Wert liegt um %2 % unter dem Durchschnitt (%1) aller erfassten Monate."),
        QStringLiteral("Dieser Wert liegt um %2 % über dem Durchschnitt (%1) aller erfassten Monate."),
        QStringLiteral("Dieser Wert liegt etwa im Durchschnitt aller (%1) erfassten Monate."), währung);
    z[2] = drei.text;
    g[0] = g[2] = drei.gesicht;

    if (v > 0) {
        const Vergleich vier = prozentvergleich(
            t, v, QStringLiteral("Der Rückgang der Ausgaben gegenüber dem Vormonat (%1) beträgt %2 %."),
            QStringLiteral("Der Anstieg der Ausgaben gegenüber dem Vormonat (%1) beträgt %2 %."),
            QStringLiteral("Im Vergleich zum Vormonat (%1) haben sich die Ausgaben nicht oder kaum verändert."),
            währung);
        z[3] = vier.text;
        g[3] = vier.gesicht;
    } else {
        z[3] = QStringLiteral("Für den Vormonat wurden keine Ausgaben eingegeben.");
        g[3] = Gesicht::Neutral;
    }

    if (!(l > 0)) {
        z[4] = keinLuxus;
        g[4] = Gesicht::Neutral;
        return k;
    }
    z[4] = QStringLiteral("Das Einspar-Potenzial (Anteil der Luxus- an den Gesamtausgaben) beträgt ") + p()
        + QStringLiteral(" % (") + betrag(s.gewählt.luxus, währung) + QStringLiteral(").");
    const Vergleich fünf = luxusvergleich(
        l, luxusschnitt,
        QStringLiteral("Die Luxusausgaben liegen damit um %1 über dem Durchschnitt aller erfassten Monate."),
        QStringLiteral("Die Luxusausgaben liegen damit um %1 unter dem Durchschnitt aller erfassten Monate."),
        QStringLiteral("Die Luxusausgaben liegen damit etwa im Durchschnitt aller erfassten Monate."), währung);
    z[5] = fünf.text;
    g[5] = g[4] = fünf.gesicht;
    // The previous month's luxury total may be 0, and then any positive `l` reads as above it.
    const Vergleich sechs =
        luxusvergleich(l, vl, QStringLiteral("Sie liegen um %1 über den Luxusausgaben des Vormonats."),
                       QStringLiteral("Sie liegen um %1 unter den Luxusausgaben des Vormonats."),
                       QStringLiteral("Sie sind etwa so hoch wie die Luxusausgaben des Vormonats."), währung);
    z[6] = sechs.text;
    g[6] = sechs.gesicht;
    return k;
}

Kommentar berechnung(const QString& buchungsdatei, const QString& monatstext, const QString& währung)
{
    // "September 2000": `left` gives "September" and `right` gives "2000".
    const int monat = monatsnummer(monatstext.left(monatstext.size() - 5));
    const int jahr = führendeGanzzahl(monatstext.right(4));
    return kommentieren(einlesen(buchungsdatei, monat, jahr), monat, jahr, währung);
}

} // namespace sparticker
