/*
 * Reads and writes small bookkeeping files while guarding against whatever else may lie under the
 * name. On Unix a read checks the name with lstat, opens it with O_NOFOLLOW and O_NONBLOCK, checks
 * the open descriptor again with fstat, and then reads up to the size found, capped at höchstens,
 * through bisZumEndeLesen. Elsewhere QFileInfo checks come before a QFile read. Writing removes a
 * link or special file first and then hands over to dateiErsetzen. The name lists build on this
 * read and write.
 */
#include "common/bookkeeping_file.h"

#include "common/item_writer.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::optional<QByteArray> verwaltungsdateiLesen(const QString& pfad, qint64 höchstens)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(pfad);
    struct stat angaben {};
    // Looked at before it is opened, and opened so that nothing can make the open wait.
    if (::lstat(name.constData(), &angaben) != 0 || !S_ISREG(angaben.st_mode)) return std::nullopt;
    // O_NOFOLLOW fails if the name has become a link since the look. O_NONBLOCK keeps the open of
    // a pipe from waiting for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const auto zu = qScopeGuard([fd] { ::close(fd); });
    // Swapped for something else since the look: not read.
    if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode)) return std::nullopt;
    // The size from fstat bounds the read: bytes appended after it are not read, and a file of
    // 10,000 bytes with höchstens 4096 yields its first 4096.
    return bisZumEndeLesen(fd, std::clamp<qint64>(angaben.st_size, 0, höchstens));
#else
    const QFileInfo info(pfad);
    // isSymLink is asked first because isFile follows links.
    if (info.isSymLink() || !info.isFile()) return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    return datei.read(höchstens);
#endif
}

QByteArray gewöhnlicheDateiLesen(const QString& pfad, qint64 höchstens)
{
    const QString angezeigt = QDir::toNativeSeparators(pfad);
#ifdef Q_OS_UNIX
    // Without O_NOFOLLOW a link is followed here; a chain that loops fails with ELOOP.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before the throws below, whose calls may change it.
        const int grund = errno;
        if (grund == ENOENT) throw Laufzeitfehler::dateiNichtGefunden(pfad);
        if (grund == ELOOP) throw Laufzeitfehler::verweisschleife(pfad);
        throw Laufzeitfehler::zugriffsfehler(angezeigt, QString::fromLocal8Bit(std::strerror(grund)));
    }
    const auto zu = qScopeGuard([fd] { ::close(fd); });
    struct stat angaben {};
    // The descriptor shows what was actually opened: a pipe, opened without waiting, is refused
    // here.
    if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode))
        throw Laufzeitfehler::zugriffsfehler(angezeigt,
                                             QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei."));
    std::optional<QByteArray> inhalt = bisZumEndeLesen(fd, std::clamp<qint64>(angaben.st_size, 0, höchstens));
    // errno is still the one the failed read left, since the guard closes fd only when the
    // function leaves.
    if (!inhalt) throw Laufzeitfehler::zugriffsfehler(angezeigt, QString::fromLocal8Bit(std::strerror(errno)));
    return *std::move(inhalt);
#else
    const QFileInfo info(pfad);
    if (!info.exists()) throw Laufzeitfehler::dateiNichtGefunden(pfad);
    QFile datei(pfad);
    if (!info.isFile() || !datei.open(QIODevice::ReadOnly))
        throw Laufzeitfehler::zugriffsfehler(angezeigt,
                                             QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei."));
    return datei.read(höchstens);
#endif
}

#ifdef Q_OS_UNIX
std::optional<QByteArray> bisZumEndeLesen(int fd, qint64 höchstens)
{
    // The buffer is allocated at full size first and cut afterwards.
    QByteArray inhalt(qsizetype(höchstens), Qt::Uninitialized);
    qsizetype gelesen = 0;
    // A read may return fewer bytes than asked for, so it loops. For example, with höchstens 1000
    // and a file that ends after 600 bytes, the next read returns 0 and the array is cut to 600.
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, size_t(inhalt.size() - gelesen));
        // A read interrupted by a signal is repeated, not counted as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return inhalt;
}
#endif

void verwaltungsdateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    // The whole-file write follows a link to its target, wherever that lies.
    const QFileInfo info(pfad);
    // isSymLink comes first because isDir follows links: a link to a folder is removed, and only a
    // real folder raises the error.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        if (info.isDir() && !info.isSymLink())
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad),
                                                 QStringLiteral("Unter diesem Namen liegt ein Ordner."));
        if (!QFile::remove(pfad))
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad),
                                                 QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei, "
                                                                "und was dort liegt, lässt sich nicht entfernen."));
    }
    dateiErsetzen(pfad, inhalt);
}

bool verwaltungsdateiSchreibbar(const QString& pfad)
{
    const QFileInfo info(pfad);
    // A folder stops the write; a regular file is replaced only where it may be written (the save file asks
    // the same), anything else is removed first; the new file is made in the folder.
    if (info.isDir() && !info.isSymLink()) return false;
    if (info.isFile() && !info.isSymLink() && !info.isWritable()) return false;
    // The new file is made in the folder that holds the name, so that folder must be writable.
    return QFileInfo(info.absolutePath()).isWritable();
}

void ordnernamenFestschreiben(const QString& ordner)
{
#ifdef Q_OS_UNIX
    // Syncing the folder's own descriptor writes out its entries. If the folder cannot be opened,
    // nothing is reported, and the result of fsync is not looked at.
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(ordner);
#endif
}

QStringList namenslisteLesen(const QString& pfad, qint64 höchstens)
{
    const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(pfad, höchstens);
    if (!inhalt) return {};
    QStringList namen;
    for (const QByteArray& zeile : inhalt->split('\n')) {
        // trimmed also strips the '\r' that the CRLF written by namenslisteSchreiben leaves before
        // each '\n'.
        const QString name = QString::fromUtf8(zeile.trimmed());
        // The first occurrence of a name keeps its place, and later repeats are dropped.
        if (!name.isEmpty() && !namen.contains(name)) namen << name;
    }
    return namen;
}

void namenslisteSchreiben(const QString& pfad, const QStringList& namen)
{
    // An empty list removes the file instead of writing an empty one; a failed removal goes
    // unnoticed.
    if (namen.isEmpty()) {
        QFile::remove(pfad);
        return;
    }
    // Each name ends with CRLF, so {"a", "b"} becomes "a\r\nb\r\n".
    verwaltungsdateiSchreiben(pfad, (namen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}
