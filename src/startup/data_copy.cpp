#include "startup/data_copy.h"

#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList copyDatFiles(const QString& source, const QString& target)
{
    if (isSameFolder(source, target))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Ordner %1 kann nicht in sich selbst kopiert werden.")
                                 .arg(QDir::toNativeSeparators(target)));
    if (target.isEmpty() || !QDir(target).exists())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                             QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(target)));

    const QStringList namen = datFileNames(source);
    QList<FileCopy> dateien;
    for (const QString& name : namen) dateien.append({name, name});
    copyFilesThenSwitch(source, target, dateien);
    return namen;
}

int removeFiles(const QString& folder, const QStringList& names)
{
    const QDir ordner(folder);
    int fehlgeschlagen = 0;
    for (const QString& name : names) {
        const QString pfad = ordner.filePath(name);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad)) ++fehlgeschlagen;
    }
    return fehlgeschlagen;
}

QStringList namesMissingFrom(const QStringList& names, const QStringList& keep)
{
    QStringList fehlend;
    for (const QString& name : names)
        if (!keep.contains(name, fileNameCase)) fehlend << name;
    return fehlend;
}
