#pragma once
// The notice page's transfer over Qt Network, in a module of its own that the
// first fetch loads (platform/modules.h): the start loads no network library.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace meldungen {

// Called once: the page's bytes and its content type, or nothing when the page
// could not be fetched in time, the server answered with an error status or the
// page is larger than the limit.
using Antwort = std::function<void(std::optional<QByteArray> inhalt, const QString& inhaltsart)>;
// Starts the transfer and returns at once; `fertig` runs later from the event loop.
using Herunterladen = void(const QUrl& adresse, int wartezeitMs, qint64 höchstgröße, Antwort fertig);

inline constexpr char downloadModul[] = "zlv_notice_download";
inline constexpr char downloadFunktion[] = "zlvSeiteHerunterladen";

} // namespace meldungen
