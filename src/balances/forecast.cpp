/*
 * Forecasts each account's balance in a target month from its booking history, with one pass over
 * the booking file. The pass collects each account's movements and its first opening-balance date.
 * Afterwards the movements are sorted by day and turned into running balances, so stand answers
 * any day with a binary search. The average monthly change over the complete months since the
 * opening is added once for each month between the current month and the target month. Three
 * helpers convert the target month to and from its text and step it.
 */
#include "balances/forecast.h"

#include "common/balance_rule.h"
#include "common/booking_file_scan.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Counts calendar months and ignores days; March 2024 to January 2025 gives 12·1 + 1 − 3 = 10, and
// the result is negative when bis is earlier.
int monateZwischen(const QDate& von, const QDate& bis)
{
    return 12 * (bis.year() - von.year()) + bis.month() - von.month();
}

QDate monatsanfang(const QDate& tag) { return QDate(tag.year(), tag.month(), 1); }

// An account's movements as running balances by day, and its opening date.
struct Kontoverlauf {
    QByteArray name;                                   // compared with trailing blanks cut, as kontostand does
    QByteArray anfangsname;                            // compared unchanged, as anfangsdatum does
    std::vector<std::pair<qint64, Betrag>> bewegungen; // day, amount in file order
    double anfangsdatum = 0;
    bool anfangGefunden = false;

    // Balance at the end of `tag`; bewegungen sorted by day with running sums.
    Betrag stand(qint64 tag) const
    {
        // upper_bound finds the first movement after tag, and its predecessor holds the running
        // balance through tag. With {(3,10),(5,7)}, tag 4 gives 10 and tag 2 gives 0.
        const auto nach = std::upper_bound(bewegungen.begin(), bewegungen.end(), tag,
                                           [](qint64 t, const auto& b) { return t < b.first; });
        return nach == bewegungen.begin() ? Betrag() : std::prev(nach)->second;
    }
};

bool gleich(const QByteArray& a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(b.size())) == 0;
}

} // namespace

std::vector<Prognose> hochrechnung(const QString& pfad, const std::vector<QString>& konten, const QDate& heute,
                                   const QDate& ziel)
{
    std::vector<Kontoverlauf> verlauf(konten.size());
    for (size_t i = 0; i < konten.size(); ++i) {
        verlauf[i].anfangsname = cp1252::encode(konten[i]);
        verlauf[i].name = kontoschlüssel(konten[i]);
    }
    // Every record is checked against every account, so the cost grows with records times
    // accounts.
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        const qint16 art = satz.art();
        if (art == Gelöscht) return true;
        const qint64 tag = oledate::dayNumber(satz.datum());
        const QByteArrayView konto1 = satz.konto1(), konto2 = satz.konto2();
        for (Kontoverlauf& k : verlauf) {
            // A booking matches when either side names the account; wirkungAufKonto decides the
            // sign from which side it is.
            if (gleich(k.name, konto1) || gleich(k.name, konto2))
                k.bewegungen.emplace_back(tag, wirkungAufKonto(art, konto1, konto2, k.name, satz.betrag()));
            // Only the first opening-balance booking in file order counts, and only on konto1.
            if (!k.anfangGefunden && gleich(k.anfangsname, konto1) && satz.kategorie() == anfangsbestandBytes) {
                k.anfangGefunden = true;
                k.anfangsdatum = satz.datum();
            }
        }
        return true;
    });

    const QDate a = monatsanfang(heute);
    const QDate z = monatsanfang(ziel);
    const qint64 tagA = oledate::dayNumber(oledate::fromQDate(a));
    std::vector<Prognose> ergebnis;
    for (size_t i = 0; i < konten.size(); ++i) {
        Kontoverlauf& k = verlauf[i];
        // stable_sort keeps file order within a day before the running sums are built.
        std::stable_sort(k.bewegungen.begin(), k.bewegungen.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t j = 1; j < k.bewegungen.size(); ++j) k.bewegungen[j].second += k.bewegungen[j - 1].second;

        Prognose p{konten[i], false, Betrag()};
        const QDate o = oledate::toQDate(k.anfangsdatum);
        // e is the first day of the month after the opening; an opening on 15 March 2024 gives 1
        // April 2024.
        const QDate e = monatsanfang(o).addMonths(1);
        const int monate = monateZwischen(e, a);
        // With a = 1 January 2025, that opening gives 9 months. An opening in December 2024 gives
        // e = a and 0 months, so the account is hidden.
        if (monate < 1) {
            p.ausgeblendet = true;
        } else {
            const qint64 tagE = oledate::dayNumber(oledate::fromQDate(e));
            // This is the change over the complete months from e to the end of the month before a.
            const Betrag änderung = k.stand(tagA - 1) - k.stand(tagE - 1);
            const auto mittel =
                Betrag::ausZehntausendsteln(qint64(std::nearbyint(double(änderung.zehntausendstel()) / monate)));
            const int n = monateZwischen(a, z);
            Betrag zuwachs;
            // The average is added |n| times, or subtracted when the target lies before the
            // current month; n = 0 adds nothing.
            for (int m = 0; m < std::abs(n); ++m) zuwachs += n > 0 ? mittel : -mittel;
            // The base is the balance at the end of the first day of the current month.
            p.wert = k.stand(tagA) + zuwachs;
        }
        ergebnis.push_back(p);
    }
    return ergebnis;
}

QString zielmonatText(const QDate& monat)
{
    // The year is padded to four digits; year 27 gives "0027".
    return monatsname(monat.month()) + QLatin1Char(' ') + QString::number(monat.year()).rightJustified(4, '0');
}

QDate zielmonatAusText(const QString& text)
{
    // The text is read as month name, one blank and four year digits; "Dezember 2027" leaves
    // "Dezember".
    const int monat = monatsnummer(text.left(text.size() - 5));
    bool ok = false;
    const int jahr = text.right(4).toInt(&ok);
    return monat > 0 && ok ? QDate(jahr, monat, 1) : QDate();
}

QString zielmonatSchritt(const QString& text, int monate, const QDate& heute)
{
    const QDate jetzt = zielmonatAusText(text);
    // Text that names no month restarts at the current month plus 2.
    const QDate neu = jetzt.isValid() ? jetzt.addMonths(monate) : monatsanfang(heute).addMonths(2);
    // Only backward steps are checked. In April, stepping from July by -1 gives June, which is 2
    // months ahead, fewer than 3, so June is written from heute.addMonths(2).
    if (monate < 0 && monateZwischen(monatsanfang(heute), neu) < 3) return zielmonatText(heute.addMonths(2));
    return zielmonatText(neu);
}
