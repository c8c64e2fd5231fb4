// Text from the clipboard pasted into the month on display: read against the
// book's lists, and every booking stored as the paste stores it. The first bytes
// choose the month and the separators.

#include "fuzz_support.h"

#include "common/ole_date.h"
#include "common/shared_state.h"
#include "exchange/paste_text.h"

namespace {

// The names of the seed bookings (see seed_corpus), so pasted names can match.
const GemeinsamerZustand& listen()
{
    static const GemeinsamerZustand l = [] {
        GemeinsamerZustand z;
        for (int i = 0; i < 3; ++i) z.kategorien[size_t(i + 1)][0] = QStringLiteral("Kategorie %1").arg(i);
        z.kategorien[1][1] = QStringLiteral("Anfangsbestand");
        z.kategorien[2][1] = QStringLiteral("Kategorie 2");
        z.konten[1] = QStringLiteral("Girokonto");
        z.konten[2] = QStringLiteral("Bargeld");
        z.personen[1] = QStringLiteral("Person 0");
        const char* const stichwortlisten[] = {"Kategorie 0", "Kategorie 1", "Kategorie 2", "Anfangsbestand",
                                               "Transfer"};
        size_t i = 0;
        for (const char* liste : stichwortlisten)
            z.stichwörter[++i] = QString::fromUtf8(liste) + QStringLiteral("Einkauf, groß");
        return z;
    }();
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    const int jahr = 2020 + wahl.byte() % 10;
    const QDate monat(jahr, 1 + wahl.byte() % 12, 1);
    const bool deutsch = !(wahl.byte() & 1);
    const QChar dezimal = deutsch ? QLatin1Char(',') : QLatin1Char('.');
    const QChar tausender = deutsch ? QLatin1Char('.') : QLatin1Char(',');
    const Einfügeergebnis e =
        kopiertextLesen(QString::fromUtf8(fuzz::bytes(data, size)), monat, listen(), dezimal, tausender);
    if (!e.gut() && !e.sätze.empty()) abort();
    char satz[Buchungssatz::länge];
    for (const Buchungssatz& s : e.sätze) {
        if (oledate::toQDate(s.datum).month() != monat.month()) abort();
        // Refused rows never reach the file: amounts of at most eight integer digits, no control characters.
        if (s.betrag > Betrag::ausCent(9'999'999'999) || s.betrag < Betrag::ausCent(-9'999'999'999)) abort();
        for (const QString& text : {s.kategorie.text(), s.konto1.text(), s.konto2.text(), s.stichwort.text(),
                                    s.zusatzfeld1.text(), s.zusatzfeld2.text(), s.person.text()})
            for (const QChar c : text)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F) abort();
        s.inBytes(satz);
    }
    return 0;
}
