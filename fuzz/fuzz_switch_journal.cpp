// The switch journal umschaltung.journal met by the start: it finishes or undoes the
// switch it names among a few files left by copies, and acts only inside its folder.

#include "fuzz_support.h"

#include "common/folder_copy.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wähler(data, size);
    const uint8_t wahl = wähler.byte();
    QDir ordner(QDir(fuzz::ordner()).filePath(QStringLiteral("umschaltung")));
    ordner.removeRecursively();
    QDir().mkpath(ordner.path());
    // What a switch may leave: the first byte chooses which of these lie there.
    const char* const namen[] = {"a.dat", "a.dat.partial", "a.dat.previous", "b.dat.partial", "b.dat.previous", "c.dat"};
    for (int i = 0; i < 6; ++i) {
        if (!(wahl & (1 << i))) continue;
        QFile datei(ordner.filePath(QLatin1String(namen[i])));
        if (datei.open(QIODevice::WriteOnly)) datei.write(namen[i]);
    }
    const QString journal = ordner.filePath(QStringLiteral("umschaltung.journal"));
    QFile datei(journal);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();
    datei.close();
    try {
        unterbrocheneUmschaltungBeenden(ordner.path());
    } catch (const Laufzeitfehler&) {
    }
    // Nothing outside the folder was touched; the journal is done with.
    if (QFileInfo::exists(journal) || !QFileInfo(fuzz::ordner()).isDir()) abort();
    return 0;
}
