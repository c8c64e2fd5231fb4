/*
 * Copies a folder's *.dat files into another through copyFilesThenSwitch, deletes named files
 * while counting those that stay, and filters one name list by another using the file system's
 * letter case.
 */
#include "startup/data_copy.h"

#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList datdateienKopieren(const QString& quelle, const QString& ziel)
{
    if (isSameFolder(quelle, ziel))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Ordner %1 kann nicht in sich selbst kopiert werden.")
                                 .arg(QDir::toNativeSeparators(ziel)));
    if (ziel.isEmpty() || !QDir(ziel).exists())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                             QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(ziel)));

    const QStringList namen = datFileNames(quelle);
    QList<FileCopy> dateien;
    // Every file keeps its name in the target: each FileCopy pairs a name with itself.
    for (const QString& name : namen) dateien.append({name, name});
    copyFilesThenSwitch(quelle, ziel, dateien);
    return namen;
}

int dateienLöschen(const QString& ordner, const QStringList& namen)
{
    const QDir verzeichnis(ordner);
    int fehlgeschlagen = 0;
    for (const QString& name : namen) {
        const QString pfad = verzeichnis.filePath(name);
        // A failed remove counts only while the file still exists, so a file that was already gone
        // is taken as deleted.
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad)) ++fehlgeschlagen;
    }
    return fehlgeschlagen;
}

QStringList namenNichtIn(const QStringList& namen, const QStringList& behalten)
{
    QStringList fehlend;
    for (const QString& name : namen)
        if (!behalten.contains(name, fileNameCase)) fehlend << name;
    return fehlend;
}
