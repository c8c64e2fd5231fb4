/*
 * Provides the download module's one exported function, which creates a self-owning Abruf for each
 * request. Abruf starts a GET and reports through the callback once: with the body on a 2xx
 * success, or with nothing on an error, a non-2xx status, an oversize page or a timeout. After
 * reporting it stops the timer, disconnects and aborts the reply, and schedules its own deletion.
 * The export has C linkage and default visibility so the function can be found by name.
 */
#include "extras/notice_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

using meldungen::Antwort;

// Lives for one transfer and deletes itself when it has reported.
class Abruf : public QObject {
public:
    Abruf(const QUrl& adresse, int wartezeitMs, qint64 höchstgröße, Antwort fertig) : m_fertig(std::move(fertig))
    {
        QNetworkRequest anfrage(adresse);
        // Redirects are followed, except those to a less secure scheme such as HTTPS to HTTP.
        // AlwaysNetwork bypasses the cache.
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        m_antwort = m_netz.get(anfrage);
        // Both the bytes received and the announced total are checked. An unknown total is −1 and
        // never trips the limit. For example, with a limit of 65536 a server announcing 100000
        // bytes is reported as nothing before any body is read.
        connect(m_antwort, &QNetworkReply::downloadProgress, this, [this, höchstgröße](qint64 empfangen, qint64 gesamt) {
            if (empfangen > höchstgröße || gesamt > höchstgröße) melden(std::nullopt);
        });
        connect(m_antwort, &QNetworkReply::finished, this, [this] { beendet(); });
        m_uhr.setSingleShot(true);
        connect(&m_uhr, &QTimer::timeout, this, [this] { melden(std::nullopt); });
        // A negative wait is clamped to 0.
        m_uhr.start(std::max(0, wartezeitMs));
    }

private:
    void beendet()
    {
        // toInt yields 0 when there is no HTTP status, and 0 fails the 200 to 299 test.
        const int status = m_antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_antwort->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            melden(std::nullopt);
            return;
        }
        // The content type is captured only on success, so failures report an empty one.
        m_inhaltsart = m_antwort->header(QNetworkRequest::ContentTypeHeader).toString();
        melden(m_antwort->readAll());
    }

    void melden(std::optional<QByteArray> inhalt)
    {
        // Progress, timeout and finished can each call this, and only the first call reports.
        // Disconnecting before abort() keeps the abort from re-entering through finished.
        if (m_gemeldet) return;
        m_gemeldet = true;
        m_uhr.stop();
        disconnect(m_antwort, nullptr, this, nullptr);
        m_antwort->abort();
        // deleteLater lets the object outlive this handler, which runs inside its own members'
        // signals. m_fertig below is therefore still valid.
        deleteLater();
        if (m_fertig) m_fertig(std::move(inhalt), m_inhaltsart);
    }

    QNetworkAccessManager m_netz;
    QNetworkReply* m_antwort = nullptr; // owned by m_netz
    QTimer m_uhr;
    Antwort m_fertig;
    QString m_inhaltsart;
    bool m_gemeldet = false;
};

} // namespace

extern "C" [[gnu::visibility("default")]] void zlvSeiteHerunterladen(const QUrl& adresse, int wartezeitMs,
                                                                      qint64 höchstgröße, Antwort fertig)
{
    // The pointer is not kept because the object deletes itself after reporting.
    new Abruf(adresse, wartezeitMs, höchstgröße, std::move(fertig));
}
