#include "common/folder_copy.h"

#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Neither ends in ".dat" nor looks like any data file, so a leftover is never
// copied or restored as data.
const QString zwischenendung = QStringLiteral(".partial");
const QString altendung = QStringLiteral(".previous");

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

// Replaces `nach` by `von` in one step.
bool umbenennen(const QString& von, const QString& nach, QString& grund)
{
    std::error_code fehler;
    std::filesystem::rename(nativerPfad(von), nativerPfad(nach), fehler);
    if (fehler) grund = QString::fromStdString(fehler.message());
    return !fehler;
}

bool vorhanden(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

// Puts the finished copies in place one after the other, remembering what each
// replaced so that a failure can put everything back.
class Umschaltung {
public:
    explicit Umschaltung(const QDir& ziel) : m_ziel(ziel) {}
    Umschaltung(const Umschaltung&) = delete;
    Umschaltung& operator=(const Umschaltung&) = delete;

    ~Umschaltung()
    {
        if (m_fertig) {
            for (const Getauscht& g : m_getauscht)
                if (g.hatteAlt) QFile::remove(pfad(g.name) + altendung);
            return;
        }
        QString grund;
        for (auto g = m_getauscht.crbegin(); g != m_getauscht.crend(); ++g) {
            if (g->hatteAlt) umbenennen(pfad(g->name) + altendung, pfad(g->name), grund);
            else QFile::remove(pfad(g->name));
        }
    }

    void einsetzen(const QString& name)
    {
        const QString ziel = pfad(name);
        QString grund;
        const bool hatteAlt = vorhanden(ziel);
        if (hatteAlt) {
            QFile::remove(ziel + altendung);
            if (!umbenennen(ziel, ziel + altendung, grund)) fehler(ziel, grund);
        }
        if (!umbenennen(ziel + zwischenendung, ziel, grund)) {
            QString egal;
            if (hatteAlt) umbenennen(ziel + altendung, ziel, egal);
            fehler(ziel, grund);
        }
        m_getauscht.append({name, hatteAlt});
    }

    void fertig() { m_fertig = true; }

private:
    struct Getauscht {
        QString name;
        bool hatteAlt;
    };

    QString pfad(const QString& name) const { return m_ziel.filePath(name); }
    [[noreturn]] static void fehler(const QString& pfad, const QString& grund)
    {
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), grund);
    }

    QDir m_ziel;
    QList<Getauscht> m_getauscht;
    bool m_fertig = false;
};

// Temporary copies that have not been put in place are removed on leaving.
class Zwischenkopien {
public:
    explicit Zwischenkopien(const QDir& ziel) : m_ziel(ziel) {}
    Zwischenkopien(const Zwischenkopien&) = delete;
    Zwischenkopien& operator=(const Zwischenkopien&) = delete;
    ~Zwischenkopien()
    {
        for (const QString& name : m_namen) QFile::remove(m_ziel.filePath(name + zwischenendung));
    }

    void kopieren(const QString& quelle, const QString& name)
    {
        const QString zwischen = m_ziel.filePath(name + zwischenendung);
        QFile::remove(zwischen);
        m_namen.append(name);
        QFile datei(quelle);
        if (!datei.copy(zwischen))
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(m_ziel.filePath(name)), datei.errorString());
        // A copy from a write-protected medium must stay writable as data.
        QFile::setPermissions(zwischen,
                              QFile::permissions(zwischen) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    const QStringList& namen() const { return m_namen; }

private:
    QDir m_ziel;
    QStringList m_namen;
};

} // namespace

QString canonicalFolder(const QString& path)
{
    QString roh = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(roh)) roh = QDir::currentPath() + QLatin1Char('/') + roh;
    return auflösen(roh);
}

bool isSameFolder(const QString& a, const QString& b)
{
    return canonicalFolder(a).compare(canonicalFolder(b), fileNameCase) == 0;
}

bool isSameOrInsideFolder(const QString& path, const QString& folder)
{
    const QString pfad = canonicalFolder(path);
    QString ordner = canonicalFolder(folder);
    if (pfad.compare(ordner, fileNameCase) == 0) return true;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return pfad.startsWith(ordner, fileNameCase);
}

QStringList datFileNames(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir ordner(folder);
    // Name filters of QDir ignore letter case unless told otherwise.
    return ordner.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

void copyFilesThenSwitch(const QString& source, const QString& target, const QList<FileCopy>& files)
{
    const QDir quelle(source);
    const QDir ziel(target);
    for (const FileCopy& datei : files) {
        const QString pfad = ziel.filePath(datei.targetName);
        if (vorhanden(pfad) && !QFileInfo(pfad).isFile())
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad),
                                                 QStringLiteral("Unter diesem Namen liegt dort keine Datei."));
    }

    Zwischenkopien zwischen(ziel);
    for (const FileCopy& datei : files) zwischen.kopieren(quelle.filePath(datei.sourceName), datei.targetName);

    Umschaltung umschaltung(ziel);
    for (const QString& name : zwischen.namen()) umschaltung.einsetzen(name);
    umschaltung.fertig();
}
