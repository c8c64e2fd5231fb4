#include "common/shared_state.h"

#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"

#include <QFileInfo>

#include <memory>

namespace {
// On the heap: the lists make the state too large for comfortable static init.
std::unique_ptr<GemeinsamerZustand>& instanz()
{
    static auto zustand = std::make_unique<GemeinsamerZustand>();
    return zustand;
}
} // namespace

GemeinsamerZustand& zustand() { return *instanz(); }

void zustandZurücksetzen() { instanz() = std::make_unique<GemeinsamerZustand>(); }

void alsNeuAngelegtMerken(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    if (!zustand().neuAngelegteDateien.contains(name)) zustand().neuAngelegteDateien << name;
    try {
        kopienschutz::merken(QFileInfo(pfad).absolutePath(), name);
    } catch (const Laufzeitfehler&) {
        // This run still guards the copies; the rebuild's own write reports the disk.
    }
}

