#include "common/parallel_parts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

int leseteile(qint64 bytes)
{
    if (bytes < (qint64(16) << 20)) return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void teileNebeneinander(int teile, const std::function<void(int teil)>& arbeit)
{
    std::vector<std::thread> helfer;
    for (int teil = 1; teil < teile; ++teil) {
        try {
            helfer.emplace_back(arbeit, teil);
        } catch (const std::system_error&) {
            arbeit(teil);
        }
    }
    arbeit(0);
    for (std::thread& faden : helfer) faden.join();
}
