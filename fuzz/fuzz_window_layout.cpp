// The main window's layout file, read as it is and converted from the earlier
// version's file, whose result is read back.

#include "fuzz_support.h"

#include "overview/window_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const QByteArray inhalt = fuzz::bytes(data, size);
    const auto werte = fensterlayout::lesen(inhalt);
    if (werte.size() != size_t(fensterlayout::layoutwerte)) abort();
    const std::array<int, 7> aktiv{0, 1, 1, 0, 1, 1, 0};
    // The defaults come from the grid's width, not from the file.
    const std::array<int, 12> standard = fensterlayout::standardbreiten(14000 + 15 * double(size % 64), false, aktiv);
    for (int c = 0; c <= 11; ++c)
        (void)fensterlayout::außerhalbToleranz(c, werte[size_t(c)].value_or(-1), standard[size_t(c)], c % 2 == 0);

    const QByteArray umgewandelt = fensterlayout::altesLayoutUmwandeln(inhalt);
    if (fensterlayout::lesen(umgewandelt).size() != size_t(fensterlayout::layoutwerte)) abort();
    return 0;
}
