#pragma once
// Block reader behind buchungsdatei::durchlaufen.

#include "common/booking_record.h"
#include "common/runtime_error.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

namespace buchungsdatei {

class Blockleser {
public:
    static constexpr qint64 sätzeJeBlock = 2048;

    explicit Blockleser(const QString& pfad);
    ~Blockleser();
    Blockleser(const Blockleser&) = delete;
    Blockleser& operator=(const Blockleser&) = delete;
    bool vorhanden() const { return m_vorhanden; }
    // Next block of whole records; returns how many (0 at the end).
    qint64 nächsterBlock();
    const char* block() const { return m_puffer.get(); }
    // The same block, for a rewrite that changes records before it writes them on.
    char* blockZumÄndern() { return m_puffer.get(); }

private:
    qint64 nächsterBlockIn(char* ziel); // room for sätzeJeBlock records
    QFile m_datei;
    bool m_vorhanden = false;
    qint64 m_gelesen = 0; // records handed out so far
    // One block's room, handed on to the thread's next scan: fresh memory costs a
    // page fault every 4 KiB, more than reading the block.
    std::unique_ptr<char[]> m_puffer;
};

// Visits the records of every block `leser` hands out, numbered from 1, until the visitor returns false.
template <typename Leser, typename Besuch>
qint64 blöckeDurchlaufen(Leser& leser, Besuch&& besuch)
{
    qint64 nummer = 0;
    while (const qint64 n = leser.nächsterBlock()) {
        const char* p = leser.block();
        for (qint64 i = 0; i < n; ++i, p += Buchungssatz::länge) {
            ++nummer;
            if (!besuch(nummer, Satzansicht(p))) return nummer;
        }
    }
    return nummer;
}

// Reads records `von` to `bis` (counted from 0) `jeLesen` at a time into `puffer` and hands each
// read to besuch(sätze, erste, anzahl) until it returns false: for the parts of a file read side
// by side. A file shorter than `bis` raises the access error; an empty range opens nothing.
template <typename Besuch>
void bereichLesen(const QString& pfad, qint64 von, qint64 bis, char* puffer, qint64 jeLesen, Besuch&& besuch)
{
    if (von >= bis) return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !datei.seek(von * Buchungssatz::länge))
        throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    for (qint64 stelle = von; stelle < bis;) {
        const qint64 n = std::min(jeLesen, bis - stelle);
        if (datei.read(puffer, n * Buchungssatz::länge) != n * Buchungssatz::länge)
            throw Laufzeitfehler::zugriffsfehler(pfad, datei);
        if (!besuch(static_cast<const char*>(puffer), stelle, n)) return;
        stelle += n;
    }
}

// The same, handing each record to besuch(nummer, satz), numbered from 1, until it returns false.
template <typename Besuch>
void bereichDurchlaufen(const QString& pfad, qint64 von, qint64 bis, char* puffer, qint64 jeLesen, Besuch&& besuch)
{
    bereichLesen(pfad, von, bis, puffer, jeLesen, [&](const char* sätze, qint64 erste, qint64 n) {
        const char* p = sätze;
        for (qint64 i = 0; i < n; ++i, p += Buchungssatz::länge)
            if (!besuch(erste + i + 1, Satzansicht(p))) return false;
        return true;
    });
}

// Reads the records there are now, `ganze`, in `teile` parts side by side:
// lesen(teil, von, bis, block) for the part [von, bis) (counted from 0), `block` the
// part's own room for one block. Then, as a pass in order would, the records appended
// meanwhile, as the last part, for as long as lesen returns true.
void inTeilenLesen(const QString& pfad, qint64 ganze, int teile,
                   const std::function<bool(int teil, qint64 von, qint64 bis, char* block)>& lesen);

template <typename Besuch>
qint64 durchlaufenSchnell(const QString& pfad, Besuch&& besuch)
{
    Blockleser leser(pfad);
    return blöckeDurchlaufen(leser, besuch);
}

} // namespace buchungsdatei
