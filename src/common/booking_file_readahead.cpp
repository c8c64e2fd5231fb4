/*
 * A reading thread fills up to three block buffers from a Blockleser while the caller's thread
 * visits the block it got last. The two threads pass buffer numbers through two queues under one
 * mutex: freiePlätze holds buffers the reader may fill, and fertig holds filled ones with their
 * record counts, in file order. nächsterBlock gives back the buffer it handed out last time before
 * it waits for the next filled one. A count of zero, from the end or from an error, stops the
 * reader; the destructor stops and joins the thread.
 */
#include "common/booking_file_readahead.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace buchungsdatei {

namespace {
// Bytes of one block: 2048 records of 717 bytes, 1,468,416 bytes.
constexpr qint64 blockbytes = Blockleser::sätzeJeBlock * Buchungssatz::länge;
constexpr int plätze = 3; // one with the visitor, up to two read ahead
// The blocks' room, handed on to the thread's next scan: fresh memory costs a page
// fault every 4 KiB, more than reading a block.
thread_local std::array<std::unique_ptr<char[]>, plätze> freiePuffer;
} // namespace

struct Vorausleser::Zustand {
    explicit Zustand(const QString& pfad) : leser(pfad) {}

    Blockleser leser;
    std::array<std::unique_ptr<char[]>, plätze> puffer;
    std::mutex sperre;
    std::condition_variable gelesen, frei;
    std::deque<std::pair<int, qint64>> fertig; // place and record count, in file order
    std::deque<int> freiePlätze;
    // The buffer the visitor holds, or -1 for none; it goes back to freiePlätze on the next call.
    int beimBesucher = -1;
    bool aufhören = false;
    // Touched only by the visitor's thread, so it is read without the lock.
    bool amEnde = false;
    std::exception_ptr fehler;
    std::thread leserfaden;

    void lesen()
    {
        for (;;) {
            int platz;
            {
                std::unique_lock lock(sperre);
                frei.wait(lock, [this] { return aufhören || !freiePlätze.empty(); });
                if (aufhören) return;
                platz = freiePlätze.front();
                freiePlätze.pop_front();
            }
            qint64 n = 0;
            std::exception_ptr f;
            try {
                // Read outside the lock, so the visitor can take finished blocks meanwhile.
                n = leser.nächsterBlockIn(puffer[size_t(platz)].get());
            } catch (...) {
                f = std::current_exception();
            }
            std::lock_guard lock(sperre);
            // Pushed even at the end or on an error, so the visitor's wait always wakes.
            fertig.emplace_back(platz, n);
            if (f) fehler = f;
            gelesen.notify_one();
            if (n == 0) return;
        }
    }
};

Vorausleser::Vorausleser(const QString& pfad) : d(std::make_unique<Zustand>(pfad))
{
    // With no file, no thread is started, and nächsterBlock returns 0 because leserfaden is not
    // joinable.
    if (!d->leser.vorhanden()) return;
    for (int i = 0; i < plätze; ++i) {
        auto& frei = freiePuffer[size_t(i)];
        d->puffer[size_t(i)] = frei ? std::move(frei) : std::make_unique_for_overwrite<char[]>(blockbytes);
        d->freiePlätze.push_back(i);
    }
    // The thread keeps a raw pointer to the state; this is sound because the destructor joins it
    // before d is freed.
    d->leserfaden = std::thread([z = d.get()] { z->lesen(); });
}

Vorausleser::~Vorausleser()
{
    if (!d->leserfaden.joinable()) return;
    {
        std::lock_guard lock(d->sperre);
        // A reader that is busy reading finishes its block, pushes it, and then sees this flag at
        // its next wait.
        d->aufhören = true;
    }
    d->frei.notify_one();
    d->leserfaden.join();
    if (!freiePuffer[0]) d->puffer.swap(freiePuffer); // a scan within a scan keeps its own
}

qint64 Vorausleser::nächsterBlock()
{
    // After the end or an error, 0 is returned without waiting on a thread that has already
    // returned.
    if (!d->leserfaden.joinable() || d->amEnde) return 0;
    std::unique_lock lock(d->sperre);
    // The previous block is released only here, which is why it stays valid until this call.
    if (d->beimBesucher >= 0) {
        d->freiePlätze.push_back(d->beimBesucher);
        d->beimBesucher = -1;
        d->frei.notify_one();
    }
    d->gelesen.wait(lock, [this] { return !d->fertig.empty(); });
    const auto [platz, n] = d->fertig.front();
    d->fertig.pop_front();
    if (d->fehler) {
        d->amEnde = true;
        std::rethrow_exception(d->fehler);
    }
    if (n == 0) {
        d->amEnde = true;
        return 0;
    }
    d->beimBesucher = platz;
    m_block = d->puffer[size_t(platz)].get();
    return n;
}

} // namespace buchungsdatei
