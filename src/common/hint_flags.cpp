/*
 * Keeps the 200 hint flags of the shared state in tips.dat, one number item each, and loads them
 * back, writing the file anew whenever it was not read whole.
 */
#include "common/hint_flags.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"

QString tippdateiPfad() { return zustand().datenpfad + QStringLiteral("/tips.dat"); }

void tipps_speichern()
{
    ItemWriter w;
    // Slot 0 is neither written nor read; the file holds slots 1 to 200 in order.
    for (int n = 1; n <= 200; ++n) w.zahl(zustand().tippnichtmehr[n]);
    w.speichern(tippdateiPfad());
}

void tippsLaden()
{
    auto& flags = zustand().tippnichtmehr;
    flags.fill(0);
    bool vollständig = false;
    try {
        ItemReader r = ItemReader::ausDatei(tippdateiPfad());
        for (int n = 1; n <= 200; ++n) flags[n] = r.ganzzahl();
        vollständig = true;
    } catch (const Laufzeitfehler&) {
        // Missing, short or damaged: keep what was read, the rest stays 0.
    }
    // Items read before the failure keep their values, so the rewrite keeps them.
    if (!vollständig) {
        alsNeuAngelegtMerken(tippdateiPfad());
        tipps_speichern();
    }
}
