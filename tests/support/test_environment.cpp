/*
 * Sets up the disk and shared state a test runs in. TestDataFolder wraps a temporary folder and
 * resolves names relative to it. ordnerinhalt snapshots a whole tree into a map that two snapshots
 * can be compared by. TestBook resets the shared and import state and points the open book at its
 * own folder. installationEinrichten lays out program and user folders and wires them and a fixed
 * day into the fake services. gelesenVonDiesemProzess reads the process's byte counter from
 * Linux's proc file.
 */
#include "test_environment.h"

#include "common/import_state.h"
#include "common/shared_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>

// QTemporaryDir replaces the XXXXXX with unique characters and, by default, removes the folder
// when it is destroyed.
TestDataFolder::TestDataFolder() : m_dir(QDir::tempPath() + QStringLiteral("/zlv-test-XXXXXX")) {}

bool TestDataFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString target = filePath(name);
    // Creating the parent first lets a name such as "sub/a.dat" be written into a folder that does
    // not exist yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    // Returns true only if the file opened and every byte was written; an existing file is cut to
    // zero first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray TestDataFolder::read(const QString& name) const
{
    QFile file(filePath(name));
    // A missing or unreadable file gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestDataFolder::exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

QMap<QString, QByteArray> TestDataFolder::contents() const { return ordnerinhalt(path()); }

QMap<QString, QByteArray> ordnerinhalt(const QString& folder)
{
    QMap<QString, QByteArray> inhalt;
    const QDir wurzel(folder);
    // Hidden and system entries are included, so dot-files also count in a comparison.
    const auto alles = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QDirIterator it(folder, alles, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = wurzel.relativeFilePath(info.filePath());
        if (info.isDir()) {
            // Only a folder with no entries gets its own key, e.g. "a/b/" with empty bytes; a
            // folder with files shows through their paths.
            if (QDir(info.filePath()).isEmpty(alles)) inhalt.insert(name + QLatin1Char('/'), {});
            continue;
        }
        QFile datei(info.filePath());
        // An unreadable file still appears, with a placeholder, so a comparison notices it.
        inhalt.insert(name, datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<unreadable>"));
    }
    return inhalt;
}

TestBook::TestBook()
{
    // Both resets come before the path and book name are set, so the fixture's values are not
    // wiped.
    zustandZurücksetzen();
    importzustandZurücksetzen();
    zustand().datenpfad = ordner.path();
    zustand().buchname = QStringLiteral("Test");
}

QString vorlagenOberordner()
{
    const QString env = qEnvironmentVariable("ZLV_TEMPLATE_DIR");
    // The variable names the template folder itself and its parent is returned, e.g.
    // /x/share/vorlagen gives /x/share; without it, ../share beside the executable is used, made
    // absolute.
    return env.isEmpty() ? QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share")).absolutePath()
                         : QFileInfo(env).absolutePath();
}

void installationEinrichten(FakeServices& fakes, const TestDataFolder& ordner, const QString& benutzerordner)
{
    // Delegates to the path overload with the temporary folder's path.
    installationEinrichten(fakes, ordner.path(), benutzerordner);
}

void installationEinrichten(FakeServices& fakes, const QString& wurzel, const QString& benutzerordner)
{
    const QString programm = QDir(wurzel).filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch"));
    // With no user folder given, <wurzel>/home is used.
    const QString benutzer = benutzerordner.isEmpty() ? QDir(wurzel).filePath(QStringLiteral("home")) : benutzerordner;
    QDir().mkpath(programm);
    QDir().mkpath(benutzer);
    fakes.specialFolders.program = programm;
    fakes.specialFolders.folders[platform::AppData] = benutzer;
    // Common app data points at the parent of the templates, not at the template folder itself.
    fakes.specialFolders.folders[platform::CommonAppData] = vorlagenOberordner();
    fakes.clock.setToday(QDate(2026, 5, 15));
}

qint64 gelesenVonDiesemProzess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    // Returns -1 where the proc file is absent or unreadable.
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : io.readAll().split('\n'))
        if (zeile.startsWith("rchar:")) return zeile.mid(6).trimmed().toLongLong();
    return -1;
}
