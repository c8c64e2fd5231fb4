/*
 * Keeps the guard records of a data folder: kopienschutz.txt lists the file names whose snapshot
 * copies must stay, geleert.txt records the files the program left empty with their modification
 * time, and aufbewahrt/ holds one folder per keeping, named by its time. A guard is set by merken,
 * follows a rename through umbenannt and is lifted by freigeben, which a save reaches through
 * buchungsdateiGeschrieben, buchGespeichert and buchdateien. kopieMitBuchungen joins the two lists
 * to decide whether an empty file at start or exit lost bookings. Each list is read whole and
 * written back whole.
 */
#include "safety_net/snapshot_guard.h"

#include "common/book_file_owner.h"
#include "common/booking_file.h"
#include "common/bookkeeping_file.h"
#include "common/file_identity.h"
#include "common/folder_copy.h"
#include "common/item_writer.h"
#include "safety_net/kept_books.h"
#include "common/runtime_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kopienschutz {

namespace {

void schreiben(const QString& datenpfad, const QStringList& namen) { namenslisteSchreiben(listenpfad(datenpfad), namen); }

} // namespace

QStringList buchdateien(const QString& datenpfad, const QString& buchname)
{
    // tips.dat and db.dat are always in the result; for book "abc" the suffixed candidates run
    // from "abc_db.dat" to "abck_e.dat".
    QStringList namen{QStringLiteral("tips.dat"), QStringLiteral("db.dat")};
    QStringList gelistete = gelisteteBücher(datenpfad);
    // The book joins the listed ones so that buchDerDatei can give a file to it even where the
    // book list lacks it.
    if (!gelistete.contains(buchname)) gelistete << buchname;
    for (const char* endung : {"_db.dat", "opt1.dat", "opt.dat", "st.dat", "k_a.dat", "k_e.dat"}) {
        const QString name = buchname + QLatin1String(endung);
        if (buchDerDatei(datenpfad, name, gelistete) == buchname) namen << name;
    }
    return namen;
}

QString listenpfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("kopienschutz.txt")); }

QStringList gemerkt(const QString& datenpfad)
{
    // A handful of names; a list grown beyond reason is no list of ours.
    return namenslisteLesen(listenpfad(datenpfad), 64 * 1024);
}

// A name already guarded writes nothing; otherwise the whole list is rewritten with the name
// appended.
void merken(const QString& datenpfad, const QString& name)
{
    QStringList namen = gemerkt(datenpfad);
    if (namen.contains(name)) return;
    schreiben(datenpfad, namen << name);
}

void umbenannt(const QString& datenpfad, const QString& von, const QString& nach)
{
    // With no list nothing is guarded, so a rename creates no list file.
    if (!QFileInfo::exists(listenpfad(datenpfad))) return;
    QStringList namen = gemerkt(datenpfad);
    if (!namen.contains(von)) return;
    namen.removeAll(von);
    if (!namen.contains(nach)) namen << nach;
    schreiben(datenpfad, namen);
}

void freigeben(const QString& datenpfad, const QStringList& namen)
{
    if (!QFileInfo::exists(listenpfad(datenpfad))) return;
    QStringList bleiben = gemerkt(datenpfad);
    const qsizetype vorher = bleiben.size();
    bleiben.removeIf([&](const QString& name) { return namen.contains(name); });
    // The list is rewritten only when a name went, or when it reads empty; an unreadable list,
    // which gemerkt returns as empty, is thus written back empty.
    if (bleiben.size() != vorher || bleiben.isEmpty()) schreiben(datenpfad, bleiben);
}

void buchGespeichert(const QString& datenpfad, const QString& buchname)
{
    // Every save passes here: whose files are whose is asked only where a guard is on.
    if (!QFileInfo::exists(listenpfad(datenpfad))) return;
    freigeben(datenpfad, buchdateien(datenpfad, buchname));
}

QString buchungsdateiGeschrieben(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString endung = QStringLiteral("_db.dat");
    // Only names ending in "_db.dat", in any case, are booking files: "Haus_DB.dat" gives the book
    // "Haus".
    if (!info.fileName().endsWith(endung, Qt::CaseInsensitive)) return {};
    const QString buchname = info.fileName().chopped(endung.size());
    if (QFileInfo::exists(listenpfad(info.absolutePath()))) {
        // A failure to lift the guard is swallowed, and the book name is still returned.
        try {
            buchGespeichert(info.absolutePath(), buchname);
        } catch (const Laufzeitfehler&) {
            // The booking is saved; the guard stays until the next save lifts it.
        }
    }
    return buchname;
}

namespace {

struct Leereintrag {
    QString name;
    qint64 zeit; // modification time in ms since the epoch
};

// Each line is "<ms> <name>"; the trailing "\r" of the written "\r\n" goes with trimmed(). A line
// with no space after a number, a time that is not a number, an empty name or a name holding '/'
// is skipped. For example "12345 abc_db.dat\r" gives {"abc_db.dat", 12345}; a line with no space
// has lücke -1 and fails lücke > 0. An unreadable or missing record gives no entries.
QList<Leereintrag> leereinträge(const QString& datenpfad)
{
    const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(leerlistenpfad(datenpfad), 64 * 1024);
    if (!inhalt) return {};
    QList<Leereintrag> einträge;
    for (const QByteArray& zeile : inhalt->split('\n')) {
        const qsizetype lücke = zeile.indexOf(' ');
        bool zahl = false;
        const qint64 zeit = zeile.left(lücke).toLongLong(&zahl);
        const QString name = QString::fromUtf8(zeile.mid(lücke + 1).trimmed());
        if (lücke > 0 && zahl && !name.isEmpty() && !name.contains(QLatin1Char('/'))) einträge.append({name, zeit});
    }
    return einträge;
}

void leereinträgeSchreiben(const QString& datenpfad, const QList<Leereintrag>& einträge)
{
    // An empty record removes the file instead of writing an empty one.
    if (einträge.isEmpty()) {
        QFile::remove(leerlistenpfad(datenpfad));
        return;
    }
    QByteArray inhalt;
    for (const Leereintrag& e : einträge) inhalt += QByteArray::number(e.zeit) + ' ' + e.name.toUtf8() + "\r\n";
    verwaltungsdateiSchreiben(leerlistenpfad(datenpfad), inhalt);
}

// The time an empty regular file was last changed; -1 for anything else.
qint64 leerSeit(const QString& pfad)
{
    const QFileInfo info(pfad);
    // A symlink counts as anything else even where its target is an empty file.
    if (info.isSymLink() || !info.isFile() || info.size() != 0) return -1;
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

QString leerlistenpfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("geleert.txt")); }

void leerGeschrieben(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.fileName().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) return;
    const qint64 zeit = leerSeit(pfad);
    if (zeit < 0) return;
    const QString datenpfad = info.absolutePath();
    QList<Leereintrag> einträge = leereinträge(datenpfad);
    // A name appears once: an earlier entry gives way to the current modification time.
    einträge.removeIf([&](const Leereintrag& e) { return e.name == info.fileName(); });
    einträge.append({info.fileName(), zeit});
    try {
        leereinträgeSchreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
    }
}

QStringList vomProgrammGeleert(const QString& datenpfad)
{
    QList<Leereintrag> einträge = leereinträge(datenpfad);
    const qsizetype vorher = einträge.size();
    einträge.removeIf(
        [&](const Leereintrag& e) { return leerSeit(QDir(datenpfad).filePath(e.name)) != e.zeit; });
    // The record is rewritten only when an entry was dropped; a failed write still returns the
    // names that match now.
    if (einträge.size() != vorher) {
        try {
            leereinträgeSchreiben(datenpfad, einträge);
        } catch (const Laufzeitfehler&) {
        }
    }
    QStringList namen;
    for (const Leereintrag& e : einträge) namen << e.name;
    return namen;
}

bool kopieMitBuchungen(const QString& datenpfad, const QString& name)
{
    // Emptied by the program and not guarded: no loss, whatever the copies hold. A guard overrides
    // the emptied record.
    if (vomProgrammGeleert(datenpfad).contains(name) && !gemerkt(datenpfad).contains(name)) return false;
    // True as soon as the start/ or the ende/ copy counts at least one booking.
    for (const char* ordner : {"start", "ende"})
        if (buchungsdatei::anzahl(QDir(datenpfad).filePath(QLatin1String(ordner) + QLatin1Char('/') + name)) > 0)
            return true;
    return false;
}

QString aufbewahrungsordner(const QString& datenpfad)
{
    return QDir(datenpfad).filePath(QStringLiteral("aufbewahrt"));
}

QStringList aufbewahrteOrdner(const QString& datenpfad)
{
    const QDir oben(aufbewahrungsordner(datenpfad));
    QStringList ordner;
    // Sorted by name, which the time stamps of neuerAufbewahrungsordner turn into oldest first;
    // symlinked folders are left out.
    for (const QString& name : oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        ordner << oben.filePath(name);
    return ordner;
}

QString neuerAufbewahrungsordner(const QString& datenpfad, const QDateTime& zeit, const QStringList& vergeben)
{
    const QString stamm = QDir(aufbewahrungsordner(datenpfad)).filePath(zeit.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    QString ordner = stamm;
    // Suffixes _2, _3, … are tried until the path is free: with stem and stem_2 taken, stem_3 is
    // returned. A dangling symlink counts as taken, since exists() is false for it.
    for (int n = 2; QFileInfo::exists(ordner) || QFileInfo(ordner).isSymLink() || vergeben.contains(ordner); ++n)
        ordner = stamm + QLatin1Char('_') + QString::number(n);
    return ordner;
}

QString dateiAufbewahren(const QString& datenpfad, const QString& pfad, const QDateTime& zeit)
{
    const QString ordner = neuerAufbewahrungsordner(datenpfad, zeit);
    // The folder comes first, so the rename has a target; a failed rename leaves this folder
    // empty.
    if (!QDir().mkpath(ordner))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(ordner),
                                             QStringLiteral("Der Ordner kann nicht angelegt werden."));
    // Moved in one step: a kill leaves the file where it was, or kept, never lost. A folder
    // left empty goes at the next start (aufbewahrungAufräumen).
    QFile datei(pfad);
    if (!datei.rename(QDir(ordner).filePath(QFileInfo(pfad).fileName())))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), datei);
    return ordner;
}

bool liegtAufbewahrt(const QString& datenpfad, const QString& kopie)
{
    // Kept where ordnerMitDenBuchungen finds any folder for it.
    return !ordnerMitDenBuchungen(datenpfad, kopie).isEmpty();
}

void aufbewahrungAufräumen(const QString& datenpfad)
{
    // Copies kept in the keeping folder itself by an earlier version stay there.
    unterbrocheneUmschaltungBeenden(aufbewahrungsordner(datenpfad));
    // A keeping a kill cut short never reached its place: it holds nothing that is not elsewhere.
    const QDir oben(aufbewahrungsordner(datenpfad));
    // Only dot-named folders, hidden ones included and symlinks excluded, are removed whole.
    for (const QString& name : oben.entryList({QStringLiteral(".*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        QDir(oben.filePath(name)).removeRecursively();
    for (const QString& ordner : aufbewahrteOrdner(datenpfad)) {
        // Each kept folder is first finished by unterbrocheneUmschaltungBeenden, so that rmdir
        // sees what it leaves.
        unterbrocheneUmschaltungBeenden(ordner);
        QDir().rmdir(ordner); // only when a keeping left it empty
    }
    umbenennungenNachholen(datenpfad);
}

} // namespace kopienschutz
