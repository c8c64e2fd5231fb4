// A file of the fixed eleven-field import format, read with the separator the
// first byte chooses; every good record is then stored as the import stores it.

#include "fuzz_support.h"

#include "exchange/fixed_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    static const spezialformat::Trenner trenner[] = {spezialformat::Trenner::Tab, spezialformat::Trenner::Semikolon,
                                                     spezialformat::Trenner::Komma};
    const spezialformat::Trenner gewählt = trenner[wahl.byte() % 3]; // before the rest is taken
    const spezialformat::Ergebnis e = spezialformat::lesen(fuzz::bytes(data, size), gewählt, 2026);
    if (e.leer && (e.fehlerfeld != 0 || !e.sätze.empty())) abort();
    if (e.fehlerfeld < 0 || e.fehlerfeld > 11) abort();
    char satz[Buchungssatz::länge];
    for (const Buchungssatz& s : e.sätze) s.inBytes(satz);
    if (e.fehlerfeld != 0) (void)spezialformat::fehlertext(qsizetype(e.sätze.size()), e.fehlerfeld);
    return 0;
}
