#include "platform/large_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define ZLV_LARGE_PAGES 1
#endif

namespace platform {

void useLargePagesForHeap()
{
#ifdef ZLV_LARGE_PAGES
    constexpr std::size_t seite = std::size_t(2) << 20;
    // Address room only: pages become memory when touched.
    constexpr std::size_t vorrat = std::size_t(64) << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, int(vorrat));
    mallopt(M_TRIM_THRESHOLD, int(2 * vorrat));
    // A block larger than the heap's free room makes it grow by the pad now.
    void* block = std::malloc(seite);
    if (!block) return;
    const auto anfang = (reinterpret_cast<std::uintptr_t>(block) + seite - 1) & ~std::uintptr_t(seite - 1);
    const auto ende = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only the heap's own new room (the block may have come from elsewhere).
    if (ende > anfang && ende - anfang <= vorrat + 2 * seite)
        madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
    std::free(block);
#endif
}

} // namespace platform
