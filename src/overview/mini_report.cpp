/*
 * Computes the Mini-Report figures from the grid rows in one pass, after a backward search for the
 * last marked row. Every amount comes from vorzeichenbetrag, so its signs match the marked-row
 * sum, and the balance label's date falls back from the reference row to the last date seen.
 */
#include "overview/mini_report.h"

#include "common/balance_rule.h"
#include "common/shared_procedures.h"

namespace minireport {

Ergebnis berechnen(const übersicht::Tabellenzeilen& zeilen, Betrag startstand, QChar dezimaltrenner,
                   QChar tausendertrenner)
{
    const int n = int(zeilen.size()); // grid rows 1..n
    int letzteMarkierte = 0;
    // The bottom-up scan stops at the first mark it finds; with rows 2 and 5 of 6 marked, bis is
    // 5.
    for (int i = n; i >= 1 && letzteMarkierte == 0; --i)
        if (zeilen[size_t(i - 1)].markiert) letzteMarkierte = i;
    // Without a mark the reference row is the grid's last row.
    const int bis = letzteMarkierte != 0 ? letzteMarkierte : n;

    Ergebnis e;
    e.kontostand = startstand;
    QString letztesDatum;
    for (int i = 1; i <= n; ++i) {
        const übersicht::Tabellenzeile& z = zeilen[size_t(i - 1)];
        if (!z.zellen[0].isEmpty()) letztesDatum = z.zellen[0];
        const Betrag wert = übersicht::vorzeichenbetrag(z, dezimaltrenner, tausendertrenner);
        const bool anfangsbestand = ohneNachgestellteLeerzeichen(z.zellen[4]) == anfangsbestandKategorie;
        // Expense amounts arrive negative, so subtracting them keeps ausgaben positive; an expense
        // of 30 adds 30.
        if (!anfangsbestand && z.art() == QLatin1String("Ausgabe")) e.ausgaben -= wert;
        if (!anfangsbestand && z.art() == QLatin1String("Einnahme")) e.einnahmen += wert;
        if (z.markiert) e.markiert += wert;
        if (i <= bis) e.kontostand += wert;
    }
    const QString referenzdatum = bis >= 1 ? zeilen[size_t(bis - 1)].zellen[0] : QString();
    const QString datum = !referenzdatum.isEmpty() ? referenzdatum : letztesDatum;
    e.kontostandText = datum.isEmpty() ? QStringLiteral("Kontostand") : QStringLiteral("Kontostand am ") + datum;
    return e;
}

QString zeitraumtext(const QString& eintrag) { return ersetzen(eintrag, QStringLiteral("Zeitraum: "), QString()); }

} // namespace minireport
