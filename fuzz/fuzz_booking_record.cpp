// One record's bytes: decoded, shown as readers show it, and encoded back byte for byte.

#include "fuzz_support.h"

#include "common/betrag.h"
#include "common/booking_record.h"
#include "common/ole_date.h"

#include <cstring>

namespace {

// Aborts unless cp1252-encoding the field's raw text gives back exactly its stored bytes; N is the
// field's width.
template <int N>
void feldPrüfen(const Textfeld<N>& feld)
{
    // The codec maps all 256 bytes, so a field reads back as the bytes it holds.
    if (cp1252::encode(feld.roh()) != feld.bytes()) abort();
    (void)feld.text();
}

// The double comes straight from input bytes, so NaN, infinities and huge values reach every
// conversion; the results are dropped.
void datumZeigen(double datum)
{
    (void)oledate::dayNumber(datum);
    (void)oledate::toQDate(datum);
    (void)oledate::shortText(datum);
    (void)oledate::longText(datum);
}

// Chained negation, addition and subtraction take extreme amounts through the arithmetic as well
// as through both formats.
void betragZeigen(Betrag betrag)
{
    (void)betragFormat(betrag, betragsmusterTabelle, QLatin1Char(','), QLatin1Char('.'));
    (void)betragFormat(betrag, betragsmusterSchlicht, QLatin1Char(','), QLatin1Char('.'));
    (void)betrag.gerundeteCent();
    (void)(-betrag + betrag - betrag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const char* p = reinterpret_cast<const char*>(data);
    // The old layout is tried on any input long enough for it, without a round trip.
    if (size >= size_t(BuchungssatzAlt::länge)) {
        BuchungssatzAlt alt;
        alt.ausBytes(p);
        feldPrüfen(alt.stichwort);
        datumZeigen(alt.datum);
        betragZeigen(alt.betrag);
    }
    if (size < size_t(Buchungssatz::länge)) return 0;

    Buchungssatz satz;
    satz.ausBytes(p);
    char zurück[Buchungssatz::länge];
    satz.inBytes(zurück);
    // Decoding then encoding must give back the first record byte for byte, reserved bytes
    // included; bytes after the first record are ignored.
    if (std::memcmp(zurück, p, sizeof zurück) != 0) abort();

    feldPrüfen(satz.kategorie);
    feldPrüfen(satz.konto1);
    feldPrüfen(satz.konto2);
    feldPrüfen(satz.stichwort);
    feldPrüfen(satz.person);
    feldPrüfen(satz.luxusklasse);
    feldPrüfen(satz.letztebuchung);
    feldPrüfen(satz.zusatzfeld1);
    feldPrüfen(satz.zusatzfeld2);
    datumZeigen(satz.datum);
    betragZeigen(satz.betrag);

    // Satzansicht reads fields without decoding the whole record; each must agree with the decoded
    // one, text fields compared without their blanks.
    const Satzansicht ansicht(p);
    if (ansicht.art() != satz.art || ansicht.betrag() != satz.betrag || ansicht.wiederkehr() != satz.wiederkehr
        || ansicht.kategorie() != satz.kategorie.ohneBlanks() || ansicht.stichwort() != satz.stichwort.ohneBlanks())
        abort();
    return 0;
}
