/*
 * Reads device, file number, size and the last write and change times with lstat or fstat on Unix,
 * and packs them into a Dateikennung. On other systems every function returns nothing or false.
 * unverwechselbar compares both times with the coarse real-time clock minus two seconds.
 */
#include "common/file_identity.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <time.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// 3 seconds and 5 nanoseconds give 3000000005.
qint64 nanosekunden(const timespec& zeit) { return qint64(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec; }
#endif

// The coarsest steps a file system keeps its times in (two seconds on FAT).
constexpr qint64 gröbsteZeitstufeNs = qint64(2) * 1'000'000'000;

} // namespace

#ifdef Q_OS_UNIX
namespace {

std::optional<Dateikennung> kennungAus(const struct stat& angaben)
{
    // A directory, a link (lstat does not follow it) or a pipe gives nothing.
    if (!S_ISREG(angaben.st_mode)) return std::nullopt;
    return Dateikennung{qint64(angaben.st_dev), qint64(angaben.st_ino), qint64(angaben.st_size),
                        nanosekunden(angaben.st_mtim), nanosekunden(angaben.st_ctim)};
}

} // namespace
#endif

std::optional<Dateikennung> dateikennung(const QString& pfad)
{
#ifdef Q_OS_UNIX
    struct stat angaben {};
    if (::lstat(QFile::encodeName(pfad).constData(), &angaben) != 0) return std::nullopt;
    return kennungAus(angaben);
#else
    Q_UNUSED(pfad);
    return std::nullopt;
#endif
}

std::optional<Dateikennung> dateikennung(int handle)
{
#ifdef Q_OS_UNIX
    struct stat angaben {};
    if (::fstat(handle, &angaben) != 0) return std::nullopt;
    return kennungAus(angaben);
#else
    Q_UNUSED(handle);
    return std::nullopt;
#endif
}

bool unverwechselbar(const Dateikennung& kennung)
{
#ifdef Q_OS_UNIX
    // The file system stamps a write with this clock, in its own steps.
    timespec jetzt{};
    clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
    const qint64 grenze = nanosekunden(jetzt) - gröbsteZeitstufeNs;
    // Strictly earlier: a time lying exactly at the limit still counts as too recent.
    return kennung.geschriebenNs < grenze && kennung.geändertNs < grenze;
#else
    Q_UNUSED(kennung);
    return false;
#endif
}
