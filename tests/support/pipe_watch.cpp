/*
 * Puts named pipes in place of files and runs a thread that keeps opening each pipe for writing
 * without blocking. An open that succeeds means a reader is waiting, and closing at once gives
 * that reader end of file. Pipes are added under the mutex and copied before each pass, and each
 * opened pipe is recorded once.
 */
#include "support/pipe_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Rohrwache::Rohrwache() : m_faden([this] { wachen(); }) {}

Rohrwache::~Rohrwache()
{
    // The loop sees this flag after at most one more pass and 10 ms pause, and the join waits for
    // that.
    m_ende = true;
    m_faden.join();
}

bool Rohrwache::legen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir() && !info.isSymLink()) QDir(pfad).removeRecursively();
    else QFile::remove(pfad);
    // mkfifo fails on a name that is still taken, which is why whatever lay there was removed
    // first.
    if (!QDir().mkpath(info.absolutePath()) || ::mkfifo(QFile::encodeName(pfad).constData(), 0600) != 0) return false;
    const QMutexLocker sperre(&m_sperre);
    m_rohre << pfad;
    return true;
}

QStringList Rohrwache::geöffnet()
{
    const QMutexLocker sperre(&m_sperre);
    return m_geöffnet;
}

void Rohrwache::wachen()
{
    while (!m_ende) {
        QStringList rohre;
        {
            const QMutexLocker sperre(&m_sperre);
            // Works on a copy so the mutex is not held during the opens, and legen can add pipes
            // meanwhile.
            rohre = m_rohre;
        }
        for (const QString& rohr : rohre) {
            // Without a reader this fails at once; with one, the reader goes on and reads the end.
            const int fd = ::open(QFile::encodeName(rohr).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            // A file the program put in the pipe's place is no reader's wait.
            struct stat angaben {};
            const bool rohrOffen = ::fstat(fd, &angaben) == 0 && S_ISFIFO(angaben.st_mode);
            ::close(fd);
            if (!rohrOffen) continue;
            const QMutexLocker sperre(&m_sperre);
            if (!m_geöffnet.contains(rohr)) m_geöffnet << rohr;
        }
        // A pipe found after a reader has left is not seen, so a reader is only noticed if it
        // waits longer than one pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
