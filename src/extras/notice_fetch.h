#pragma once
// Fetches the notice page as text, in the background: the main window stays
// usable meanwhile. Nothing of the page is run or rendered.

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace meldungen {

struct Quelle {
    QUrl adresse;
    int wartezeitMs = 15000; // the whole fetch, answer included
};
// The page address and the wait; tests point it at a local server.
Quelle& quelle();
QUrl standardadresse();

// Called once: the page's text, or nothing when it could not be fetched in time,
// the server answered with an error status or the page is far too large.
using Seitenempfang = std::function<void(std::optional<QString> seite)>;

// Starts the fetch and returns at once; `fertig` runs later from the event loop.
void seiteAbrufen(const Quelle& von, Seitenempfang fertig);

} // namespace meldungen
