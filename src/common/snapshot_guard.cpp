/*
 * Keeps the data folder's list of guarded file names, kopienschutz.txt, as UTF-8 text with one
 * name per line. merken adds a name, and freigeben and buchGespeichert take names off; once no
 * name is left the file is deleted. kopieErneuern then decides per file whether a snapshot may
 * replace its copy.
 */
#include "common/snapshot_guard.h"

#include "common/item_writer.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kopienschutz {

namespace {

// An empty list removes the file instead of writing one; otherwise each name ends with CR LF.
void schreiben(const QString& datenpfad, const QStringList& namen)
{
    const QString pfad = listenpfad(datenpfad);
    if (namen.isEmpty()) {
        QFile::remove(pfad);
        return;
    }
    dateiErsetzen(pfad, (namen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

// tips.dat plus six names built on the book's name; for "Haus": Haus_db.dat, Hausopt1.dat,
// Hausopt.dat, Hausst.dat, Hausk_a.dat and Hausk_e.dat.
QStringList buchdateien(const QString& buchname)
{
    QStringList namen{QStringLiteral("tips.dat")};
    for (const char* endung : {"_db.dat", "opt1.dat", "opt.dat", "st.dat", "k_a.dat", "k_e.dat"})
        namen << buchname + QLatin1String(endung);
    return namen;
}

QString listenpfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("kopienschutz.txt")); }

QStringList gemerkt(const QString& datenpfad)
{
    QFile datei(listenpfad(datenpfad));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QStringList namen;
    // A handful of names; a list grown beyond reason is no list of ours.
    for (const QByteArray& zeile : datei.read(64 * 1024).split('\n')) {
        // Trimming drops the CR of CR LF lines and surrounding blanks; empty lines and repeats are
        // skipped.
        const QString name = QString::fromUtf8(zeile.trimmed());
        if (!name.isEmpty() && !namen.contains(name)) namen << name;
    }
    return namen;
}

void merken(const QString& datenpfad, const QString& name)
{
    QStringList namen = gemerkt(datenpfad);
    if (namen.contains(name)) return;
    schreiben(datenpfad, namen << name);
}

void freigeben(const QString& datenpfad, const QStringList& namen)
{
    if (!QFileInfo::exists(listenpfad(datenpfad))) return;
    QStringList bleiben = gemerkt(datenpfad);
    const qsizetype vorher = bleiben.size();
    bleiben.removeIf([&](const QString& name) { return namen.contains(name); });
    // Writes only when a name was dropped or none is left, so a list file holding no names is
    // removed as well.
    if (bleiben.size() != vorher || bleiben.isEmpty()) schreiben(datenpfad, bleiben);
}

void buchGespeichert(const QString& datenpfad, const QString& buchname)
{
    freigeben(datenpfad, buchdateien(buchname));
}

QStringList buchungsdateiGeschrieben(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString endung = QStringLiteral("_db.dat");
    // The ending is matched in any case, e.g. "Haus_DB.dat" gives the book "Haus"; other files
    // give an empty list. The lift is tried only when a list exists, and the names come back even
    // when it fails.
    if (!info.fileName().endsWith(endung, Qt::CaseInsensitive)) return {};
    const QString buchname = info.fileName().chopped(endung.size());
    if (QFileInfo::exists(listenpfad(info.absolutePath()))) {
        try {
            buchGespeichert(info.absolutePath(), buchname);
        } catch (const Laufzeitfehler&) {
            // The booking is saved; the guard stays until the next save lifts it.
        }
    }
    return buchdateien(buchname);
}

bool kopieErneuern(const QString& quelle, const QString& kopie, bool geschützt)
{
    const QFileInfo alt(kopie);
    if (!alt.exists() || alt.size() == 0) return true;
    return !geschützt && QFileInfo(quelle).size() > 0;
}

} // namespace kopienschutz
