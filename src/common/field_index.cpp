/*
 * Maps byte texts to dense numbers through an open-addressed slot table. nummer computes a head
 * (kopfVon) and a hash (streuwert), then probes linearly from the hash. On a free slot it appends
 * the bytes to m_bytes and an entry to m_einträge. vergrößern doubles the table once more than
 * half of it is used.
 */
#include "common/field_index.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

namespace {

// Any seed but 0: with 0, Qt hashes longer texts the slow way.
constexpr size_t saat = 0x5a1c7e3d;

} // namespace

// Sixty-four slots, a power of two, so masking with size - 1 stands in for the modulo in every
// probe.
Feldverzeichnis::Feldverzeichnis() : m_plätze(64) {}

namespace {

// Bytes [0, n) of at most eight as one number, without reading past them.
quint64 bisAcht(const char* p, qsizetype n)
{
    quint64 wert = 0;
    if (n >= 8) {
        std::memcpy(&wert, p, 8);
    } else if (n >= 4) { // two overlapping halves
        quint32 vorn, hinten;
        std::memcpy(&vorn, p, 4);
        std::memcpy(&hinten, p + n - 4, 4);
        // hinten repeats bytes n - 4 to n - 1 and is shifted by 8 * (n - 4) bits, so its overlap
        // with vorn lines up with the same bytes.
        wert = vorn | quint64(hinten) << (8 * (n - 4));
    } else {
        for (qsizetype i = 0; i < n; ++i) wert |= quint64(quint8(p[i])) << (8 * i);
    }
    return wert;
}

} // namespace

Feldverzeichnis::Kopf Feldverzeichnis::kopfVon(QByteArrayView text)
{
    const qsizetype n = text.size();
    // Bytes past the text stay 0, so a text of up to 16 bytes lies wholly in the head, and b is 0
    // for one of at most 8 bytes.
    return {bisAcht(text.data(), std::min<qsizetype>(n, 8)), n > 8 ? bisAcht(text.data() + 8, std::min<qsizetype>(n - 8, 8)) : 0};
}

quint32 Feldverzeichnis::streuwert(QByteArrayView text, const Kopf& kopf)
{
    // A short text is its head: two multiplications mix it; a longer one adds its rest.
    quint64 h = (kopf.a * 0x9E3779B97F4A7C15ULL) ^ (kopf.b * 0xC2B2AE3D27D4EB4FULL) ^ quint64(text.size());
    // Only the bytes past the head are hashed again, since the head already carries the first 16.
    if (text.size() > kopflänge) h ^= qHashBits(text.data() + kopflänge, size_t(text.size() - kopflänge), saat);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    return quint32(h >> 32);
}

int Feldverzeichnis::nummer(QByteArrayView text, bool& neu)
{
    const Kopf kopf = kopfVon(text);
    const quint32 streuwert = Feldverzeichnis::streuwert(text, kopf);
    const size_t maske = m_plätze.size() - 1;
    // Ends, since the table is never more than half full and a free slot is always reached.
    for (size_t i = streuwert & maske;; i = (i + 1) & maske) {
        Platz& platz = m_plätze[i];
        if (platz.nummer < 0) {
            neu = true;
            const int nummer = anzahl();
            platz = {streuwert, nummer, text.size(), kopf};
            m_einträge.push_back({qsizetype(m_bytes.size()), text.size()});
            m_bytes.insert(m_bytes.end(), text.begin(), text.end());
            // Grows after storing, so the number just returned stays valid. Slots keep their
            // numbers, and entries and bytes are untouched.
            if (m_einträge.size() * 2 > m_plätze.size()) vergrößern();
            return nummer;
        }
        // Hash, length and head decide most lookups. The stored text is read only for bytes beyond
        // the head.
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
    // The swap leaves the empty doubled table in m_plätze. Slots are reinserted by their stored
    // hash, without reading any text.
    alt.swap(m_plätze);
    const size_t maske = m_plätze.size() - 1;
    for (const Platz& platz : alt) {
        if (platz.nummer < 0) continue;
        size_t i = platz.streuwert & maske;
        while (m_plätze[i].nummer >= 0) i = (i + 1) & maske;
        m_plätze[i] = platz;
    }
}
