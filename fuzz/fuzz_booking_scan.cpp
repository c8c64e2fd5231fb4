// A whole booking file, scanned as the overview (with its due recurring bookings)
// and the statistics scan it: hostile dates, amounts, links and a torn tail.

#include "fuzz_support.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "overview/due_recurring.h"
#include "overview/overview_fill.h"
#include "statistics/statistics_computation.h"

#include <QDate>

namespace {

const qint64 heute = 46368; // 12.12.2026

// Three choice bytes set the period and filter: the start lies 0, 400, 800 or 1200 days before
// heute, the end 0 to 120 days after in steps of 40. Each recurring origin the overview reads goes
// to the question text and to the due-booking offer, with a last run 30 days back and an offer
// accepted every time.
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

// One byte picks one of five modes, another a year from 2024 to 2026 (2026 - byte % 3), a third
// the month 0 to 12.
void statistikBerechnen(const QString& pfad, fuzz::Wähler& wahl)
{
    statistik::Anfrage anfrage;
    anfrage.pfad = pfad;
    anfrage.modus = statistik::Modus(wahl.byte() % 5);
    // The period from texts as the window shows them (month 0: the whole year or no month).
    const QString jahr = QString::number(2026 - wahl.byte() % 3);
    const int monat = wahl.byte() % 13;
    const QString monatsnameOderNichts = monat == 0 ? QStringLiteral("Jahr") : monatsname(monat);
    if (anfrage.modus == statistik::Modus::Tag)
        anfrage.zeitraum = statistik::zeitraumAusText(anfrage.modus, monatsnameOderNichts + u' ' + jahr, QString());
    else
        anfrage.zeitraum = statistik::zeitraumAusText(anfrage.modus, QStringLiteral("Jahr ") + jahr,
                                                      monat == 0 ? QStringLiteral("Gesamtes Jahr") : monatsname(monat));
    anfrage.einnahmen = wahl.byte() & 1;
    anfrage.luxusklasse = wahl.byte() % 4;
    // Only the first two of 100 person slots and three of 80 category slots get names; records
    // moved by datenAnpassen may also carry Person 2 or Kategorie 3, which match no slot.
    for (int i = 0; i < 100; ++i) anfrage.personen << (i < 2 ? QStringLiteral("Person %1").arg(i) : QString());
    for (int i = 0; i < 80; ++i) anfrage.kategorien << (i < 3 ? QStringLiteral("Kategorie %1").arg(i) : QString());
    (void)statistik::berechnen(anfrage);
}

// Random dates and names rarely meet a period or a list entry. A record whose last
// byte asks for it gets a date near today and names from the lists, from its own
// bytes, so the scans' inner paths are reached; the other records stay raw.
QByteArray datenAnpassen(QByteArray datei)
{
    // Only whole records are visited, so a torn tail keeps its raw bytes.
    for (qsizetype p = 0; p + Buchungssatz::länge <= datei.size(); p += Buchungssatz::länge) {
        char* satz = datei.data() + p;
        // knopf(i) is the record's own byte at 685 + i, up to 694, so every change follows from
        // the input.
        const auto knopf = [&](int i) { return uint8_t(satz[685 + i]); };
        const uint8_t wahl = uint8_t(satz[716]);
        if (!(wahl & 0x80)) continue;
        Buchungssatz b;
        b.ausBytes(satz);
        // Example: knopf(0) = 0x10 and knopf(1) = 0x01 give 272, and 272 % 900 = 272, so the date
        // becomes heute - 228; dates span heute - 500 to heute + 399.
        if (wahl & 1) b.datum = double(heute - 500 + (knopf(0) | knopf(1) << 8) % 900);
        if (wahl & 2) b.art = qint16(1 + knopf(2) % 4);
        if (wahl & 4) {
            b.kategorie = QStringLiteral("Kategorie %1").arg(knopf(3) % 4);
            b.person = QStringLiteral("Person %1").arg(knopf(4) % 3);
            b.luxusklasse = QString::number(knopf(5) % 5);
        }
        if (wahl & 8) {
            static const char* const konten[] = {"Girokonto", "Bargeld", "Sparbuch"};
            b.konto1 = QLatin1String(konten[knopf(6) % 3]);
            b.konto2 = QLatin1String(konten[knopf(7) % 3]);
        }
        // letztebuchung falls between heute - 400 and heute + 499, so it lies before or after
        // today.
        if (wahl & 16) b.letztebuchung = oledate::longText(double(heute - 400 + (knopf(8) | knopf(9) << 8) % 900));
        b.inBytes(satz);
    }
    return datei;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    uint8_t wege[8];
    for (uint8_t& w : wege) w = wahl.byte();
    // wahl advanced data and size past the eight choice bytes, so the booking file is the rest of
    // the input.
    const QByteArray datei = datenAnpassen(fuzz::bytes(data, size));
    const QString pfad = fuzz::alsDatei(QStringLiteral("Fuzz_db.dat"),
                                        reinterpret_cast<const uint8_t*>(datei.constData()), size_t(datei.size()));

    qint64 gezählt = 0;
    buchungsdatei::durchlaufen(pfad, [&](qint64 nummer, Satzansicht) { return ++gezählt == nummer; });
    // The callback returns true only while numbers arrive as 1, 2, 3 and so on; the count must
    // equal the whole records, so a torn tail is never reported.
    if (gezählt != datei.size() / Buchungssatz::länge) abort();

    // The last seven choice bytes feed the scan through a selector of their own, leaving the
    // file's bytes untouched.
    const uint8_t* knöpfe = wege + 1;
    size_t rest = 7;
    fuzz::Wähler einstellung(knöpfe, rest);
    if (wege[0] & 1) übersichtBerechnen(pfad, einstellung);
    else statistikBerechnen(pfad, einstellung);
    return 0;
}
