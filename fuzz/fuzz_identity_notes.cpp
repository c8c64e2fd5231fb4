// The notes beside the snapshot copies (which copies hold their source's bytes, which
// booking files were found sound), read, looked up, changed and written back.

#include "fuzz_support.h"

#include "common/identity_notes.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wähler(data, size);
    const uint8_t wahl = wähler.byte();
    const QString pfad = fuzz::alsDatei(QStringLiteral(".vermerke"), data, size);
    Kennungsvermerke vermerke(pfad);
    const Dateikennung k{wahl, 2, 3, 4, 5};
    (void)vermerke.vermerkt(QStringLiteral("Fuzz_db.dat"), {k});
    (void)vermerke.vermerkt(QStringLiteral("a.dat"), {k, k});
    if (wahl & 1) vermerke.vermerken(QStringLiteral("Fuzz_db.dat"), {k});
    if (wahl & 2) vermerke.vergessen(QStringLiteral("a.dat"));
    vermerke.speichern();
    // What was written is read back the same way.
    Kennungsvermerke wieder(pfad);
    (void)wieder.vermerkt(QStringLiteral("Fuzz_db.dat"), {k});
    return 0;
}
