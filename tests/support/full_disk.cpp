/*
 * Mounts a size-limited tmpfs on a fresh temporary folder, records why when mounting fails, and
 * detaches it in the destructor. füllen fills the disk through one filler file and then checks
 * that a new file cannot take a single byte. leeren removes the filler again.
 */
#include "support/full_disk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
const char fuellername[] = "/.fueller";
}

VollerDatenträger::VollerDatenträger(qint64 bytes)
{
    if (!m_punkt.isValid()) {
        m_grund = QStringLiteral("Kein temporärer Ordner für den Einhängepunkt");
        return;
    }
    const QByteArray optionen = "size=" + QByteArray::number(bytes) + ",mode=0755";
    // On failure, m_grund holds strerror's text and bereit() stays false.
    if (::mount("tmpfs", QFile::encodeName(m_punkt.path()).constData(), "tmpfs", 0, optionen.constData()) != 0) {
        m_grund = QStringLiteral("Ein tmpfs darf hier nicht eingehängt werden (%1); der Test braucht root.")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_eingehängt = true;
}

VollerDatenträger::~VollerDatenträger()
{
    // MNT_DETACH detaches the mount even while files on it are still open.
    if (m_eingehängt) ::umount2(QFile::encodeName(m_punkt.path()).constData(), MNT_DETACH);
}

bool VollerDatenträger::füllen()
{
    if (!m_eingehängt) return false;
    const int fd =
        ::open(QFile::encodeName(pfad() + QLatin1String(fuellername)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    // Big blocks first, then single bytes, so the last page is used up too.
    static const char nullen[65536] = {};
    // The block sizes are 65536, 4096, 256, 16 and 1. Each size is written until a write falls
    // short, and the loop ends when 1/16 gives 0.
    for (size_t block = sizeof nullen; block >= 1; block /= 16) {
        while (::write(fd, nullen, block) == static_cast<ssize_t>(block)) {
        }
    }
    ::close(fd);
    // A new file must not get a single byte written.
    const QString probe = pfad() + QStringLiteral("/.probe");
    const int p = ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT, 0644);
    const bool voll = p >= 0 && ::write(p, "x", 1) < 0 && errno == ENOSPC;
    if (p >= 0) ::close(p);
    ::unlink(QFile::encodeName(probe).constData());
    return voll;
}

void VollerDatenträger::leeren() { ::unlink(QFile::encodeName(pfad() + QLatin1String(fuellername)).constData()); }
