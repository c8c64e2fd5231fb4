/*
 * Computes 64-bit identities of contents that are the same in every process, and uses them to
 * compare booking files place by place. stellenVon maps a file to the identity at each place.
 * verloreneBuchungen walks a copy against such a map and returns the identities of bookings that
 * the file no longer holds where the copy had them. Unreadable files give empty results.
 */
#include "safety_net/booking_places.h"

#include "common/book_file_content.h"
#include "common/booking_file.h"
#include "common/runtime_error.h"

#include <QFileInfo>

#include <cstring>

namespace kopienschutz {

namespace {
// The record's type takes its first two bytes, and satzkennung hashes the rest.
constexpr qsizetype typlänge = 2;
} // namespace

namespace {

quint64 mischen(quint64 h, quint64 wort)
{
    // Each step xors in the scaled word, rotates left by 31 bits and multiplies, so the order of
    // the words changes the result.
    h ^= wort * 0xC2B2AE3D27D4EB4Full;
    h = (h << 31) | (h >> 33);
    return h * 0x9E3779B97F4A7C15ull;
}

quint64 wort(const char* daten)
{
    quint64 w;
    // memcpy reads eight bytes at any alignment, in the host's byte order.
    std::memcpy(&w, daten, 8);
    return w;
}

} // namespace

quint64 inhaltskennung(const char* daten, qint64 länge, quint64 anfang)
{
    // The length goes in first, then whole 8-byte words, then each leftover byte tagged with bit
    // 8. For länge 20 that is words at offsets 0 and 8, then bytes 16 to 19.
    quint64 h = mischen(anfang, quint64(länge));
    qint64 i = 0;
    for (; i + 8 <= länge; i += 8) h = mischen(h, wort(daten + i));
    for (; i < länge; ++i) h = mischen(h, quint8(daten[i]) | 0x100ull);
    return h;
}

quint64 satzkennungenSumme(const char* daten, qint64 sätze, qint64 ersteNummer)
{
    constexpr qint64 satz = Buchungssatz::länge;
    quint64 summe = 0;
    qint64 j = 0;
    // Several records side by side: each one's chain is sequential, theirs together are not.
    constexpr int nebeneinander = 4;
    // Four records are hashed side by side, and each gets the same value inhaltskennung gives it
    // with its number as start. The records left over are therefore hashed singly below, and the
    // wrapping sum does not depend on the grouping.
    for (; j + nebeneinander <= sätze; j += nebeneinander) {
        const char* d = daten + j * satz;
        quint64 h[nebeneinander];
        for (int k = 0; k < nebeneinander; ++k) h[k] = mischen(quint64(ersteNummer + j + k), quint64(satz));
        qint64 i = 0;
        for (; i + 8 <= satz; i += 8)
            for (int k = 0; k < nebeneinander; ++k) h[k] = mischen(h[k], wort(d + k * satz + i));
        for (; i < satz; ++i)
            for (int k = 0; k < nebeneinander; ++k) h[k] = mischen(h[k], quint8(d[k * satz + i]) | 0x100ull);
        for (int k = 0; k < nebeneinander; ++k) summe += h[k];
    }
    for (; j < sätze; ++j) summe += inhaltskennung(daten + j * satz, satz, quint64(ersteNummer + j));
    return summe;
}

quint64 satzkennung(const char* satz) { return inhaltskennung(satz + typlänge, Buchungssatz::länge - typlänge, 0x5A17); }

std::vector<Stelle> stellenVon(const QString& pfad)
{
    std::vector<Stelle> stellen;
    if (!QFileInfo(pfad).isFile()) return stellen;
    try {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64 nummer, Satzansicht satz) {
            // Record numbers start at 1. A number beyond the vector grows it, and places never
            // visited keep a default Stelle (identity 0, not deleted).
            if (qint64(stellen.size()) < nummer) stellen.resize(size_t(nummer));
            stellen[size_t(nummer - 1)] = {satzkennung(satz.daten()), satz.art() == Gelöscht};
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    return stellen;
}

std::unordered_set<quint64> verloreneBuchungen(const QString& kopie, const std::vector<Stelle>& datei,
                                               qsizetype* erhalten, Löschung löschung, const Ersetzte* ersetzte,
                                               qint64 hinterlassenBis)
{
    std::unordered_set<quint64> verloren;
    if (!QFileInfo(kopie).isFile()) return verloren;
    try {
        buchungsdatei::durchlaufenSchnell(kopie, [&](qint64 nummer, Satzansicht satz) {
            // Deleted or unsound records of the copy are never reported lost.
            if (satz.art() == Gelöscht || !buchungssatzSicher(satz.daten())) return true;
            const quint64 kennung = satzkennung(satz.daten());
            const bool dort = nummer <= qint64(datei.size());
            // The identity leaves the type out: a deleted record there holds the booking no more.
            const bool da = dort && datei[size_t(nummer - 1)].kennung == kennung && !datei[size_t(nummer - 1)].gelöscht;
            if (da && erhalten) ++*erhalten;
            const bool gelöscht = dort && datei[size_t(nummer - 1)].gelöscht && löschung == Löschung::giltAlsDa;
            const bool vomProgrammErsetzt = (ersetzte && ersetzte->count({nummer, kennung}) > 0)
                || (dort && datei[size_t(nummer - 1)].späterGeschrieben);
            // A hinterlassenBis of -1 turns this test off. With 10, for example, the copy's record
            // 12 lies past the file the program left and is not counted lost.
            const bool nieHinterlassen = hinterlassenBis >= 0 && nummer > hinterlassenBis;
            if (!da && !gelöscht && !vomProgrammErsetzt && !nieHinterlassen) verloren.insert(kennung);
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    return verloren;
}

std::unordered_set<quint64> ganzeBuchungen(const QString& pfad)
{
    std::unordered_set<quint64> buchungen;
    if (!QFileInfo(pfad).isFile()) return buchungen;
    try {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht && buchungssatzSicher(satz.daten()))
                buchungen.insert(qHashBits(satz.daten(), Buchungssatz::länge, 0x5A17));
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    return buchungen;
}

} // namespace kopienschutz
