#include "common/file_release.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {

// Below this the name and the blocks go faster than a helper thread starts.
constexpr qint64 großeDatei = qint64(1) << 20;

struct Freigaben {
    std::mutex sperre;
    std::condition_variable fertig;
    int offen = 0;
};

// Never destroyed: a helper may still run while the program ends.
Freigaben& freigaben()
{
    static Freigaben* f = new Freigaben;
    return *f;
}

void schließen(int fd)
{
    ::close(fd); // the blocks go here, with the last handle of a file without a name
    Freigaben& f = freigaben();
    std::lock_guard lock(f.sperre);
    if (--f.offen == 0) f.fertig.notify_all();
}

} // namespace

void dateiEntfernenImHintergrund(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Not through a link, and never waiting on a pipe.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        QFile::remove(pfad);
        return;
    }
    struct stat info {};
    // A small file, or one whose blocks another name keeps, goes at once.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1 || info.st_size < großeDatei) {
        ::close(fd);
        QFile::remove(pfad);
        return;
    }
    if (::unlink(name.constData()) != 0) {
        ::close(fd);
        return;
    }
    Freigaben& f = freigaben();
    {
        std::lock_guard lock(f.sperre);
        ++f.offen;
    }
    try {
        std::thread(schließen, fd).detach();
    } catch (const std::system_error&) {
        schließen(fd);
    }
}

void hintergrundFreigabenAbwarten()
{
    Freigaben& f = freigaben();
    std::unique_lock lock(f.sperre);
    f.fertig.wait(lock, [&] { return f.offen == 0; });
}
#else
void dateiEntfernenImHintergrund(const QString& pfad) { QFile::remove(pfad); }
void hintergrundFreigabenAbwarten() {}
#endif
