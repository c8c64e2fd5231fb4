#pragma once
// How every restore reports a failure of its own steps: the error's text in a
// box titled "Fehler" with the information icon; the window stays open.

#include "common/runtime_error.h"
#include "platform/services.h"

#include <exception>
#include <utility>

namespace Sicherheitskopie {

template <class Schritt>
void mitFehlermeldung(Schritt&& schritt)
{
    try {
        std::forward<Schritt>(schritt)();
    } catch (const Laufzeitfehler& fehler) {
        platform::MsgBox(fehler.meldung(), platform::vbInformation, QStringLiteral("Fehler"));
    } catch (const std::exception& fehler) {
        platform::MsgBox(QString::fromUtf8(fehler.what()), platform::vbInformation, QStringLiteral("Fehler"));
    }
}

} // namespace Sicherheitskopie
