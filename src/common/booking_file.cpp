#include "common/booking_file.h"

#include "common/bookkeeping_file.h"
#include "common/file_identity.h"
#include "common/folder_copy.h"
#include "common/item_writer.h"
#include "common/parallel_parts.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "safety_net/safety_net.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace buchungsdatei {

QString pfad() { return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QLatin1String("_db.dat"); }

void dateiartPrüfen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isFile() || (!info.exists() && !info.isSymLink())) return;
    throw Laufzeitfehler::zugriffsfehler(pfad, QStringLiteral("Die Buchungsdatei ist keine gewöhnliche Datei."));
}

qint64 anzahl(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() ? info.size() / Buchungssatz::länge : 0;
}

Buchungssatz lesen(const QString& pfad, qint64 nummer)
{
    dateiartPrüfen(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    char bytes[Buchungssatz::länge];
    if (nummer < 1 || !datei.seek((nummer - 1) * Buchungssatz::länge)
        || datei.read(bytes, Buchungssatz::länge) != Buchungssatz::länge)
        throw Laufzeitfehler(Laufzeitfehler::EinlesenHinterDateiende,
                             QStringLiteral("Datensatz %1 fehlt in %2.").arg(nummer).arg(pfad));
    Buchungssatz satz;
    satz.ausBytes(bytes);
    return satz;
}

void schreiben(const QString& pfad, qint64 nummer, const Buchungssatz& satz)
{
    Q_ASSERT(nummer >= 1);
    dateiartPrüfen(pfad);
    // Judged before the open, which creates a missing file.
    sicherheitsnetz::vorDemSchreiben(pfad);
    QFile datei(pfad);
    // Unbuffered, so that nothing left in a buffer reaches the file after a failure.
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const qint64 alteLänge = datei.size();
    char bytes[Buchungssatz::länge];
    satz.inBytes(bytes);
    // What the record held, so that what the program left follows this write without reading the file.
    const std::optional<Dateikennung> vorher = dateikennung(datei.handle());
    char alt[Buchungssatz::länge];
    const bool ersetzt = nummer * Buchungssatz::länge <= alteLänge && datei.seek((nummer - 1) * Buchungssatz::länge)
        && datei.read(alt, Buchungssatz::länge) == Buchungssatz::länge;
    sicherheitsnetz::vorDemUmschalten(pfad, vorher, nummer, ersetzt ? alt : nullptr, bytes);
    if (!datei.seek((nummer - 1) * Buchungssatz::länge)
        || datei.write(bytes, Buchungssatz::länge) != Buchungssatz::länge) {
        const Laufzeitfehler fehler = Laufzeitfehler::zugriffsfehler(pfad, datei);
        // A failed append (a full disk) leaves no torn record behind.
        if (datei.size() > alteLänge) datei.resize(alteLänge);
        throw fehler;
    }
    sicherheitsnetz::geschrieben(pfad, vorher, nummer, ersetzt ? alt : nullptr, bytes);
}

qint64 anhängen(const QString& pfad, const Buchungssatz& satz)
{
    const qint64 nummer = anzahl(pfad) + 1;
    schreiben(pfad, nummer, satz);
    return nummer;
}

QByteArray inhalt(const QString& pfad)
{
    dateiartPrüfen(pfad);
    QFile datei(pfad);
    if (!datei.exists()) return {};
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    return bytes;
}

void ersetzen(const QString& pfad, const QByteArray& bytes)
{
    dateiartPrüfen(pfad);
    // A file made anew (a new book's import) holds the program's new bookings only: lost from outside before a
    // copy holds them, their loss is still told.
    const bool angelegt = !QFileInfo::exists(pfad);
    sicherheitsnetz::vorDemSchreiben(pfad);
    const hinterlassen::Stand neu = hinterlassen::standVonBytes(bytes.constData(), bytes.size());
    sicherheitsnetz::vorDemUmschalten(pfad, neu);
    try {
        dateiErsetzen(pfad, bytes);
    } catch (const Laufzeitfehler&) {
        sicherheitsnetz::vorDemUmschalten(pfad, std::nullopt);
        throw;
    }
    sicherheitsnetz::geschrieben(pfad, neu, angelegt ? bytes : QByteArray());
}

void anlegen(const QString& pfad)
{
    dateiartPrüfen(pfad);
    if (QFileInfo::exists(pfad)) return;
    sicherheitsnetz::vorDemSchreiben(pfad);
    // Its copies stay guarded: they may be the last to hold the bookings of the file gone missing.
    alsNeuAngelegtMerken(pfad);
    sicherheitsnetz::vorDemUmschalten(pfad, hinterlassen::Stand{0, 0});
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    sicherheitsnetz::leerAngelegt(pfad);
}

namespace {

const QString anhangsendung = QStringLiteral("_db.dat");
const QString anhangsjournal = QStringLiteral("_db.anhang.journal");

void flushen(QFile& datei)
{
#ifdef Q_OS_UNIX
    if (::fdatasync(datei.handle()) != 0)
        throw errno == ENOSPC ? Laufzeitfehler::datenträgerVoll(datei.fileName())
                              : Laufzeitfehler::zugriffsfehler(datei.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
#else
    datei.flush();
#endif
}

// What an append's journal holds: which file it writes and its length before and after.
struct Anhang {
    QString datei; // the file's name in the data folder
    qint64 vorher = 0;
    qint64 nachher = 0;
    qint64 gerät = 0; // the file's identity where the system has one, else 0
    qint64 knoten = 0;

    QByteArray text() const
    {
        return QByteArray::number(vorher) + ' ' + QByteArray::number(nachher) + ' ' + QByteArray::number(gerät) + ' '
            + QByteArray::number(knoten) + '\n' + datei.toUtf8() + '\n';
    }
    static std::optional<Anhang> aus(const QByteArray& text)
    {
        const QList<QByteArray> zeilen = text.split('\n');
        const QList<QByteArray> zahlen = zeilen.value(0).split(' ');
        if (zeilen.size() != 3 || !zeilen[2].isEmpty() || zahlen.size() != 4) return std::nullopt;
        Anhang a;
        a.datei = QString::fromUtf8(zeilen[1]);
        bool gut[4] = {};
        a.vorher = zahlen[0].toLongLong(&gut[0]);
        a.nachher = zahlen[1].toLongLong(&gut[1]);
        a.gerät = zahlen[2].toLongLong(&gut[2]);
        a.knoten = zahlen[3].toLongLong(&gut[3]);
        // Whole records before, as every append starts.
        if (!(gut[0] && gut[1] && gut[2] && gut[3]) || a.vorher < 0 || a.nachher <= a.vorher
            || a.vorher % Buchungssatz::länge != 0)
            return std::nullopt;
        return a;
    }
};

// A journal must not outlive its append: it is removed, and it must be gone.
void journalEntfernen(const QString& journal)
{
    QFile::remove(journal);
    const QFileInfo info(journal);
    if (info.exists() || info.isSymLink())
        throw Laufzeitfehler::zugriffsfehler(
            QDir::toNativeSeparators(journal),
            QStringLiteral("Die Hilfsdatei lässt sich nicht entfernen. Bitte entfernen Sie sie von Hand, bevor Sie "
                           "das Haushaltsbuch wieder starten."));
}

// Cuts the file `pfad` of the data folder back to the length before the journal's
// append when that append was torn in this very file.
void zerrissenenAnhangZurücknehmen(const QString& pfad, const QString& datenpfad, const Anhang& anhang)
{
    QString echt = pfad;
    const QFileInfo info(pfad);
    if (info.isSymLink()) {
        // A link's target is cut only where it lies in the data folder.
        echt = info.canonicalFilePath();
        if (echt.isEmpty() || !isSameOrInsideFolder(echt, datenpfad)) return;
    }
#ifdef Q_OS_UNIX
    // Opened so that nothing can make the open wait, and looked at once open.
    const int fd = ::open(QFile::encodeName(echt).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO) return;
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), QString::fromLocal8Bit(std::strerror(errno)));
    }
    const auto zu = qScopeGuard([fd] { ::close(fd); });
    const std::optional<Dateikennung> kennung = dateikennung(fd);
    // Another program's file in its place is not the one the append wrote.
    if (!kennung || kennung->gerät != anhang.gerät || kennung->knoten != anhang.knoten) return;
    if (kennung->größe <= anhang.vorher || kennung->größe >= anhang.nachher) return;
    if (::ftruncate(fd, anhang.vorher) != 0 || ::fsync(fd) != 0)
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), QString::fromLocal8Bit(std::strerror(errno)));
#else
    QFile datei(echt);
    if (!QFileInfo(echt).isFile() || datei.size() <= anhang.vorher || datei.size() >= anhang.nachher) return;
    if (!datei.open(QIODevice::ReadWrite) || !datei.resize(anhang.vorher))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), datei);
#endif
}

} // namespace

QString anhangsjournalPfad(const QString& pfad) { return pfad.chopped(anhangsendung.size()) + anhangsjournal; }

std::optional<Laufzeitfehler> alleAnhängen(const QString& pfad, const std::vector<Buchungssatz>& sätze)
{
    if (sätze.empty()) return std::nullopt;
    dateiartPrüfen(pfad);
    sicherheitsnetz::vorDemSchreiben(pfad);
    const qint64 alt = anzahl(pfad) * Buchungssatz::länge;
    QByteArray bytes;
    sätzeAnfügen(bytes, sätze);
    const bool vorhanden = QFileInfo::exists(pfad);
    QFile datei(pfad);
    // Unbuffered, so every write reports its own failure.
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const std::optional<Dateikennung> kennung = dateikennung(datei.handle());
    const qint64 gerät = kennung ? kennung->gerät : 0, knoten = kennung ? kennung->knoten : 0;
    const std::optional<hinterlassen::Stand> nachher = hinterlassen::nachAnhang(pfad, kennung, alt / Buchungssatz::länge + 1, bytes);
    const QString journal = anhangsjournalPfad(pfad);
    // The journal first, its name on disk: from here a crash at any moment is taken back at the next start.
    try {
        verwaltungsdateiSchreiben(journal, Anhang{QFileInfo(pfad).fileName(), alt, alt + bytes.size(), gerät, knoten}.text());
        ordnernamenFestschreiben(QFileInfo(journal).absolutePath());
    } catch (const Laufzeitfehler& f) {
        datei.close();
        if (!vorhanden) datei.remove();
        if (f.datenträgerVoll()) throw Laufzeitfehler::datenträgerVoll(pfad); // the user knows the book's file
        throw;
    }
    if (nachher) sicherheitsnetz::vorDemUmschalten(pfad, *nachher);
    try {
        if (!datei.resize(alt) || !datei.seek(alt) || !ganzSchreiben(datei, bytes))
            throw Laufzeitfehler::zugriffsfehler(pfad, datei);
        flushen(datei);
    } catch (const Laufzeitfehler&) {
        datei.resize(alt);
        datei.close();
        if (!vorhanden) datei.remove();
        journalEntfernen(journal);
        if (nachher) sicherheitsnetz::vorDemUmschalten(pfad, std::nullopt);
        throw;
    }
    datei.close();
    sicherheitsnetz::geschrieben(pfad, nachher, bytes);
    try {
        journalEntfernen(journal);
    } catch (const Laufzeitfehler& f) {
        return f;
    }
    return std::nullopt;
}

void abgebrocheneAnhängeZurücknehmen(const QString& datenpfad)
{
    const QDir ordner(datenpfad);
    for (const QString& name : ordner.entryList({QLatin1Char('*') + anhangsjournal}, QDir::Files | QDir::System)) {
        const QString journal = ordner.filePath(name);
        // Only a regular file is ours; a journal of an earlier version holds no more
        // than the length before and is passed over: it cannot tell a torn append.
        const std::optional<QByteArray> text = verwaltungsdateiLesen(journal, 64 * 1024);
        if (!text) continue;
        const QString dateiname = name.chopped(anhangsjournal.size()) + anhangsendung;
        if (const auto anhang = Anhang::aus(*text); anhang && anhang->datei == dateiname)
            zerrissenenAnhangZurücknehmen(ordner.filePath(dateiname), datenpfad, *anhang);
        QFile::remove(journal);
    }
}

qint64 sätzeÄndern(char* daten, qint64 anzahl, const std::function<bool(Satzansicht)>& passt,
                   const std::function<void(Buchungssatz&)>& ändern,
                   const std::function<void(qint64 index, const char* alt, const char* neu)>& geändert)
{
    qint64 anzahlGeändert = 0;
    char alt[Buchungssatz::länge];
    for (qint64 i = 0; i < anzahl; ++i) {
        char* d = daten + i * Buchungssatz::länge;
        if (passt && !passt(Satzansicht(d))) continue;
        Buchungssatz satz;
        satz.ausBytes(d);
        ändern(satz);
        if (geändert) std::memcpy(alt, d, Buchungssatz::länge);
        satz.inBytes(d);
        if (geändert) geändert(i, alt, d);
        ++anzahlGeändert;
    }
    return anzahlGeändert;
}

void sätzeAnfügen(QByteArray& bytes, const std::vector<Buchungssatz>& sätze)
{
    bytes.truncate(bytes.size() - bytes.size() % Buchungssatz::länge);
    const qsizetype alt = bytes.size();
    bytes.resize(alt + qsizetype(sätze.size()) * Buchungssatz::länge);
    for (size_t i = 0; i < sätze.size(); ++i) sätze[i].inBytes(bytes.data() + alt + qsizetype(i) * Buchungssatz::länge);
}

void alleUmschreiben(const QString& pfad, const std::function<void(Buchungssatz&)>& ändern)
{
    QByteArray bytes = inhalt(pfad);
    bytes.truncate(bytes.size() - bytes.size() % Buchungssatz::länge);
    if (sätzeÄndern(bytes.data(), bytes.size() / Buchungssatz::länge, {}, ändern) > 0) ersetzen(pfad, bytes);
}

void rückwärtsDurchlaufen(const QString& pfad, qint64 höchstens,
                          const std::function<bool(qint64, Satzansicht)>& besuch)
{
    QFile datei(pfad);
    if (!datei.exists()) return;
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const qint64 n = datei.size() / Buchungssatz::länge;
    const qint64 erster = std::max<qint64>(1, n - höchstens + 1);
    if (n < 1) return;
    const qint64 bytes = (n - erster + 1) * Buchungssatz::länge;
    std::vector<char> block(static_cast<size_t>(bytes));
    if (!datei.seek((erster - 1) * Buchungssatz::länge) || datei.read(block.data(), bytes) != bytes)
        throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    for (qint64 nummer = n; nummer >= erster; --nummer)
        if (!besuch(nummer, Satzansicht(block.data() + (nummer - erster) * Buchungssatz::länge))) return;
}

qint64 durchlaufen(const QString& pfad, const std::function<bool(qint64, Satzansicht)>& besuch)
{
    return durchlaufenSchnell(pfad, besuch);
}

namespace {
constexpr qint64 blockbytes = Blockleser::sätzeJeBlock * Buchungssatz::länge;
thread_local std::unique_ptr<char[]> freierBlock; // a scan within a scan gets its own
} // namespace

void inTeilenLesen(const QString& pfad, qint64 ganze, int teile,
                   const std::function<bool(int teil, qint64 von, qint64 bis, char* block)>& lesen)
{
    const auto puffer = std::make_unique_for_overwrite<char[]>(size_t(teile * blockbytes));
    teileNebeneinander(teile, [&](int teil) {
        const auto [von, bis] = teilbereich(ganze, teile, teil);
        lesen(teil, von, bis, puffer.get() + teil * blockbytes);
    });
    for (qint64 von = ganze, jetzt; (jetzt = anzahl(pfad)) > von; von = jetzt)
        if (!lesen(teile - 1, von, jetzt, puffer.get())) return;
}

Blockleser::~Blockleser()
{
    if (m_puffer && !freierBlock) freierBlock = std::move(m_puffer);
}

Blockleser::Blockleser(const QString& pfad) : m_datei(pfad)
{
    dateiartPrüfen(pfad);
    if (!m_datei.exists()) return;
    // Unbuffered: a torn tail overwritten by an append during the scan must be read anew.
    if (!m_datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw Laufzeitfehler::zugriffsfehler(pfad, m_datei);
    m_vorhanden = true;
}

qint64 Blockleser::nächsterBlock()
{
    if (!m_datei.isOpen()) return 0;
    if (!m_puffer) m_puffer = freierBlock ? std::move(freierBlock) : std::make_unique_for_overwrite<char[]>(blockbytes);
    return nächsterBlockIn(m_puffer.get());
}

qint64 Blockleser::nächsterBlockIn(char* ziel)
{
    if (!m_datei.isOpen()) return 0;
    // One call a block: where the read stops is where the file ends now, so records
    // appended meanwhile are read too.
    const qint64 bytes = m_datei.read(ziel, blockbytes);
    if (bytes < 0) throw Laufzeitfehler::zugriffsfehler(m_datei.fileName(), m_datei);
    const qint64 n = bytes / Buchungssatz::länge;
    // Read to the end, the file is let go: a rewrite replaces it next, and the
    // replaced file's blocks are freed with its last handle.
    if (n == 0) {
        m_datei.close();
        return 0;
    }
    m_gelesen += n;
    // A torn tail is read anew from its start, as an append may overwrite it meanwhile.
    if (bytes % Buchungssatz::länge != 0 && !m_datei.seek(m_gelesen * Buchungssatz::länge))
        throw Laufzeitfehler::zugriffsfehler(m_datei.fileName(), m_datei);
    return n;
}

} // namespace buchungsdatei
