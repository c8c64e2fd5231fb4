/*
 * Settles the data folder that every restore writes into, creating it when it is missing, and
 * names the start and exit snapshot folders inside it. It also sorts a folder picked as an earlier
 * installation's data into allowed or refused.
 */
#include "restore/restore_sources.h"

#include "common/data_folder_rule.h"
#include "common/folder_copy.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFileInfo>

namespace Sicherheitskopie {

QString datenordnerFestlegen()
{
    const QString pfad = datenordnerNachRegel().pfad;
    // mkpath also creates any missing parent folders, and an existing folder is left as it is.
    if (!QFileInfo(pfad).isDir() && !QDir().mkpath(pfad))
        throw Laufzeitfehler(
            Laufzeitfehler::PfadDateiZugriffsfehler,
            QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt werden.").arg(QDir::toNativeSeparators(pfad)));
    return pfad;
}

QString startsicherung(const QString& datenpfad) { return datenpfad + QStringLiteral("/start"); }
QString endesicherung(const QString& datenpfad) { return datenpfad + QStringLiteral("/ende"); }

Vorversionswahl vorversionsordnerPrüfen(const QString& gewählt, const QString& datenpfad,
                                        const QString& anwendungsdaten)
{
    // The data folder is tested first, so a choice that matches both folders counts as
    // aktuellerDatenordner.
    if (isSameFolder(gewählt, datenpfad)) return Vorversionswahl::aktuellerDatenordner;
    if (isSameFolder(gewählt, anwendungsdaten)) return Vorversionswahl::Anwendungsdatenordner;
    return Vorversionswahl::erlaubt;
}

} // namespace Sicherheitskopie
