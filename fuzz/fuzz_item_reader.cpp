// A text data file read item by item; the first bytes choose whether each item
// is read as text, number or date.

#include "fuzz_support.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    uint8_t arten[8];
    for (uint8_t& a : arten) a = wahl.byte();

    ItemReader leser(fuzz::bytes(data, size));
    try {
        for (size_t i = 0; !leser.amEnde(); ++i) {
            switch (arten[i % 8] % 3) {
            case 0: (void)leser.text(); break;
            case 1: (void)leser.zahl(); break;
            default: (void)leser.datum();
            }
            if (i > size) abort(); // every item consumes input
        }
    } catch (const Laufzeitfehler&) {
    }
    return 0;
}
