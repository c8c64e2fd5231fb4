/*
 * Reads a regular file's stat identity (device, inode, size, modification and change times) and
 * compares two such readings, so that a later reading shows whether the file was written or
 * replaced.
 */
#include "startup/early_result.h"

#include <QFile>

bool Dateistand::operator==(const Dateistand& b) const
{
    const auto gleich = [](const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
    return gerät == b.gerät && nummer == b.nummer && größe == b.größe && gleich(geändert, b.geändert)
        && gleich(umgeschrieben, b.umgeschrieben);
}

std::optional<Dateistand> dateistand(const QString& pfad)
{
    struct stat info{};
    // lstat does not follow links, so a symbolic link gives none, like a missing file.
    if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return Dateistand{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}
