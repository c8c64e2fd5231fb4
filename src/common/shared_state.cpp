#include "common/shared_state.h"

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
}
