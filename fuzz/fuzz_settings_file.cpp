// A book's settings file, read as the new 237-line file or up to the old one's 64 lines.

#include "fuzz_support.h"

#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zustandZurücksetzen();
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    const int bisZeile = wahl.byte() & 1 ? 64 : 237;
    const QString pfad = fuzz::alsDatei(QStringLiteral("Fuzzopt1.dat"), data, size);
    try {
        (void)optionenEinlesen(pfad, bisZeile);
    } catch (const Laufzeitfehler&) {
    }
    return 0;
}
