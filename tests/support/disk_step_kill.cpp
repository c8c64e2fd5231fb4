/*
 * Replaces rename, linkat, unlink, remove and fsync for the whole process. Each one counts a step
 * through schritt and then forwards to the next definition that dlsym finds. A test can set the
 * counter so the process ends with _exit(9) just before a chosen disk step.
 */
#include "support/disk_step_kill.h"

#include <dlfcn.h>
#include <unistd.h>

std::atomic<int> schritteBisZumAbbruch{0};
void (*vorDemEntfernen)(const char* pfad) = nullptr;

namespace {

void schritt()
{
    // Counts only while the counter is positive. With 3 steps left, the third call's fetch_sub
    // returns 1, so the process exits before that call runs. _exit also skips destructors and
    // buffered output.
    if (schritteBisZumAbbruch.load() > 0 && schritteBisZumAbbruch.fetch_sub(1) == 1) ::_exit(9);
}

template <typename Funktion>
Funktion echt(const char* name)
{
    return reinterpret_cast<Funktion>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char* von, const char* nach) noexcept
{
    static const auto f = echt<int (*)(const char*, const char*)>("rename");
    schritt();
    return f(von, nach);
}

extern "C" int linkat(int vonOrdner, const char* von, int nachOrdner, const char* nach, int flags) noexcept
{
    static const auto f = echt<int (*)(int, const char*, int, const char*, int)>("linkat");
    schritt();
    return f(vonOrdner, von, nachOrdner, nach, flags);
}

extern "C" int unlink(const char* pfad) noexcept
{
    static const auto f = echt<int (*)(const char*)>("unlink");
    if (vorDemEntfernen) vorDemEntfernen(pfad);
    schritt();
    return f(pfad);
}

extern "C" int remove(const char* pfad) noexcept
{
    static const auto f = echt<int (*)(const char*)>("remove");
    schritt();
    return f(pfad);
}

extern "C" int fsync(int fd)
{
    static const auto f = echt<int (*)(int)>("fsync");
    schritt();
    return f(fd);
}
