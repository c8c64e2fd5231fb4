#pragma once
// A scan whose reading runs one block ahead in a second thread: while the visitor
// works on one block, the next is read. For scans that do as much work per record
// as reading it costs (the export builds a line of every record). Records appended
// while it runs may be missed, the end having been read ahead: only for visitors
// that write nothing.

#include "common/booking_file_scan.h"

#include <memory>

namespace buchungsdatei {

class Vorausleser {
public:
    explicit Vorausleser(const QString& pfad); // throws as Blockleser does
    ~Vorausleser();
    Vorausleser(const Vorausleser&) = delete;
    Vorausleser& operator=(const Vorausleser&) = delete;
    // Next block of whole records; returns how many (0 at the end). The block stays
    // valid until the next call. A read error of the reading thread is thrown here.
    qint64 nächsterBlock();
    const char* block() const { return m_block; }

private:
    struct Zustand;
    std::unique_ptr<Zustand> d;
    const char* m_block = nullptr;
};

// As durchlaufenSchnell, reading ahead.
template <typename Besuch>
qint64 durchlaufenVorauslesend(const QString& pfad, Besuch&& besuch)
{
    Vorausleser leser(pfad);
    return blöckeDurchlaufen(leser, besuch);
}

} // namespace buchungsdatei
