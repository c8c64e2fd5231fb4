/*
 * Moves a book's booking file out of the data folder into its "verwaist" subfolder and reports
 * moved files in one message. buchungsdateiBeiseite looks for "<name>_db.dat", verschieben creates
 * the subfolder and renames the file to a name freierName finds free, returning the old and new
 * paths, and beiseiteMelden lists those pairs. A failed folder creation or rename throws a
 * Laufzeitfehler access error.
 */
#include "startup/orphan_booking_files.h"

#include "common/runtime_error.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString buchungsendung = QStringLiteral("_db.dat");

// A free name in the folder: the file's own, else with a number before ".dat".
QString freierName(const QDir& ordner, const QString& name)
{
    if (!QFileInfo::exists(ordner.filePath(name))) return ordner.filePath(name);
    // chopped(4) strips the ".dat" ending the caller's name always has: if "Haus_db.dat" is taken,
    // the next tries are "Haus_db (2).dat", "Haus_db (3).dat" and so on.
    const QString stamm = name.chopped(4);
    // The loop has no upper bound; it ends at the first number without a file.
    for (int n = 2;; ++n) {
        const QString pfad = ordner.filePath(QStringLiteral("%1 (%2).dat").arg(stamm).arg(n));
        if (!QFileInfo::exists(pfad)) return pfad;
    }
}

VerschobeneDatei verschieben(const QString& datenpfad, const QString& name)
{
    const QDir ziel(beiseiteOrdner(datenpfad));
    const QString von = QDir(datenpfad).filePath(name);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(ziel.path()))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(ziel.path()),
                                             QStringLiteral("Der Ordner kann nicht angelegt werden."));
    const QString nach = freierName(ziel, name);
    if (!QFile::rename(von, nach))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(von),
                                             QStringLiteral("Die Datei kann nicht verschoben werden."));
    return {von, nach};
}

} // namespace

QString beiseiteOrdner(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("verwaist")); }

QList<VerschobeneDatei> buchungsdateiBeiseite(const QString& datenpfad, const QString& name)
{
    const QFileInfo datei(QDir(datenpfad).filePath(name + buchungsendung));
    // A symlink whose target is gone reports exists() false, so isSymLink makes sure it is still
    // moved.
    if (!datei.exists() && !datei.isSymLink()) return {};
    return {verschieben(datenpfad, datei.fileName())};
}

void beiseiteMelden(const QList<VerschobeneDatei>& dateien)
{
    // An empty list shows no message.
    if (dateien.isEmpty()) return;
    QStringList zeilen;
    for (const VerschobeneDatei& d : dateien)
        zeilen << QStringLiteral("\"%1\"\r\n    nach \"%2\"")
                      .arg(QDir::toNativeSeparators(d.von), QDir::toNativeSeparators(d.nach));
    const QString text = dateien.size() == 1
        ? QStringLiteral("Diese Buchungsdatei gehört zu keinem Haushaltsbuch der Liste, etwa weil das Anlegen eines "
                         "Haushaltsbuchs abgebrochen wurde. Damit ihre Buchungen keinem neuen Haushaltsbuch gleichen "
                         "Namens zugeschlagen werden, wurde sie verschoben:")
        : QStringLiteral("Diese Buchungsdateien gehören zu keinem Haushaltsbuch der Liste, etwa weil das Anlegen "
                         "eines Haushaltsbuchs abgebrochen wurde. Damit ihre Buchungen keinem neuen Haushaltsbuch "
                         "gleichen Namens zugeschlagen werden, wurden sie verschoben:");
    platform::MsgBox(text + QStringLiteral("\r\n\r\n") + zeilen.join(QStringLiteral("\r\n")),
                     platform::vbExclamation | platform::vbOKOnly, QStringLiteral("Buchungsdatei ohne Haushaltsbuch"));
}
