#include "safety_net/snapshots.h"

#include "common/booking_file.h"
#include "common/booking_file_check.h"
#include "common/folder_copy.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/copy_rule.h"
#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"
#include "safety_net/outside_change.h"
#include "safety_net/safety_net.h"
#include "common/runtime_error.h"
#include "common/same_content_note.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "platform/services.h"
#include "startup/data_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <optional>

using namespace platform;

namespace {

// The data files of the folder that can be copied: regular files only (a pipe
// would block the copy).
QStringList datendateien(const QString& ordner)
{
    QStringList namen;
    for (const QString& name : datFileNames(ordner))
        if (QFileInfo(QDir(ordner).filePath(name)).isFile()) namen << name;
    return namen;
}

// The copy of the booking file `name` in `ordner`, which holds bookings lost from the file, is set aside
// with its book's files and told at the book's next opening. False where the keeping failed: the copy
// then stays.
bool kopieAufbewahren(const QString& datenpfad, const QString& ordner, const QString& name,
                      kopienschutz::Verlustgrund grund, QStringList& fehler)
{
    try {
        kopienschutz::buchAufbewahren(datenpfad, ordner, name, grund, services().clock->now());
        return true;
    } catch (const Laufzeitfehler& f) {
        fehler << f.meldung();
        return false;
    }
}

// The copies `namen` in `ordner` that may go: one holding a booking that lies nowhere else is kept aside
// first, judged against the file of its book (kopienschutz::kopieDarfGehen); one whose keeping failed stays.
QStringList dürfenGehen(const QString& datenpfad, const QString& ordner, const QStringList& namen, QStringList& fehler)
{
    QStringList gehen;
    for (const QString& name : namen) {
        QString grund;
        const QString kopie = QDir(ordner).filePath(name);
        if (sicherheitsnetz::kopieDarfGehen(datenpfad, kopienschutz::dateiDerKopie(datenpfad, kopie), kopie, {}, &grund))
            gehen << name;
        else
            fehler << grund;
    }
    return gehen;
}

void bewachen(const QString& datenpfad, const QString& name, QStringList& fehler)
{
    try {
        kopienschutz::merken(datenpfad, name);
    } catch (const Laufzeitfehler& f) {
        fehler << f.meldung();
    }
}

// The copies in `ordner` of the guarded booking files among `namen` that are to be set aside
// (kopienschutz::bewachteKopieAufzubewahren).
void bewachteKopienAufbewahren(const QString& datenpfad, const QString& ordner, const QStringList& namen,
                               QStringList& fehler)
{
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad) + zustand().neuAngelegteDateien;
    // A file the program knows of has its losses kept by verlustSichern, its renames and deletes too.
    for (const QString& name : namen)
        if (!hinterlassen::eintrag(datenpfad, name)
            && kopienschutz::bewachteKopieAufzubewahren(datenpfad, ordner, name, geschützt))
            kopieAufbewahren(datenpfad, ordner, name, kopienschutz::Verlustgrund::schadhaft, fehler);
}

using Verlustbefunde = QMap<QString, kopienschutz::Verlustbefund>;

// The copy of the same name in the other snapshot folder, with what it is noted to hold. The two may share
// their bytes as links of one file: a copy linked or replaced in one changes the other's link count, and so
// its identity, but not its bytes, which need not be read again then.
struct Geschwisterkopie {
    QString pfad;
    Dateikennung kennung;
    hinterlassen::Stand stand;
};
QList<Geschwisterkopie> geschwisterkopien(const QString& datenpfad, const QString& ziel, const QString& name)
{
    QList<Geschwisterkopie> geschwister;
    for (const QString& ordner : {QStringLiteral("start"), QStringLiteral("ende")}) {
        const QString andere = QDir(QDir(datenpfad).filePath(ordner)).filePath(name);
        if (QFileInfo(andere).absolutePath() == QFileInfo(QDir(ziel).filePath(name)).absolutePath()) continue;
        const std::optional<Dateikennung> kennung = dateikennung(andere);
        if (!kennung) continue;
        if (const std::optional<hinterlassen::Stand> stand = hinterlassen::kopienstand(datenpfad, andere))
            geschwister << Geschwisterkopie{andere, *kennung, *stand};
    }
    return geschwister;
}
// Notes them again where only their change time moved: the file is the same, its bytes untouched.
void geschwisterkopienVermerken(const QString& datenpfad, const QList<Geschwisterkopie>& geschwister)
{
    for (const Geschwisterkopie& g : geschwister) {
        const std::optional<Dateikennung> jetzt = dateikennung(g.pfad);
        if (!jetzt || *jetzt == g.kennung || jetzt->gerät != g.kennung.gerät || jetzt->knoten != g.kennung.knoten
            || jetzt->größe != g.kennung.größe || jetzt->geschriebenNs != g.kennung.geschriebenNs)
            continue;
        hinterlassen::kopieGemacht(datenpfad, g.pfad, g.stand);
    }
}

// Copies each data file on its own, so one that fails keeps its previous copy and
// the others are still renewed. A file found missing, damaged or rebuilt keeps the
// copies made before (see kopienschutz): they may be the last good ones, and so does a
// booking file torn since its whole copy; a file the program emptied itself is followed.
// A copy that already holds the file's bytes stays as it is; one that `gleicheKopien` holds with
// the same bytes is linked from there, so a start after a normal exit reads the book
// instead of writing it. With `vermerken`, copies found equal or just made are noted in
// the folder (Gleichheitsvermerk), and so is the finding on `gleicheKopien`: an
// unchanged book is not read again next time. The user's own backup folder gets no
// file of ours.
QStringList schnappschuss(const QString& datenpfad, const QStringList& namen, const QString& ziel, bool vermerken,
                          const Verlustbefunde& befunde, const QString& gleicheKopien = QString())
{
    QStringList fehler;
    if (!QDir().mkpath(ziel) || !QFileInfo(ziel).isDir()) {
        fehler << QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ziel));
        return fehler;
    }
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad) + zustand().neuAngelegteDateien;
    const QStringList geleert = kopienschutz::vomProgrammGeleert(datenpfad);
    std::optional<Gleichheitsvermerk> vermerk, gleicheVermerkt;
    QStringList gefolgt;
    SameContent gleich;
    if (vermerken) {
        vermerk.emplace(ziel);
        if (!gleicheKopien.isEmpty()) {
            gleicheVermerkt.emplace(gleicheKopien);
            gleich = [&](const QString& datei, const QString& kopie) {
                return gleicheVermerkt->gleicherInhalt(datei, kopie);
            };
        }
    }
    for (const QString& name : namen) {
        const QString quelle = QDir(datenpfad).filePath(name);
        const QString kopie = QDir(ziel).filePath(name);
        // A file as `gleicheKopien` holds it was judged when copied there.
        bool wieInGleichenKopien = false;
        const auto schonGeprüft = [&] {
            wieInGleichenKopien = gleich && gleich(quelle, QDir(gleicheKopien).filePath(name));
            return wieInGleichenKopien;
        };
        const auto gleicheKopie = [&] {
            return vermerk ? vermerk->gleicherInhalt(quelle, kopie) : sameFileContent(quelle, kopie);
        };
        switch (kopienschutz::kopienschritt({datenpfad, name, ziel, geschützt.contains(name, fileNameCase),
                                             geleert.contains(name, fileNameCase), gleicheKopie, schonGeprüft,
                                             befunde.value(name).lage})) {
        case kopienschutz::Kopienschritt::behalten: continue;
        case kopienschutz::Kopienschritt::folgen: {
            // Whatever was judged of the file: a copy holding a booking that lies nowhere else is kept first,
            // for the book it belongs to (a renamed one's copy still lies under its former name).
            // A folder of an earlier version, which noted nothing of its files, is judged by counts as before;
            // a damaged file still unnoted, by what its copy holds.
            QString grund;
            const QString datei = kopienschutz::dateiDerKopie(datenpfad, kopie);
            if ((befunde.value(name).lage != hinterlassen::Lage::unbekannt || !hinterlassen::eintrag(datenpfad, datei))
                && !sicherheitsnetz::kopieDarfGehen(datenpfad, datei, kopie, quelle, &grund)) {
                fehler << grund;
                continue;
            }
            break;
        }
        case kopienschutz::Kopienschritt::aufbewahrenUndFolgen:
            if (!kopieAufbewahren(datenpfad, ziel, name, kopienschutz::Verlustgrund::weniger, fehler)) continue;
            break;
        case kopienschutz::Kopienschritt::aufbewahrenUndBewachen:
            // Kept aside first, then guarded: a kill in between leaves a keeping to do again, never a
            // guard without its kept copy.
            if (kopieAufbewahren(datenpfad, ziel, name, kopienschutz::Verlustgrund::schadhaft, fehler))
                bewachen(datenpfad, name, fehler);
            continue;
        }
        const auto quelleVorher = dateikennung(quelle);
        const QList<Geschwisterkopie> geschwister = vermerken ? geschwisterkopien(datenpfad, ziel, name) : QList<Geschwisterkopie>();
        try {
            // Compared once: the copy there is linked where it holds the file's bytes.
            const SameContent schonVerglichen = [wieInGleichenKopien](const QString&, const QString&) {
                return wieInGleichenKopien;
            };
            copyFilesThenSwitch(datenpfad, ziel, {{name, name}}, gleicheKopien, gleich ? schonVerglichen : gleich);
            if (vermerk) vermerk->kopieVermerken(quelle, kopie, quelleVorher);
            kopienschutz::kopieVermerken(datenpfad, name, kopie, quelleVorher);
            geschwisterkopienVermerken(datenpfad, geschwister);
            gefolgt << name;
        } catch (const Laufzeitfehler& f) {
            fehler << f.meldung();
        }
    }
    if (vermerk) vermerk->speichern();
    if (gleicheVermerkt) gleicheVermerkt->speichern();
    // A book renamed since the snapshots were made has its copies under its name now.
    if (vermerken) {
        const bool startkopien = isSameFolder(ziel, QDir(datenpfad).filePath(QStringLiteral("start")));
        hinterlassen::kopienGefolgt(datenpfad, gefolgt, startkopien);
    }
    // Copies that followed a file hold no longer what the program removed under its name in this run.
    zustand().vomProgrammEntfernt.removeIf([&](const QString& name) { return gefolgt.contains(name, fileNameCase); });
    return fehler;
}

void sicherungFehlgeschlagen()
{
    MsgBox(QStringLiteral("Die Sicherheitskopie konnte nicht oder nicht vollständig erstellt werden.\r\n\r\n"
                          "Überprüfen Sie bitte den Pfad Ihrer Sicherheitskopie im Menü 'Einstellungen'/'Optionen'."),
           vbExclamation, QStringLiteral("Automatische Sicherheitskopie"));
}

// Once per run: the files whose copy could not be renewed (their previous copy stays).
void schnappschussfehlerMelden(const QStringList& fehler)
{
    auto& z = zustand();
    if (fehler.isEmpty() || z.sicherungsfehlerGemeldet) return;
    z.sicherungsfehlerGemeldet = true;
    MsgBox(QStringLiteral("Die folgenden Dateien konnten nicht gesichert werden; ihre vorige Kopie bleibt erhalten:"
                          "\r\n\r\n")
               + fehler.join(QStringLiteral("\r\n")),
           vbExclamation, QStringLiteral("Sicherheitskopie"));
}

// Once per run: the notes of what the program left cannot be written, so each start judges the booking files
// by their copies alone.
void vermerkfehlerMelden(const QString& datenpfad)
{
    auto& z = zustand();
    if (z.vermerkfehlerGemeldet || !hinterlassen::nurImSpeicher(datenpfad)) return;
    z.vermerkfehlerGemeldet = true;
    MsgBox(QStringLiteral("Das Programm kann nicht in die Datei \"%1\" schreiben. Dort vermerkt es, was es selbst in "
                          "den Buchungsdateien hinterlässt, um Änderungen von außen zu erkennen.\r\n\r\n"
                          "Die Sicherheitskopien werden weiter angelegt; eine Kopie mit Buchungen, die sonst nirgends "
                          "liegen, wird vorher im Ordner \"aufbewahrt\" abgelegt. Geht eine Buchung von außen verloren, "
                          "bevor eine Sicherheitskopie sie enthält, bleibt das aber möglicherweise ungemeldet.\r\n\r\n"
                          "Bitte sorgen Sie dafür, dass sich die Datei wieder schreiben lässt.")
               .arg(QDir::toNativeSeparators(QDir(datenpfad).filePath(QStringLiteral("hinterlassen.txt")))),
           vbExclamation, QStringLiteral("Vermerke nicht möglich"));
}

// A sound booking file nothing was known of is what the program leaves from now on; a damaged one is left to
// the copies' guard until the user saves into its book. Noted before its copy is made, so that the copy is known
// by what it holds.
void unbekannteDateienÜbernehmen(const QString& datenpfad, Verlustbefunde& befunde)
{
    for (auto it = befunde.begin(); it != befunde.end(); ++it) {
        if (it->lage != hinterlassen::Lage::unbekannt) continue;
        try {
            it->lage = kopienschutz::unbekannteDateiÜbernehmen(datenpfad, it.key(), services().clock->now(), false);
        } catch (const Laufzeitfehler&) {
            // Its copies are still judged by what they hold before they follow.
        }
    }
}

} // namespace

bool sicherungsordnerBrauchbar(const QString& ordner, const QString& datenpfad)
{
    if (ordner.trimmed().isEmpty() || QDir::isRelativePath(QDir::fromNativeSeparators(ordner))) return false;
    return !isSameOrInsideFolder(ordner, datenpfad);
}

void sichstart()
{
    const auto& z = zustand();
    const QString datenpfad = z.datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString start = QDir(datenpfad).filePath(QStringLiteral("start"));
    const QString ende = QDir(datenpfad).filePath(QStringLiteral("ende"));
    const QStringList namen = datendateien(datenpfad);

    QStringList fehler;
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad);
    if (!geschützt.isEmpty())
        for (const QString& ordner : {start, ende}) bewachteKopienAufbewahren(datenpfad, ordner, geschützt, fehler);
    Verlustbefunde befunde = kopienschutz::verlusteSichern(datenpfad, services().clock->now());
    unbekannteDateienÜbernehmen(datenpfad, befunde);
    // Judged before the copies follow, while a renamed book's copies are known by the name they lie under.
    const QStringList entfallend = dürfenGehen(
        datenpfad, start, kopienschutz::entfallendeStartkopien(datFileNames(start), namen, datFileNames(ende)), fehler);
    fehler += schnappschuss(datenpfad, namen, start, true, befunde, ende);
    dateienLöschen(start, entfallend);
    schnappschussfehlerMelden(fehler);
    vermerkfehlerMelden(datenpfad);
}

void sichende()
{
    const auto& z = zustand();
    const QString datenpfad = z.datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString ende = QDir(datenpfad).filePath(QStringLiteral("ende"));
    const QStringList namen = datendateien(datenpfad);
    // The backup folder holds the files of the previous exit under the names `ende` lists; only
    // those may be removed there.
    QStringList veraltet = kopienschutz::entfallendeKopien(
        datFileNames(ende), namen, z.vomProgrammEntfernt + hinterlassen::vomProgrammEntfernt(datenpfad));

    Verlustbefunde befunde = kopienschutz::verlusteSichern(datenpfad, services().clock->now());
    unbekannteDateienÜbernehmen(datenpfad, befunde);
    // Judged before the copies follow, while a renamed book's copies are known by the name they lie under.
    QStringList fehler;
    veraltet = dürfenGehen(datenpfad, ende, veraltet, fehler);
    if (z.autosicherung == 1 && sicherungsordnerBrauchbar(z.sicherungsordner, datenpfad))
        veraltet = dürfenGehen(datenpfad, z.sicherungsordner, veraltet, fehler);
    fehler += schnappschuss(datenpfad, namen, ende, true, befunde);
    hinterlassen::amEndeGelassen(datenpfad);
    bewachteKopienAufbewahren(datenpfad, ende, veraltet, fehler);
    if (QFileInfo(ende).isDir()) dateienLöschen(ende, veraltet);
    // The copies of what the program removed are gone, or its name is a file of the program's again; a
    // backup that fails keeps its own copies of them.
    hinterlassen::entfernungenAbgeschlossen(datenpfad, namen,
                                            datFileNames(ende) + datFileNames(QDir(datenpfad).filePath(QStringLiteral("start"))));
    if (z.autosicherung == 1) {
        bool fehlgeschlagen = !fehler.isEmpty();
        if (!sicherungsordnerBrauchbar(z.sicherungsordner, datenpfad) || !QFileInfo(z.sicherungsordner).isDir()) {
            fehlgeschlagen = true;
        } else {
            fehlgeschlagen |= !schnappschuss(datenpfad, namen, z.sicherungsordner, false, befunde).isEmpty();
            dateienLöschen(z.sicherungsordner, veraltet);
        }
        if (fehlgeschlagen) {
            sicherungFehlgeschlagen();
            return;
        }
    }
    schnappschussfehlerMelden(fehler);
}
