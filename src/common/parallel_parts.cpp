/*
 * Splits work into parts and runs each part's work, part 0 on the calling thread and the others on
 * helper threads, rethrowing the first failure once all are done.
 */
#include "common/parallel_parts.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int leseteile(qint64 bytes)
{
    if (bytes < (qint64(16) << 20)) return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

Teilbereich teilbereich(qint64 ganze, int teile, int teil)
{
    // Each part gets ganze / teile items and the last part also takes the remainder: 10 items in 3
    // parts give [0,3), [3,6), [6,10).
    return {ganze / teile * teil, teil + 1 == teile ? ganze : ganze / teile * (teil + 1)};
}

void teileNebeneinander(int teile, const std::function<void(int teil)>& arbeit)
{
    // An exception must not leave a helper thread: it is kept and thrown here once all are done.
    std::mutex sperre;
    std::exception_ptr fehler;
    const auto teilArbeiten = [&](int teil) {
        try {
            arbeit(teil);
        } catch (...) {
            std::lock_guard lock(sperre);
            if (!fehler) fehler = std::current_exception();
        }
    };
    std::vector<std::thread> helfer;
    for (int teil = 1; teil < teile; ++teil) {
        try {
            helfer.emplace_back(teilArbeiten, teil);
        } catch (const std::system_error&) {
            // When no thread can be started, the part runs right here, before part 0.
            teilArbeiten(teil);
        }
    }
    teilArbeiten(0);
    // Joining before rethrowing keeps threads from outliving the locals they captured by
    // reference.
    for (std::thread& faden : helfer) faden.join();
    if (fehler) std::rethrow_exception(fehler);
}
