#include "common/folder_copy.h"

#include "common/bookkeeping_file.h"
#include "common/booking_file.h"
#include "common/file_release.h"
#include "common/item_writer.h"
#include "common/parallel_parts.h"
#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Neither ends in ".dat" nor looks like any data file, so a leftover is never
// copied or restored as data.
const QString zwischenendung = QStringLiteral(".partial");
const QString altendung = QStringLiteral(".previous");

// Written once every copy is complete and removed when the switch is done: a start
// that finds it finishes the switch in the direction its first line names, so no
// crash leaves the target part old and part new.
const QString journalname = QStringLiteral("umschaltung.journal");
const QByteArray vorwärts = "vorwaerts";
const QByteArray rückwärts = "rueckwaerts";
// A journal line "U <von>/<nach>": a file renamed in the switch ('/' is in no file name).
const QByteArray umbenennungszeile = "U ";

// A whole-file replace writes an unnamed file and names it "<file>.XXXXXX" just before
// the rename over the file; a kill between the two leaves that name behind.
bool istErsetzungsrest(const QString& name)
{
    constexpr int zufall = 6;
    if (name.size() <= zufall + 1 || name[name.size() - zufall - 1] != QLatin1Char('.')) return false;
    for (QChar c : QStringView(name).right(zufall))
        if (c.unicode() > 0x7F || !c.isLetterOrNumber()) return false;
    const QStringView ziel = QStringView(name).chopped(zufall + 1);
    return ziel.endsWith(u".dat", Qt::CaseInsensitive) || ziel.endsWith(u".txt", Qt::CaseInsensitive)
        || ziel.endsWith(u".journal", Qt::CaseInsensitive);
}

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

// Two names of one file (letter case on a file system that ignores it).
bool einDateiname(const QString& a, const QString& b)
{
    std::error_code fehler;
    return std::filesystem::equivalent(nativerPfad(a), nativerPfad(b), fehler) && !fehler;
}

// Puts the finished copies in place one after the other, remembering what each
// replaced so that a failure can put everything back. The journal makes both
// directions survive a crash; its name reaches the disk before the first rename.
class Umschaltung {
public:
    struct Eintrag {
        QString name;
        bool hatteAlt;
    };

    Umschaltung(const QDir& ziel, const QStringList& namen, const QList<Umbenennung>& umbenennungen = {},
                const Umbenenner& umbenenner = {})
        : m_ziel(ziel), m_umbenennungen(umbenennungen), m_umbenenner(umbenenner)
    {
        for (const QString& name : namen) m_namen.append({name, vorhanden(pfad(name))});
        // One file needs none: the start puts back a previous version whose file is gone.
        m_mitJournal = m_namen.size() + m_umbenennungen.size() > 1;
        if (m_mitJournal) journalSchreiben(vorwärts);
    }
    Umschaltung(const Umschaltung&) = delete;
    Umschaltung& operator=(const Umschaltung&) = delete;

    ~Umschaltung()
    {
        if (!m_fertig) {
            try {
                if (m_mitJournal) journalSchreiben(rückwärts);
            } catch (const Laufzeitfehler&) {
                // A crash now completes the switch instead: every copy is whole.
            }
            QString grund;
            for (auto g = m_getauscht.crbegin(); g != m_getauscht.crend(); ++g) {
                if (g->hatteAlt) umbenennen(pfad(g->name) + altendung, pfad(g->name), grund);
                else QFile::remove(pfad(g->name));
            }
            for (auto u = m_umbenannt.crbegin(); u != m_umbenannt.crend(); ++u)
                if (!dateiUmbenennen(pfad(u->nach), pfad(u->von), grund)) m_halbZurück = true;
        }
        for (const Eintrag& g : m_namen) dateiEntfernenImHintergrund(pfad(g.name) + altendung);
        // A file left under its new name: the next start takes it back.
        if (m_mitJournal && !m_halbZurück) QFile::remove(pfad(journalname));
    }

    void einsetzen(const Eintrag& eintrag)
    {
        const QString ziel = pfad(eintrag.name);
        QString grund;
        if (eintrag.hatteAlt) {
            QFile::remove(ziel + altendung);
            if (!umbenennen(ziel, ziel + altendung, grund)) fehler(ziel, grund);
        }
        if (!umbenennen(ziel + zwischenendung, ziel, grund)) {
            QString egal;
            if (eintrag.hatteAlt) umbenennen(ziel + altendung, ziel, egal);
            fehler(ziel, grund);
        }
        m_getauscht.append(eintrag);
    }
    void allesEinsetzen()
    {
        for (const Umbenennung& u : m_umbenennungen) {
            const QString von = pfad(u.von), nach = pfad(u.nach);
            QString grund = QStringLiteral("Unter dem neuen Namen liegt schon eine Datei.");
            if ((vorhanden(nach) && !einDateiname(von, nach)) || !dateiUmbenennen(von, nach, grund))
                fehler(von, grund);
            m_umbenannt.append(u);
        }
        for (const Eintrag& eintrag : m_namen) einsetzen(eintrag);
        m_fertig = true;
    }

private:
    void journalSchreiben(const QByteArray& richtung) const
    {
        QByteArray inhalt = richtung + "\n";
        for (const Eintrag& e : m_namen) inhalt += (e.hatteAlt ? "1 " : "0 ") + e.name.toUtf8() + '\n';
        for (const Umbenennung& u : m_umbenennungen)
            inhalt += umbenennungszeile + u.von.toUtf8() + '/' + u.nach.toUtf8() + '\n';
        verwaltungsdateiSchreiben(pfad(journalname), inhalt);
        ordnernamenFestschreiben(m_ziel.absolutePath());
    }
    QString pfad(const QString& name) const { return m_ziel.filePath(name); }
    bool dateiUmbenennen(const QString& von, const QString& nach, QString& grund) const
    {
        return m_umbenenner ? m_umbenenner(von, nach) : umbenennen(von, nach, grund);
    }
    [[noreturn]] static void fehler(const QString& pfad, const QString& grund)
    {
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), grund);
    }

    QDir m_ziel;
    QList<Eintrag> m_namen;
    QList<Eintrag> m_getauscht;
    QList<Umbenennung> m_umbenennungen;
    QList<Umbenennung> m_umbenannt;
    Umbenenner m_umbenenner;
    bool m_mitJournal = false;
    bool m_fertig = false;
    bool m_halbZurück = false;
};

const QString keineDatei = QStringLiteral("Unter diesem Namen liegt dort keine Datei.");

// Why a copy failed; empty on success.
struct Kopierfehler {
    QString grund;
    bool datenträgerVoll = false;
};

#ifdef Q_OS_UNIX
Kopierfehler systemfehler() { return {QString::fromLocal8Bit(std::strerror(errno)), errno == ENOSPC}; }

// Copies the regular file `quelle` itself: a link is not followed, and a pipe or
// device is refused without being read (opening one could block for ever).
Kopierfehler regulärKopieren(const QString& quelle, const QString& ziel)
{
    const int ein = ::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (ein < 0) return errno == ELOOP ? Kopierfehler{keineDatei} : systemfehler();
    const auto einZu = qScopeGuard([ein] { ::close(ein); });
    struct stat info {};
    if (::fstat(ein, &info) != 0) return systemfehler();
    if (!S_ISREG(info.st_mode)) return {keineDatei};
    // A new file only: a leftover under the temporary name may share its bytes with a
    // snapshot copy through a hard link, and must never be written into.
    const int aus = ::open(QFile::encodeName(ziel).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                           info.st_mode & 0777);
    if (aus < 0) return systemfehler();
    const auto ausZu = qScopeGuard([aus] { ::close(aus); });
    std::vector<char> puffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(ein, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemfehler();
        if (n == 0) break;
        for (ssize_t geschrieben = 0; geschrieben < n;) {
            const ssize_t m = ::write(aus, puffer.data() + geschrieben, size_t(n - geschrieben));
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) return systemfehler();
            geschrieben += m;
        }
    }
    // On disk before it is renamed into place: a power cut must not leave the new
    // name on a file whose bytes never arrived.
    if (::fsync(aus) != 0) return systemfehler();
    return {};
}

#else
Kopierfehler regulärKopieren(const QString& quelle, const QString& ziel)
{
    if (QFileInfo(quelle).isSymLink() || !QFileInfo(quelle).isFile()) return {keineDatei};
    QFile datei(quelle);
    if (datei.copy(ziel)) return {};
    return {datei.errorString(), datei.error() == QFileDevice::ResourceError};
}

#endif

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

    void kopieren(const QString& quelle, const QString& name, const QString& gleicheKopie,
                  const SameContent& gleich = {})
    {
        const QString zwischen = m_ziel.filePath(name + zwischenendung);
        QFile::remove(zwischen);
        m_namen.append(name);
        if (!gleicheKopie.isEmpty() && (gleich ? gleich(quelle, gleicheKopie) : sameFileContent(quelle, gleicheKopie))) {
            std::error_code fehler;
            std::filesystem::create_hard_link(nativerPfad(gleicheKopie), nativerPfad(zwischen), fehler);
            if (!fehler) return;
        }
        const Kopierfehler fehler = regulärKopieren(quelle, zwischen);
        const QString anzeige = QDir::toNativeSeparators(m_ziel.filePath(name));
        if (fehler.datenträgerVoll) throw Laufzeitfehler::datenträgerVoll(anzeige);
        if (!fehler.grund.isEmpty()) throw Laufzeitfehler::zugriffsfehler(anzeige, fehler.grund);
        // A copy from a write-protected medium must stay writable as data.
        QFile::setPermissions(zwischen,
                              QFile::permissions(zwischen) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Writes the parts `teile` hands out (until an empty one) as the new content, flushed to the disk.
    void schreiben(const QString& name, const std::function<QByteArrayView()>& teile)
    {
        const QString zwischen = m_ziel.filePath(name + zwischenendung);
        QFile::remove(zwischen);
        m_namen.append(name);
        const QString anzeige = QDir::toNativeSeparators(m_ziel.filePath(name));
        QFile datei(zwischen);
        // A new file only (see regulärKopieren); unbuffered, so every write reports its own failure.
        if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            throw Laufzeitfehler::zugriffsfehler(anzeige, datei);
        for (QByteArrayView teil; !(teil = teile()).isEmpty();)
            if (!ganzSchreiben(datei, teil)) throw Laufzeitfehler::zugriffsfehler(anzeige, datei);
#ifdef Q_OS_UNIX
        if (::fsync(datei.handle()) != 0) {
            const Kopierfehler fehler = systemfehler();
            if (fehler.datenträgerVoll) throw Laufzeitfehler::datenträgerVoll(anzeige);
            throw Laufzeitfehler::zugriffsfehler(anzeige, fehler.grund);
        }
#endif
    }

    const QStringList& namen() const { return m_namen; }

private:
    QDir m_ziel;
    QStringList m_namen;
};

// Puts every finished temporary file in place in one switch, with the renames, the
// folder's names on disk before and after.
void alleEinsetzen(const QDir& ziel, const Zwischenkopien& zwischen, const QList<Umbenennung>& umbenennungen = {},
                   const Umbenenner& umbenenner = {}, const std::function<void()>& nachDemUmschalten = {})
{
    ordnernamenFestschreiben(ziel.absolutePath());
    {
        Umschaltung umschaltung(ziel, zwischen.namen(), umbenennungen, umbenenner);
        umschaltung.allesEinsetzen();
        if (nachDemUmschalten) {
            ordnernamenFestschreiben(ziel.absolutePath());
            nachDemUmschalten();
        }
    }
    ordnernamenFestschreiben(ziel.absolutePath());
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

namespace {

// True when bytes `von` to `bis` of the two files are equal, read through the two
// buffers of `block` bytes; gives up when another part has found a difference.
bool bereichGleich(const QString& a, const QString& b, qint64 von, qint64 bis, char* pufferA, char* pufferB,
                   qint64 block, const std::atomic<bool>& verschieden)
{
    QFile dateiA(a), dateiB(b);
    if (!dateiA.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !dateiB.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !dateiA.seek(von) || !dateiB.seek(von))
        return false;
    for (qint64 stelle = von; stelle < bis; stelle += block) {
        if (verschieden) return false;
        const qint64 n = std::min(block, bis - stelle);
        if (dateiA.read(pufferA, n) != n || dateiB.read(pufferB, n) != n) return false;
        if (std::memcmp(pufferA, pufferB, size_t(n)) != 0) return false;
    }
    return true;
}

} // namespace

bool sameFileContent(const QString& a, const QString& b)
{
    // A link or a second name of the same file is no copy: a write into the one reaches the other.
    namespace fs = std::filesystem;
    const fs::path pfadA = nativerPfad(a), pfadB = nativerPfad(b);
    std::error_code fehler;
    if (!fs::is_regular_file(fs::symlink_status(pfadA, fehler)) || !fs::is_regular_file(fs::symlink_status(pfadB, fehler))
        || fs::equivalent(pfadA, pfadB, fehler) || fehler)
        return false;
    const qint64 größe = QFileInfo(a).size();
    if (QFileInfo(b).size() != größe) return false;
    // A large file (a booking file of many years) in parts side by side.
    const int teile = leseteile(größe);
    // Buffers no larger than a part and left uninitialised (most data files are small).
    const qint64 block = std::clamp<qint64>(größe / teile, 1, qint64(1) << 20);
    const auto puffer = std::make_unique_for_overwrite<char[]>(size_t(2 * teile * block));
    std::atomic<bool> verschieden = false;
    const auto teilVergleichen = [&](int teil) {
        const auto [von, bis] = teilbereich(größe, teile, teil);
        char* eigene = puffer.get() + 2 * teil * block;
        if (!bereichGleich(a, b, von, bis, eigene, eigene + block, block, verschieden)) verschieden = true;
    };
    teileNebeneinander(teile, teilVergleichen);
    // A file that grew or shrank meanwhile holds other bytes than were compared.
    return !verschieden && QFileInfo(a).size() == größe && QFileInfo(b).size() == größe;
}

QStringList zwischennamen(const QString& name)
{
    return {name + zwischenendung, name + altendung, name + QStringLiteral(".XXXXXX")};
}

QStringList datFileNames(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir ordner(folder);
    // Name filters of QDir ignore letter case unless told otherwise.
    return ordner.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

void copyFilesThenSwitch(const QString& source, const QString& target, const QList<FileCopy>& files,
                         const QString& sameContentFolder, const SameContent& sameContent)
{
    const QDir quelle(source);
    const QDir ziel(target);
    for (const FileCopy& datei : files) {
        const QString pfad = ziel.filePath(datei.targetName);
        if (vorhanden(pfad) && !QFileInfo(pfad).isFile())
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), keineDatei);
    }

    Zwischenkopien zwischen(ziel);
    for (const FileCopy& datei : files)
        zwischen.kopieren(quelle.filePath(datei.sourceName), datei.targetName,
                          sameContentFolder.isEmpty() ? QString() : QDir(sameContentFolder).filePath(datei.targetName),
                          sameContent);

    alleEinsetzen(ziel, zwischen);
}

void inhalteGemeinsamEinsetzen(const QString& folder, const QList<NeuerInhalt>& dateien,
                               const std::function<void()>& vorDemUmschalten,
                               const std::function<void()>& nachDemUmschalten)
{
    const QDir ziel(folder);
    Zwischenkopien zwischen(ziel);
    for (const NeuerInhalt& datei : dateien) zwischen.schreiben(datei.name, datei.teile);
    if (vorDemUmschalten) vorDemUmschalten();
    alleEinsetzen(ziel, zwischen, {}, {}, nachDemUmschalten);
}

void umbenennenUndEinsetzen(const QString& folder, const QList<Umbenennung>& umbenennungen,
                            const QList<NeuerInhalt>& dateien, const Umbenenner& umbenenner)
{
    const QDir ziel(folder);
    Zwischenkopien zwischen(ziel);
    for (const NeuerInhalt& datei : dateien) zwischen.schreiben(datei.name, datei.teile);
    alleEinsetzen(ziel, zwischen, umbenennungen, umbenenner);
}

namespace {

// A rename of the switch `umbenennung` ("<von>/<nach>") done, or undone, when it was not yet.
void umbenennungBeenden(const QDir& ordner, const QString& umbenennung, bool zurück)
{
    const QStringList namen = umbenennung.split(QLatin1Char('/'));
    if (namen.size() != 2 || namen.contains(QString()) || namen.contains(QStringLiteral("..")) || namen.contains(QStringLiteral("."))) return;
    const QString von = ordner.filePath(namen[zurück ? 1 : 0]), nach = ordner.filePath(namen[zurück ? 0 : 1]);
    QString grund;
    if (vorhanden(von) && (!vorhanden(nach) || einDateiname(von, nach))) umbenennen(von, nach, grund);
}

} // namespace

void unterbrocheneUmschaltungBeenden(const QString& folder)
{
    const QDir ordner(folder);
    const QString journal = ordner.filePath(journalname);
    if (const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(journal, 1 << 20)) {
        const QList<QByteArray> zeilen = inhalt->split('\n');
        const bool zurück = zeilen.value(0) == rückwärts;
        for (const QByteArray& zeile : zeilen.mid(1)) {
            if (zeile.startsWith(umbenennungszeile)) {
                umbenennungBeenden(ordner, QString::fromUtf8(zeile.mid(umbenennungszeile.size())), zurück);
                continue;
            }
            const QString name = QString::fromUtf8(zeile.mid(2));
            // Our own file, but only plain names in this folder are ever acted on.
            if (zeile.size() < 3 || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                || name == QLatin1String("..") || name == QLatin1String("."))
                continue;
            const bool hatteAlt = zeile.startsWith('1');
            const QString pfad = ordner.filePath(name);
            QString grund;
            if (zurück) {
                QFile::remove(pfad + zwischenendung);
                if (!hatteAlt) QFile::remove(pfad);
                else if (vorhanden(pfad + altendung)) umbenennen(pfad + altendung, pfad, grund);
            } else {
                if (vorhanden(pfad + zwischenendung)) umbenennen(pfad + zwischenendung, pfad, grund);
                QFile::remove(pfad + altendung);
            }
        }
        QFile::remove(journal);
    }
    // Leftovers of a copy that never reached its switch, or of a program without
    // the journal: a previous version whose file is gone is put back. Leftovers of
    // an interrupted whole-file replace go: the file itself is still the old one.
    QStringList reste = ordner.entryList({QLatin1Char('*') + zwischenendung, QLatin1Char('*') + altendung},
                                         QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : ordner.entryList({QStringLiteral("*.??????")}, QDir::Files | QDir::Hidden | QDir::System))
        if (istErsetzungsrest(name)) reste << name;
    for (const QString& rest : reste) {
        const QString pfad = ordner.filePath(rest);
        if (QFileInfo(pfad).isSymLink() || QFileInfo(pfad).isFile()) {
            if (rest.endsWith(altendung)) {
                const QString original = pfad.chopped(altendung.size());
                QString grund;
                if (!vorhanden(original) && umbenennen(pfad, original, grund)) continue;
            }
            QFile::remove(pfad);
        }
    }
}

void datenordnerAufräumen(const QString& datenpfad)
{
    if (datenpfad.isEmpty()) return;
    for (const QString& ordner : {QString(), QStringLiteral("/start"), QStringLiteral("/ende")})
        unterbrocheneUmschaltungBeenden(datenpfad + ordner);
    kopienschutz::aufbewahrungAufräumen(datenpfad);
    buchungsdatei::abgebrocheneAnhängeZurücknehmen(datenpfad);
}
