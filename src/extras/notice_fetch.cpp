#include "extras/notice_fetch.h"

#include "common/shared_procedures.h"
#include "common/windows1252.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace meldungen {

namespace {

// A notice page is a few kilobytes; anything far larger is no notice page.
constexpr qint64 höchstgröße = 1024 * 1024;

QString text(const QByteArray& bytes, const QString& inhaltsart)
{
    if (inhaltsart.contains(QLatin1String("utf-8"), Qt::CaseInsensitive)) return QString::fromUtf8(bytes);
    return cp1252::decode(bytes);
}

// Lives for one fetch and deletes itself when it has reported.
class Abruf : public QObject {
public:
    Abruf(const Quelle& von, Seitenempfang fertig) : m_fertig(std::move(fertig))
    {
        QNetworkRequest anfrage(von.adresse);
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        m_antwort = m_netz.get(anfrage);
        connect(m_antwort, &QNetworkReply::downloadProgress, this, [this](qint64 empfangen, qint64 gesamt) {
            if (empfangen > höchstgröße || gesamt > höchstgröße) melden(std::nullopt);
        });
        connect(m_antwort, &QNetworkReply::finished, this, [this] { beendet(); });
        m_uhr.setSingleShot(true);
        connect(&m_uhr, &QTimer::timeout, this, [this] { melden(std::nullopt); });
        m_uhr.start(std::max(0, von.wartezeitMs));
    }

private:
    void beendet()
    {
        const int status = m_antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_antwort->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            melden(std::nullopt);
            return;
        }
        melden(text(m_antwort->readAll(), m_antwort->header(QNetworkRequest::ContentTypeHeader).toString()));
    }

    void melden(std::optional<QString> seite)
    {
        if (m_gemeldet) return;
        m_gemeldet = true;
        m_uhr.stop();
        disconnect(m_antwort, nullptr, this, nullptr);
        m_antwort->abort();
        deleteLater();
        if (m_fertig) m_fertig(std::move(seite));
    }

    QNetworkAccessManager m_netz;
    QNetworkReply* m_antwort = nullptr; // owned by m_netz
    QTimer m_uhr;
    Seitenempfang m_fertig;
    bool m_gemeldet = false;
};

} // namespace

QUrl standardadresse() { return QUrl(herstellerseite(QStringLiteral("/upd_infos/haushalt/meldungen1.htm"))); }

Quelle& quelle()
{
    static Quelle q{standardadresse(), 15000};
    return q;
}

void seiteAbrufen(const Quelle& von, Seitenempfang fertig) { new Abruf(von, std::move(fertig)); }

} // namespace meldungen
