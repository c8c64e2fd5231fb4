#include "startup/snapshots.h"

#include "common/shared_state.h"
#include "platform/services.h"
#include "startup/data_copy.h"

#include <QDir>

#include <exception>

using namespace platform;

namespace {

// Copies first and deletes the names that no longer exist only afterwards, so a
// failed copy never costs the previous snapshot. False when the copy failed.
bool schnappschuss(const QString& datenpfad, const QString& ziel, const QStringList& veraltet)
{
    QStringList kopiert;
    try {
        kopiert = copyDatFiles(datenpfad, ziel);
    } catch (const std::exception&) {
        return false;
    }
    removeFiles(ziel, namesMissingFrom(veraltet, kopiert));
    return true;
}

void sicherungFehlgeschlagen()
{
    MsgBox(QStringLiteral("Die Sicherheitskopie konnte nicht oder nicht vollständig erstellt werden.\r\n\r\n"
                          "Überprüfen Sie bitte den Pfad Ihrer Sicherheitskopie im Menü 'Einstellungen'/'Optionen'."),
           vbExclamation, QStringLiteral("Automatische Sicherheitskopie"));
}

} // namespace

bool sicherungsordnerBrauchbar(const QString& ordner, const QString& datenpfad)
{
    if (ordner.trimmed().isEmpty() || QDir::isRelativePath(QDir::fromNativeSeparators(ordner))) return false;
    return !isSameOrInsideFolder(ordner, datenpfad);
}

void sichstart()
{
    const QString datenpfad = zustand().datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString start = QDir(datenpfad).filePath(QStringLiteral("start"));
    QDir().mkpath(start);
    schnappschuss(datenpfad, start, datFileNames(start));
}

void sichende()
{
    const auto& z = zustand();
    const QString datenpfad = z.datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString ende = QDir(datenpfad).filePath(QStringLiteral("ende"));
    QDir().mkpath(ende);
    // The backup folder holds the data files of the previous exit under the
    // names that `ende` still lists; only those may be removed there.
    const QStringList vorige = datFileNames(ende);

    bool fehlgeschlagen = !schnappschuss(datenpfad, ende, vorige);
    if (z.autosicherung == 1) {
        if (!sicherungsordnerBrauchbar(z.sicherungsordner, datenpfad))
            fehlgeschlagen = true;
        else if (!schnappschuss(datenpfad, z.sicherungsordner, vorige))
            fehlgeschlagen = true;
        if (fehlgeschlagen) sicherungFehlgeschlagen();
    }
}
