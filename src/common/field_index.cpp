#include "common/field_index.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

namespace {

// Any seed but 0: with 0, Qt hashes longer texts the slow way.
constexpr size_t saat = 0x5a1c7e3d;

} // namespace

Feldverzeichnis::Feldverzeichnis() : m_plätze(64) {}

Feldverzeichnis::Kopf Feldverzeichnis::kopfVon(QByteArrayView text)
{
    Kopf kopf;
    if (text.size() >= kopflänge) {
        std::memcpy(&kopf.a, text.data(), 8);
        std::memcpy(&kopf.b, text.data() + 8, 8);
        return kopf;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        (i < 8 ? kopf.a : kopf.b) |= quint64(quint8(text[i])) << (8 * (i % 8));
    return kopf;
}

int Feldverzeichnis::nummer(QByteArrayView text, bool& neu)
{
    const quint32 streuwert = quint32(qHashBits(text.data(), size_t(text.size()), saat));
    const Kopf kopf = kopfVon(text);
    const size_t maske = m_plätze.size() - 1;
    for (size_t i = streuwert & maske;; i = (i + 1) & maske) {
        Platz& platz = m_plätze[i];
        if (platz.nummer < 0) {
            neu = true;
            const int nummer = anzahl();
            platz = {streuwert, nummer, text.size(), kopf};
            m_einträge.push_back({qsizetype(m_bytes.size()), text.size()});
            m_bytes.insert(m_bytes.end(), text.begin(), text.end());
            if (m_einträge.size() * 2 > m_plätze.size()) vergrößern();
            return nummer;
        }
        if (platz.streuwert == streuwert && platz.länge == text.size() && platz.kopf == kopf
            && (text.size() <= kopflänge
                || std::memcmp(this->text(platz.nummer).data() + kopflänge, text.data() + kopflänge,
                               size_t(text.size() - kopflänge))
                    == 0)) {
            neu = false;
            return platz.nummer;
        }
    }
}

void Feldverzeichnis::vergrößern()
{
    std::vector<Platz> alt(m_plätze.size() * 2);
    alt.swap(m_plätze);
    const size_t maske = m_plätze.size() - 1;
    for (const Platz& platz : alt) {
        if (platz.nummer < 0) continue;
        size_t i = platz.streuwert & maske;
        while (m_plätze[i].nummer >= 0) i = (i + 1) & maske;
        m_plätze[i] = platz;
    }
}
