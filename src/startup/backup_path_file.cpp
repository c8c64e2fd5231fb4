/*
 * Ties the stored backup-folder file to the open data folder: each function passes
 * `zustand().datenpfad` to its path-taking overload. Reading turns any `std::exception` into an
 * empty result.
 */
#include "startup/backup_path_file.h"

#include "common/last_backup_folder.h"
#include "common/shared_state.h"

#include <exception>

QString sicherheitskopiepfadDatei() { return sicherheitskopiepfadDatei(zustand().datenpfad); }

void sicherheitskopiepfadSpeichern(const QString& ordner)
{
    sicherheitskopiepfadSpeichern(zustand().datenpfad, ordner);
}

QString sicherheitskopiepfadLesen()
{
    try {
        return sicherheitskopiepfadLesen(zustand().datenpfad);
    } catch (const std::exception&) {
        return {}; // the backup window then starts at its default folder
    }
}
