/*
 * Fetches the notice page through a download function looked up once from a module, limited by the
 * wait in `Quelle` and by `höchstgröße`, then turns the raw bytes into text. The shared `Quelle`
 * returned by `quelle()` can be repointed before `seiteAbrufen` reads it.
 */
#include "extras/notice_fetch.h"

#include "common/shared_procedures.h"
#include "common/windows1252.h"
#include "extras/notice_download.h"
#include "platform/modules.h"

namespace meldungen {

namespace {

// A notice page is a few kilobytes; anything far larger is no notice page.
constexpr qint64 höchstgröße = 1024 * 1024;

QString text(const QByteArray& bytes, const QString& inhaltsart)
{
    // A substring test, so "text/html; charset=UTF-8" decodes as UTF-8; any other or empty content
    // type falls to Windows-1252.
    if (inhaltsart.contains(QLatin1String("utf-8"), Qt::CaseInsensitive)) return QString::fromUtf8(bytes);
    return cp1252::decode(bytes);
}

} // namespace

QUrl standardadresse() { return QUrl(herstellerseite(QStringLiteral("/upd_infos/haushalt/meldungen1.htm"))); }

Quelle& quelle()
{
    static Quelle q{standardadresse(), 15000};
    return q;
}

void seiteAbrufen(const Quelle& von, Seitenempfang fertig)
{
    // Static, so the module lookup happens on the first fetch only and later fetches reuse the
    // pointer.
    static auto* herunterladen = platform::modulfunktion<Herunterladen>(downloadModul, downloadFunktion);
    herunterladen(von.adresse, von.wartezeitMs, höchstgröße,
                  [fertig = std::move(fertig)](std::optional<QByteArray> inhalt, const QString& inhaltsart) {
                      // An empty callback is dropped; a download without bytes reaches `fertig` as
                      // nullopt.
                      if (!fertig) return;
                      if (!inhalt) fertig(std::nullopt);
                      else fertig(text(*inhalt, inhaltsart));
                  });
}

} // namespace meldungen
