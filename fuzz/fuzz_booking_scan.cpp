// A whole booking file, scanned as the overview (with its due recurring bookings)
// and the statistics scan it: hostile dates, amounts, links and a torn tail.

#include "fuzz_support.h"

#include "common/booking_file.h"
#include "overview/due_recurring.h"
#include "overview/overview_fill.h"
#include "statistics/statistics_computation.h"

#include <QDate>

namespace {

const qint64 heute = 46368; // 12.12.2026

void übersichtBerechnen(const QString& pfad, fuzz::Wähler& wahl)
{
    übersicht::Anfrage anfrage;
    anfrage.pfad = pfad;
    anfrage.beginn = heute - 400 * (wahl.byte() % 4);
    anfrage.ende = heute + 40 * (wahl.byte() % 4);
    switch (wahl.byte() % 3) {
    case 0: anfrage.filter.text = übersicht::alleKonten; break;
    case 1: anfrage.filter.text = QStringLiteral("Girokonto"); break;
    default:
        anfrage.filter.text = übersicht::mehrfachauswahlEintrag;
        anfrage.filter.angekreuzt = {QStringLiteral("Girokonto"), QStringLiteral("Bargeld")};
    }
    anfrage.tipp11erlaubt = true;
    Wiederkehrlauf lauf;
    lauf.letzterlauf = heute - 30;
    lauf.heute = heute;
    lauf.systemdatum = [] { return QDate(2026, 12, 12); };
    lauf.übernehmen = [](const QString&) { return true; };
    anfrage.ursprungGelesen = [&](qint64 nummer, const Buchungssatz& ursprung) {
        (void)wiederkehrFrage(ursprung, QLatin1Char(','), QLatin1Char('.'));
        fälligeBuchungenAnbieten(pfad, nummer, ursprung, lauf);
    };
    (void)übersicht::berechnen(anfrage);
}

void statistikBerechnen(const QString& pfad, fuzz::Wähler& wahl)
{
    statistik::Anfrage anfrage;
    anfrage.pfad = pfad;
    anfrage.modus = statistik::Modus(wahl.byte() % 5);
    anfrage.zeitraum.jahr = 2026 - wahl.byte() % 3;
    anfrage.zeitraum.monat = wahl.byte() % 14 - 1;
    anfrage.zeitraum.jahrKurz = QString::number(anfrage.zeitraum.jahr).right(2);
    anfrage.einnahmen = wahl.byte() & 1;
    anfrage.luxusklasse = wahl.byte() % 4;
    for (int i = 0; i < 100; ++i) anfrage.personen << (i < 2 ? QStringLiteral("Person %1").arg(i) : QString());
    for (int i = 0; i < 80; ++i) anfrage.kategorien << (i < 3 ? QStringLiteral("Kategorie %1").arg(i) : QString());
    (void)statistik::berechnen(anfrage);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    const uint8_t wege = wahl.byte();
    const QString pfad = fuzz::alsDatei(QStringLiteral("Fuzz_db.dat"), data, size);

    qint64 gezählt = 0;
    buchungsdatei::durchlaufen(pfad, [&](qint64 nummer, Satzansicht) { return ++gezählt == nummer; });
    if (gezählt != qint64(size) / Buchungssatz::länge) abort();

    if (wege & 1) übersichtBerechnen(pfad, wahl);
    else statistikBerechnen(pfad, wahl);
    return 0;
}
