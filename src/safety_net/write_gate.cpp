#include "safety_net/safety_net.h"

#include "common/folder_copy.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "platform/services.h"
#include "safety_net/booking_contents.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/left_behind.h"
#include "safety_net/outside_change.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// The gate every write of the program into a booking file passes, and the note of a data file the program
// removed or renamed itself.
namespace sicherheitsnetz {

namespace {
// A booking file of the data folder: what the program leaves there is remembered (a generator writing
// the template folder leaves nothing of the sort).
bool buchungsdateiImDatenordner(const QString& pfad)
{
    const QString& datenpfad = zustand().datenpfad;
    return pfad.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive) && !datenpfad.isEmpty()
        && isSameFolder(QFileInfo(pfad).absolutePath(), datenpfad);
}

// The snapshot copies and the automatic backup's copy of the data file `datei` that are there.
QStringList kopienVon(const QFileInfo& datei)
{
    const QString datenpfad = datei.absolutePath();
    QStringList kopien = hinterlassen::kopienAußerhalb(datenpfad, datei.fileName());
    // Under the name they lie under: a book renamed since they were made left them under its former one.
    const hinterlassen::Eintrag eintrag =
        hinterlassen::eintrag(datenpfad, datei.fileName()).value_or(hinterlassen::Eintrag{});
    for (const bool imStart : {true, false})
        kopien << hinterlassen::snapshotpfad(datenpfad, eintrag, datei.fileName(), imStart);
    kopien.removeIf([](const QString& kopie) { return !QFileInfo(kopie).isFile(); });
    return kopien;
}

// What the snapshot copies and the automatic backup of the data file `datei` hold.
QList<hinterlassen::Stand> kopieninhalte(const QFileInfo& datei)
{
    const QString datenpfad = datei.absolutePath();
    QList<hinterlassen::Stand> inhalte;
    for (const QString& kopie : kopienVon(datei)) {
        const std::optional<hinterlassen::Stand> notiert = hinterlassen::kopienstand(datenpfad, kopie);
        inhalte << (notiert ? *notiert : hinterlassen::standVon(kopie));
    }
    return inhalte;
}

// What those copies hold where the file holds every booking of theirs, or the user changed or deleted it in the
// program before: deleting the book, the user deletes it.
QList<hinterlassen::Stand> gehalteneKopieninhalte(const QFileInfo& datei)
{
    const kopienschutz::OffeneBuchungen imBuch = kopienschutz::lebendeBuchungen(datei.filePath());
    std::unordered_set<quint64> geändert;
    if (const auto eintrag = hinterlassen::eintrag(datei.absolutePath(), datei.fileName())) {
        geändert.insert(eintrag->selbstGeändert.cbegin(), eintrag->selbstGeändert.cend());
        for (const auto& [stelle, kennung] : eintrag->ersetzt) geändert.insert(kennung);
    }
    QList<hinterlassen::Stand> inhalte;
    for (const QString& kopie : kopienVon(datei)) {
        const kopienschutz::OffeneBuchungen darin = kopienschutz::lebendeBuchungen(kopie);
        if (std::all_of(darin.cbegin(), darin.cend(),
                        [&](const auto& b) { return imBuch.count(b.first) > 0 || geändert.count(b.second) > 0; }))
            inhalte << hinterlassen::standVon(kopie);
    }
    return inhalte;
}

// The guards a save lifts, for the book of the booking file `pfad`.
void gespeichert(const QString& pfad)
{
    const QString buch = kopienschutz::buchungsdateiGeschrieben(pfad);
    auto& neu = zustand().neuAngelegteDateien;
    if (buch.isEmpty() || neu.isEmpty()) return;
    const QStringList namen = kopienschutz::buchdateien(QFileInfo(pfad).absolutePath(), buch);
    neu.removeIf([&](const QString& name) { return namen.contains(name); });
}
} // namespace

void vomProgrammEntfernt(const QString& pfad, bool mitDemBuch)
{
    const QFileInfo datei(pfad);
    auto& entfernt = zustand().vomProgrammEntfernt;
    if (!entfernt.contains(datei.fileName())) entfernt << datei.fileName();
    // Kept beside the book too: copies go after an exit a kill cut short as well.
    hinterlassen::entfernt(datei.absolutePath(), datei.fileName(), mitDemBuch,
                           mitDemBuch && buchungsdateiImDatenordner(pfad) ? gehalteneKopieninhalte(datei)
                                                                          : QList<hinterlassen::Stand>());
}

void vorDemSchreiben(const QString& pfad)
{
    if (!buchungsdateiImDatenordner(pfad)) return;
    const QFileInfo datei(pfad);
    const QDateTime jetzt = platform::services().clock->now();
    // A file nothing is known of (its notes removed) is judged as a start judges it, also where it is gone,
    // then taken as left, so that the write notes what it replaces or takes along. One this run removed
    // itself, whose copies have not followed a file since, is noted again as removed with what they hold.
    if (!hinterlassen::eintrag(datei.absolutePath(), datei.fileName())) {
        if (zustand().vomProgrammEntfernt.contains(datei.fileName(), fileNameCase)) {
            // A name this run renamed away is no delete: what its copies hold went to the new name, and what
            // the renamed file lacks of it is kept for that book first.
            bool gehalten = true;
            for (const QString& kopie : kopienVon(datei)) {
                const QString nach = kopienschutz::dateiDerKopie(datei.absolutePath(), kopie);
                if (nach.compare(datei.fileName(), fileNameCase) != 0)
                    gehalten = kopienschutz::kopieDarfGehen(datei.absolutePath(), nach, kopie, {}, jetzt) && gehalten;
            }
            try {
                if (gehalten) hinterlassen::entfernt(datei.absolutePath(), datei.fileName(), false, kopieninhalte(datei));
            } catch (const Laufzeitfehler&) {
                // The copies are judged by what they hold before they follow.
            }
        }
        kopienschutz::unbekannteDateiÜbernehmen(datei.absolutePath(), datei.fileName(), jetzt, true);
        return;
    }
    kopienschutz::verlustSichern(datei.absolutePath(), datei.fileName(), jetzt, false);
}

void vorDemUmschalten(const QString& pfad, const std::optional<hinterlassen::Stand>& stand,
                      const QList<hinterlassen::Satzwechsel>& wechsel)
{
    if (buchungsdateiImDatenordner(pfad)) hinterlassen::vorgemerkt(pfad, stand, wechsel);
}

void geschrieben(const QString& pfad, const std::optional<hinterlassen::Stand>& stand, const QByteArray& sätze,
                 const QList<hinterlassen::Satzwechsel>& wechsel)
{
    if (buchungsdateiImDatenordner(pfad))
        hinterlassen::geschrieben(pfad, stand ? *stand : hinterlassen::standVon(pfad), sätze, wechsel);
    gespeichert(pfad);
}

void leerAngelegt(const QString& pfad)
{
    if (buchungsdateiImDatenordner(pfad)) hinterlassen::geschrieben(pfad, hinterlassen::Stand{0, 0});
}

void vorDemUmschalten(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                      const char* alt, const char* neu)
{
    if (buchungsdateiImDatenordner(pfad)) hinterlassen::satzVorgemerkt(pfad, vorher, nummer, alt, neu);
}

void geschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                 const char* neu)
{
    if (buchungsdateiImDatenordner(pfad)) hinterlassen::satzGeschrieben(pfad, vorher, nummer, alt, neu);
    gespeichert(pfad);
}

} // namespace sicherheitsnetz
