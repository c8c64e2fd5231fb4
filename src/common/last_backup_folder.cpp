/*
 * Reads and writes the one line of sich.dat. The reader takes at most the first line, cuts it at a
 * carriage return or line feed, trims it and drops one pair of enclosing quotes before decoding
 * Windows-1252. The writer stores the folder as one quoted item.
 */
#include "common/last_backup_folder.h"

#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"

#include <QDir>
#include <QFile>

namespace {
// Far beyond any path; a damaged file is not read whole.
constexpr qint64 längsteZeile = 64 * 1024;
} // namespace

QString sicherheitskopiepfadDatei(const QString& datenpfad)
{
    return QDir(datenpfad).filePath(QStringLiteral("sich.dat"));
}

QString sicherheitskopiepfadLesen(const QString& datenpfad)
{
    const QString pfad = sicherheitskopiepfadDatei(datenpfad);
    if (dateifehlt(pfad)) return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), datei);
    QByteArray zeile = datei.readLine(längsteZeile);
    // An empty read with no error means an empty file, which gives an empty path.
    if (zeile.isEmpty() && datei.error() != QFileDevice::NoError)
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), datei);

    const qsizetype ende = zeile.indexOf('\r');
    if (ende >= 0) zeile.truncate(ende);
    if (zeile.endsWith('\n')) zeile.chop(1);
    zeile = zeile.trimmed();
    // For example, "D:\Sich, alt" with its quotes becomes D:\Sich, alt, while a lone quote
    // character stays as it is.
    if (zeile.size() >= 2 && zeile.startsWith('"') && zeile.endsWith('"')) zeile = zeile.mid(1, zeile.size() - 2);
    return cp1252::decode(zeile);
}

void sicherheitskopiepfadSpeichern(const QString& datenpfad, const QString& ordner)
{
    ItemWriter().zitiert(ordner).speichern(sicherheitskopiepfadDatei(datenpfad));
}
