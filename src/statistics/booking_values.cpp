/*
 * Counts the bookings of a book file in one scan and turns the counts into the four cells of an
 * evaluation. zählen collects, up to a given day number, the count and sum per booking type
 * together with the earliest counted day. zellen divides those totals by the booking count, the
 * days or the months, rounding in 128-bit integers so that products of large sums cannot overflow.
 * The two text functions supply the headline and the evaluation line.
 */
#include "statistics/booking_values.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"

namespace buchungswerte {

namespace {

// A month is 30.4375 days = 487 / 16.
constexpr qint64 monatZähler = 487;
constexpr qint64 monatNenner = 16;

// zähler / nenner rounded half away from zero; nenner above 0.
qint64 gerundet(__int128 zähler, __int128 nenner)
{
    // Truncating division followed by a rounding step. For example, gerundet(-7, 2) gives ganz -3
    // and rest -1, and 2 >= 2, so it returns -4. gerundet(5, 4) gives rest 1, and 2 < 4, so it
    // returns 1.
    const __int128 ganz = zähler / nenner;
    const __int128 rest = zähler % nenner;
    const __int128 restBetrag = rest < 0 ? -rest : rest;
    if (restBetrag * 2 >= nenner) return qint64(ganz + (zähler < 0 ? -1 : 1));
    return qint64(ganz);
}

// Columns: 0 incomes, 1 expenses, 2 transfers.
int spalte(qint16 art) { return art == Einnahme ? 0 : art == Ausgabe ? 1 : 2; }

} // namespace

Zählung zählen(const QString& buchungsdatei, qint64 heute)
{
    Zählung z;
    z.heute = heute;
    buchungsdatei::durchlaufenSchnell(buchungsdatei, [&](qint64, const Satzansicht& s) {
        const qint16 art = s.art();
        if (art != Ausgabe && art != Einnahme && art != Transfer) return true; // deleted slots and damaged types
        // Opening balances are recognised by an exact byte match of the category field and are
        // never counted.
        if (s.kategorie() == anfangsbestandBytes) return true;
        const qint64 tag = oledate::dayNumber(s.datum());
        // Bookings dated after `heute` are left out.
        if (tag > heute) return true;
        const int c = spalte(art);
        ++z.anzahl[c];
        z.summe[c] += s.betrag();
        // ersterTag stays empty when nothing is counted, and zellen then shows zero for the
        // per-day and per-month evaluations.
        if (!z.ersterTag || tag < *z.ersterTag) z.ersterTag = tag;
        return true;
    });
    // Column 3 is the total over the three types.
    z.anzahl[3] = z.anzahl[0] + z.anzahl[1] + z.anzahl[2];
    z.summe[3] = z.summe[0] + z.summe[1] + z.summe[2];
    return z;
}

QString überschrift(Auswertung a)
{
    switch (a) {
    case Auswertung::WertJeTag: return QStringLiteral("Durchschnittlicher Buchungswert pro Tag");
    case Auswertung::WertJeMonat: return QStringLiteral("Durchschnittlicher Buchungswert pro Monat");
    case Auswertung::WertJeBuchung: return QStringLiteral("Durchschnittlicher Betrag pro Buchung");
    case Auswertung::WertGesamt: return QStringLiteral("Buchungswert der gesamten Datenbank");
    case Auswertung::AnzahlJeTag: return QStringLiteral("Durchschnittliche Buchungsanzahl pro Tag");
    case Auswertung::AnzahlJeMonat: return QStringLiteral("Durchschnittliche Buchungsanzahl pro Monat");
    case Auswertung::AnzahlGesamt: return QStringLiteral("Buchungsanzahl der gesamten Datenbank");
    }
    return {};
}

QString auswertungszeile(const QString& buchname)
{
    return QStringLiteral("Ausgewertet wurden alle Buchungen der Datenbank \"") + buchname
        + QStringLiteral("\" bis heute.");
}

std::array<QString, 4> zellen(Auswertung a, const Zählung& z, const QString& währung, const QString& nullbetrag,
                              QChar dezimaltrenner, QChar tausendertrenner)
{
    // This text stands in for an amount when there are no days or no bookings to divide by.
    const QString nulltext = nullbetrag + QLatin1Char(' ') + währung;
    auto betrag = [&](Betrag b) {
        return betragFormat(b, betragsmusterEingabe, dezimaltrenner, tausendertrenner) + QLatin1Char(' ') + währung;
    };
    auto zehntel = [&](qint64 wert) {
        // Turns a count in tenths into text, so 37 becomes "3,7" with a comma separator.
        const QString ziffern = QString::number(wert / 10) + dezimaltrenner + QString::number(wert % 10);
        return ziffern;
    };
    // Days from the first booking to today, both included; the month is days / 30.4375.
    const qint64 tage = z.ersterTag ? z.heute - *z.ersterTag + 1 : 0;
    std::array<QString, 4> t;
    for (int c = 0; c < 4; ++c) {
        const Betrag summe = z.summe[c];
        const qint64 anzahl = z.anzahl[c];
        switch (a) {
        case Auswertung::WertJeTag:
            // The sum is in ten-thousandths, so dividing by days × 100 gives cents. For example,
            // 12345600 over 10 days is 12345.6, which rounds to 12346 cents, shown as 123,46.
            t[c] = tage > 0 ? betrag(Betrag::ausCent(gerundet(__int128(summe.zehntausendstel()), __int128(tage) * 100)))
                            : nulltext;
            break;
        case Auswertung::WertJeMonat:
            // A month is 487/16 days, so the amount per month is sum × 487 / (days × 16), still
            // scaled down to cents.
            t[c] = tage > 0 ? betrag(Betrag::ausCent(
                       gerundet(__int128(summe.zehntausendstel()) * monatZähler, __int128(tage) * monatNenner * 100)))
                            : nulltext;
            break;
        case Auswertung::WertJeBuchung: t[c] = anzahl > 0 ? betrag(centMittel(summe, anzahl)) : nulltext; break;
        case Auswertung::WertGesamt: t[c] = betrag(summe); break;
        // Bookings per day in tenths. For example, 25 bookings over 7 days gives 250 / 7 = 35.7,
        // which rounds to 36 and is shown as "3,6".
        case Auswertung::AnzahlJeTag: t[c] = zehntel(tage > 0 ? gerundet(__int128(anzahl) * 10, tage) : 0); break;
        case Auswertung::AnzahlJeMonat:
            t[c] = zehntel(tage > 0 ? gerundet(__int128(anzahl) * 10 * monatZähler, __int128(tage) * monatNenner) : 0);
            break;
        case Auswertung::AnzahlGesamt: t[c] = QString::number(anzahl); break;
        }
    }
    return t;
}

} // namespace buchungswerte
