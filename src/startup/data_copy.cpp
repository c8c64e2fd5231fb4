#include "startup/data_copy.h"

#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity namensvergleich = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity namensvergleich = Qt::CaseSensitive;
#endif

// Ends neither in ".dat" nor like any data file, so a leftover is never copied
// or restored as data.
const QString zwischenendung = QStringLiteral(".partial");

QString auflösen(QString roh)
{
    const QFileInfo info(roh);
    if (info.exists()) {
        const QString kanonisch = info.canonicalFilePath();
        if (!kanonisch.isEmpty()) return kanonisch;
    }
    while (roh.size() > 1 && roh.endsWith(QLatin1Char('/')) && !roh.endsWith(QLatin1String(":/"))) roh.chop(1);
    const qsizetype schnitt = roh.lastIndexOf(QLatin1Char('/'));
    if (schnitt < 0) return QDir::cleanPath(roh);
    QString eltern = roh.left(schnitt);
    const QString letzter = roh.mid(schnitt + 1);
    if (eltern.isEmpty() || eltern.endsWith(QLatin1Char(':'))) eltern += QLatin1Char('/');
    if (eltern == roh) return QDir::cleanPath(roh);
    const QString basis = auflösen(eltern);
    if (letzter.isEmpty() || letzter == QLatin1String(".")) return basis;
    return QDir::cleanPath(basis + QLatin1Char('/') + letzter); // ".." of a missing part: by text
}

std::filesystem::path nativerPfad(const QString& pfad)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(pfad).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
#endif
}

// Puts a finished copy in place in one step, replacing the old file.
bool ersetzen(const QString& von, const QString& nach, QString& grund)
{
    std::error_code fehler;
    std::filesystem::rename(nativerPfad(von), nativerPfad(nach), fehler);
    if (fehler) grund = QString::fromStdString(fehler.message());
    return !fehler;
}

void zwischenkopienEntfernen(const QDir& ziel, const QStringList& namen)
{
    for (const QString& name : namen) QFile::remove(ziel.filePath(name + zwischenendung));
}

} // namespace

QString canonicalFolder(const QString& path)
{
    QString roh = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(roh)) roh = QDir::currentPath() + QLatin1Char('/') + roh;
    return auflösen(roh);
}

bool isSameFolder(const QString& a, const QString& b)
{
    return canonicalFolder(a).compare(canonicalFolder(b), namensvergleich) == 0;
}

bool isSameOrInsideFolder(const QString& path, const QString& folder)
{
    const QString pfad = canonicalFolder(path);
    QString ordner = canonicalFolder(folder);
    if (pfad.compare(ordner, namensvergleich) == 0) return true;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return pfad.startsWith(ordner, namensvergleich);
}

QStringList datFileNames(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir ordner(folder);
    return ordner.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

QStringList copyDatFiles(const QString& source, const QString& target)
{
    if (isSameFolder(source, target))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Ordner %1 kann nicht in sich selbst kopiert werden.")
                                 .arg(QDir::toNativeSeparators(target)));
    const QDir quelle(source);
    const QDir ziel(target);
    if (target.isEmpty() || !ziel.exists())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                             QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(target)));

    const QStringList namen = datFileNames(source);
    QStringList kopiert;
    for (const QString& name : namen) {
        const QString zwischen = ziel.filePath(name + zwischenendung);
        QFile::remove(zwischen);
        QFile datei(quelle.filePath(name));
        if (!datei.copy(zwischen)) {
            const QString grund = datei.errorString();
            QFile::remove(zwischen);
            zwischenkopienEntfernen(ziel, kopiert);
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(ziel.filePath(name)), grund);
        }
        kopiert << name;
    }
    for (qsizetype i = 0; i < kopiert.size(); ++i) {
        QString grund;
        if (!ersetzen(ziel.filePath(kopiert[i] + zwischenendung), ziel.filePath(kopiert[i]), grund)) {
            zwischenkopienEntfernen(ziel, kopiert.mid(i));
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(ziel.filePath(kopiert[i])), grund);
        }
    }
    return kopiert;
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
        if (!keep.contains(name, namensvergleich)) fehlend << name;
    return fehlend;
}
