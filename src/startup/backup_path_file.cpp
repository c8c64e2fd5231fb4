#include "startup/backup_path_file.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"

#include <QDir>

#include <exception>

QString sicherheitskopiepfadDatei() { return QDir(zustand().datenpfad).filePath(QStringLiteral("sich.dat")); }

void sicherheitskopiepfadSpeichern(const QString& ordner)
{
    ItemWriter().zitiert(ordner).speichern(sicherheitskopiepfadDatei());
}

QString sicherheitskopiepfadLesen()
{
    const QString pfad = sicherheitskopiepfadDatei();
    if (dateifehlt(pfad)) return {};
    try {
        ItemReader leser = ItemReader::ausDatei(pfad);
        return leser.text();
    } catch (const std::exception&) {
        return {};
    }
}
