/*
 * Offers the due occurrences of a recurring booking. fälligeBuchungenAnbieten steps the origin's
 * date forward by its interval in months and keeps only days after the last run, up to today,
 * within the series end and not yet in the file. It asks about each one through the run's
 * übernehmen callback and appends accepted copies whose wiederkehr field links back to the origin
 * record. VorhandeneVorkommen is shared through the run: it reads the file's existing links once,
 * then records each append, so one run never offers a day twice.
 */
#include "overview/due_recurring.h"

#include "common/booking_file.h"
#include "common/series_end.h"
#include "common/ole_date.h"
#include "overview/overview_fill.h"
#include "platform/services.h"

qint16 wiederkehrVerweis(qint64 ursprung)
{
    // Example: origin 100 gives 115; origin 40000 gives 40000 − 65521 = −25521.
    return static_cast<qint16>(ursprung > 32752 ? ursprung - 65521 : ursprung + 15);
}

// Reverses wiederkehrVerweis: 115 gives 100, and −25521 gives 40000.
qint64 ursprungAusVerweis(qint16 verweis) { return verweis >= 0 ? qint64(verweis) - 15 : qint64(verweis) + 65521; }

std::optional<qint64> letzterSerientag(const QString& letztebuchung, int aktuellesJahr)
{
    const std::optional<QDate> tag = serienende(letztebuchung, aktuellesJahr);
    // Without a readable series end the caller's loop is bounded only by today.
    if (!tag) return std::nullopt;
    return oledate::dayNumber(oledate::fromQDate(*tag));
}

QString wiederkehrFrage(const Buchungssatz& v, QChar dezimaltrenner, QChar tausendertrenner)
{
    QString text;
    switch (v.art) {
    case Ausgabe:
        text = QStringLiteral("Soll folgende wiederkehrende Ausgabe übernommen werden? Diese kann auch nachträglich "
                              "noch geändert bzw. gelöscht werden (Untermenü 'Buchungsart' im Menü 'Suche/Filter').");
        break;
    case Einnahme:
        text = QStringLiteral("Soll folgende wiederkehrende Einnahme übernommen werden? Diese kann auch nachträglich "
                              "noch geändert bzw. gelöscht werden (Untermenü 'Buchungsart' im Menü 'Suche/Filter').");
        break;
    case Transfer:
        text =
            QStringLiteral("Soll folgender wiederkehrender Transfer übernommen werden? Dieser kann auch nachträglich "
                           "noch geändert bzw. gelöscht werden (Untermenü 'Buchungsart' im Menü 'Suche/Filter').");
        break;
    default: break;
    }
    // After the date comes Konto2, or the category when Konto2 is empty. The optional fields
    // follow only when non-empty, with the amount in table format last, all joined by " / ".
    QStringList teile{oledate::shortText(v.datum), v.konto2.text().isEmpty() ? v.kategorie.text() : v.konto2.text()};
    for (const QString& feld : {v.stichwort.text(), v.zusatzfeld1.text(), v.zusatzfeld2.text(), v.person.text()})
        if (!feld.isEmpty()) teile << feld;
    const QString luxus = luxusklassentext(v.luxusklasse.text());
    if (!luxus.isEmpty()) teile << luxus;
    teile << betragFormat(v.betrag, betragsmusterTabelle, dezimaltrenner, tausendertrenner);
    return text + QStringLiteral("\r\n\r\n") + teile.join(QStringLiteral(" / "));
}

bool VorhandeneVorkommen::enthält(const QString& pfad, qint16 verweis, qint64 tag)
{
    // Only the first call reads the file; later calls answer from the set alone, whatever path
    // they are given.
    if (!m_gelesen) {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            const qint16 w = satz.wiederkehr();
            // Links are above the intervals 1 to 12 (or negative); deleted slots have lost theirs.
            if ((w > 12 || w < 0) && satz.art() != Gelöscht) hinzufügen(w, oledate::dayNumber(satz.datum()));
            return true;
        });
        m_gelesen = true;
    }
    // The key is day × 65536 plus the link read as unsigned, so each link and day pair has its own
    // key.
    return m_vorkommen.contains(schlüssel(verweis, tag));
}

Wiederkehrlauf wiederkehrlaufMitRückfrage(qint64 letzterlauf, qint64 heute)
{
    Wiederkehrlauf lauf;
    lauf.letzterlauf = letzterlauf;
    lauf.heute = heute;
    lauf.systemdatum = [] { return platform::services().clock->today(); };
    lauf.übernehmen = [](const QString& frage) {
        const int antwort =
            platform::MsgBox(frage, platform::vbYesNo | platform::vbQuestion, QStringLiteral("Wiederkehrende Buchung"));
        return antwort != platform::vbNo;
    };
    return lauf;
}

int fälligeBuchungenAnbieten(const QString& pfad, qint64 nummer, const Buchungssatz& ursprung,
                             const Wiederkehrlauf& lauf)
{
    // Mode 1 and intervals outside 1 to 12 are never handled here and return 0.
    if (ursprung.wiederkehrmodus == 1 || ursprung.wiederkehr < 1 || ursprung.wiederkehr > 12) return 0;
    // Nothing is due while the last run is today; a second fill of the day asks nothing.
    if (lauf.letzterlauf == lauf.heute) return 0;
    // An origin beyond the last linkable record gets no occurrences: its link cannot be stored.
    if (nummer < 1 || nummer > höchsterUrsprung) return 0;

    const QDate d0 = oledate::toQDate(ursprung.datum);
    if (!d0.isValid()) return 0;
    const int intervall = ursprung.wiederkehr;
    // The series end is resolved against the year of the system date at the time of the call.
    const std::optional<qint64> letzter = letzterSerientag(ursprung.letztebuchung.text(), lauf.systemdatum().year());
    auto* locale = platform::services().locale;
    // Without a locale service the question uses comma decimals and dot thousands.
    const QChar dezimal = locale ? locale->decimalSeparator() : QLatin1Char(',');
    const QChar tausender = locale ? locale->thousandsSeparator() : QLatin1Char('.');

    int angehängt = 0;
    // k starts at 1, so the origin's own day is never offered. Each step adds k × interval months
    // to d0, not to the previous occurrence: 31 Jan monthly gives 29 Feb (in a leap year), then 31
    // Mar, with no drift to the 29th.
    for (int k = 1;; ++k) {
        const QDate o = d0.addMonths(k * intervall); // a missing day becomes the month's last
        if (!o.isValid()) break;
        const qint64 oTag = oledate::dayNumber(oledate::fromQDate(o));
        // The loop ends when the series ended on or before the last run, or when this occurrence
        // lies past the series end.
        if (letzter && (*letzter <= lauf.letzterlauf || *letzter < oTag)) break;
        const qint64 heuteJetzt = oledate::dayNumber(oledate::fromQDate(lauf.systemdatum()));
        const qint16 verweis = wiederkehrVerweis(nummer);
        // Days on or before the last run are skipped, but the loop goes on to later ones.
        if (oTag <= heuteJetzt && oTag > lauf.letzterlauf && !lauf.vorhanden->enthält(pfad, verweis, oTag)) {
            Buchungssatz vorkommen = ursprung;
            vorkommen.datum = oledate::fromQDate(o);
            vorkommen.wiederkehr = verweis;
            if (lauf.übernehmen(wiederkehrFrage(vorkommen, dezimal, tausender))) {
                buchungsdatei::anhängen(pfad, vorkommen);
                // The set is updated only after the append, so a declined day is offered again on
                // a later run.
                lauf.vorhanden->hinzufügen(verweis, oTag);
                ++angehängt;
            }
        }
        // Example: d0 15 Jan, interval 1, last run 10 Feb, today 20 Mar. The 15 Feb and 15 Mar
        // occurrences are offered; 15 Apr is past today and ends the loop unoffered.
        if (oTag >= heuteJetzt) break;
    }
    return angehängt;
}
