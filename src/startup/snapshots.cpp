#include "startup/snapshots.h"

#include "common/runtime_error.h"
#include "common/same_content_note.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "common/snapshot_guard.h"
#include "platform/services.h"
#include "startup/book_list.h"
#include "startup/data_copy.h"

#include <QDir>
#include <QFileInfo>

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

// A settings file a start would report as damaged (a lost book's is judged only when it is
// taken back, after this run's first copy) keeps a sound copy: the way back the box names.
bool beschädigteEinstellungenÜberGuterKopie(const QString& datenpfad, const QString& name, const QString& quelle,
                                            const QString& kopie)
{
    // Whose file it is asks the list: only for a file named as settings.
    const QString einstellungen = QStringLiteral("opt1.dat");
    if (!name.endsWith(einstellungen, Qt::CaseInsensitive)) return false;
    QString endung;
    if (buchDerDatei(datenpfad, name, gelisteteBücher(datenpfad), &endung).isEmpty() || endung != einstellungen)
        return false;
    return einstellungenBeschädigt(quelle) && !einstellungenBeschädigt(kopie);
}

// A booking file that holds a record that is not sound keeps its sound copies, whatever book it is
// of: the snapshot folder that holds the copy is kept aside first, as an alarm keeps one, and then
// the copies are guarded until the user saves into its book or loads a backup over it. A kill in
// between leaves at worst a keeping to do again, never a guard without its kept copy.
void ganzeKopieBehalten(const QString& datenpfad, const QString& ordner, const QString& name, QStringList& fehler)
{
    try {
        kopienschutz::kopienAufbewahren(ordner,
                                        kopienschutz::aufbewahrungFür(datenpfad, ordner, services().clock->now()));
        kopienschutz::merken(datenpfad, name);
    } catch (const Laufzeitfehler& f) {
        fehler << f.meldung();
    }
}

// Whether the copy of `name` in `ordner` may be replaced by fewer bookings: once it lies kept aside.
bool kopieAufbewahrt(const QString& datenpfad, const QString& ordner, const QString& name, QStringList& fehler)
{
    try {
        kopienschutz::kopieEinmalAufbewahren(datenpfad, ordner, name, services().clock->now());
        return true;
    } catch (const Laufzeitfehler& f) {
        fehler << f.meldung();
        return false;
    }
}

// The copies in `ordner` of the guarded booking files among `namen` are kept aside where they are not
// yet: a keeping a kill cut short is done again, and copies about to go with a renamed or deleted book
// stay.
void bewachteKopienAufbewahren(const QString& datenpfad, const QString& ordner, const QStringList& namen,
                               QStringList& fehler)
{
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad) + zustand().neuAngelegteDateien;
    for (const QString& name : namen)
        if (geschützt.contains(name) && name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive))
            kopieAufbewahrt(datenpfad, ordner, name, fehler);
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
                          const QString& gleicheKopien = QString())
{
    QStringList fehler;
    if (!QDir().mkpath(ziel) || !QFileInfo(ziel).isDir()) {
        fehler << QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ziel));
        return fehler;
    }
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad) + zustand().neuAngelegteDateien;
    const QStringList geleert = kopienschutz::vomProgrammGeleert(datenpfad);
    std::optional<Gleichheitsvermerk> vermerk, gleicheVermerkt;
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
        if (!kopienschutz::kopieErneuern(quelle, kopie, geschützt.contains(name), geleert.contains(name))) continue;
        if (vermerk ? vermerk->gleicherInhalt(quelle, kopie) : sameFileContent(quelle, kopie)) continue;
        if (beschädigteEinstellungenÜberGuterKopie(datenpfad, name, quelle, kopie)) continue;
        // Bookings lost from outside never cost their copy: a damaged file keeps it (until the user
        // saves into its book, when the kept copy lets it follow), fewer bookings take its place
        // only once it lies kept aside. A file as `gleicheKopien` holds it was judged when copied there.
        const bool wieInGleichenKopien = gleich && gleich(quelle, QDir(gleicheKopien).filePath(name));
        switch (wieInGleichenKopien ? kopienschutz::Buchungsvergleich::folgen
                               : kopienschutz::buchungenVergleichen(quelle, kopie)) {
        case kopienschutz::Buchungsvergleich::folgen: break;
        case kopienschutz::Buchungsvergleich::schadhaft:
            if (kopienschutz::liegtAufbewahrt(datenpfad, kopie)) break;
            ganzeKopieBehalten(datenpfad, ziel, name, fehler);
            continue;
        case kopienschutz::Buchungsvergleich::weniger:
            if (!kopieAufbewahrt(datenpfad, ziel, name, fehler)) continue;
            break;
        }
        const auto quelleVorher = dateikennung(quelle);
        try {
            // Compared once: the copy there is linked where it holds the file's bytes.
            const SameContent schonVerglichen = [wieInGleichenKopien](const QString&, const QString&) {
                return wieInGleichenKopien;
            };
            copyFilesThenSwitch(datenpfad, ziel, {{name, name}}, gleicheKopien, gleich ? schonVerglichen : gleich);
            if (vermerk) vermerk->kopieVermerken(quelle, kopie, quelleVorher);
        } catch (const Laufzeitfehler& f) {
            fehler << f.meldung();
        }
    }
    if (vermerk) vermerk->speichern();
    if (gleicheVermerkt) gleicheVermerkt->speichern();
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

} // namespace

bool sicherungsordnerBrauchbar(const QString& ordner, const QString& datenpfad)
{
    if (ordner.trimmed().isEmpty() || QDir::isRelativePath(QDir::fromNativeSeparators(ordner))) return false;
    return !isSameOrInsideFolder(ordner, datenpfad);
}

void sichstart()
{
    auto& z = zustand();
    const QString datenpfad = z.datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString start = QDir(datenpfad).filePath(QStringLiteral("start"));
    const QStringList namen = datendateien(datenpfad);
    for (const QString& name : namen)
        if (!z.dateienBeimStart.contains(name)) z.dateienBeimStart << name;

    QStringList fehler;
    const QStringList geschützt = kopienschutz::gemerkt(datenpfad);
    if (!geschützt.isEmpty())
        for (const QString& ordner : {start, QDir(datenpfad).filePath(QStringLiteral("ende"))})
            bewachteKopienAufbewahren(datenpfad, ordner, geschützt, fehler);
    fehler += schnappschuss(datenpfad, namen, start, true, QDir(datenpfad).filePath(QStringLiteral("ende")));
    // A copy whose file is gone goes only once the exit snapshot dropped it too;
    // until then the file may be missing by damage, and this copy the one to restore.
    const QStringList inEnde = datFileNames(QDir(datenpfad).filePath(QStringLiteral("ende")));
    const QStringList veraltet = namenNichtIn(namenNichtIn(datFileNames(start), namen), inEnde);
    dateienLöschen(start, veraltet);
    schnappschussfehlerMelden(fehler);
}

void sichende()
{
    const auto& z = zustand();
    const QString datenpfad = z.datenpfad;
    if (datenpfad.isEmpty()) return;
    const QString ende = QDir(datenpfad).filePath(QStringLiteral("ende"));
    const QStringList namen = datendateien(datenpfad);
    // Only files that were there when this run started and are gone now were
    // removed on purpose (a deleted or renamed book); a copy of any other missing
    // file stays. The backup folder holds the files of the previous exit under
    // the names `ende` lists; only those may be removed there.
    QStringList veraltet;
    for (const QString& name : namenNichtIn(datFileNames(ende), namen))
        if (z.dateienBeimStart.contains(name)) veraltet << name;

    QStringList fehler = schnappschuss(datenpfad, namen, ende, true);
    bewachteKopienAufbewahren(datenpfad, ende, veraltet, fehler);
    if (QFileInfo(ende).isDir()) dateienLöschen(ende, veraltet);
    if (z.autosicherung == 1) {
        bool fehlgeschlagen = !fehler.isEmpty();
        if (!sicherungsordnerBrauchbar(z.sicherungsordner, datenpfad) || !QFileInfo(z.sicherungsordner).isDir()) {
            fehlgeschlagen = true;
        } else {
            fehlgeschlagen |= !schnappschuss(datenpfad, namen, z.sicherungsordner, false).isEmpty();
            dateienLöschen(z.sicherungsordner, veraltet);
        }
        if (fehlgeschlagen) {
            sicherungFehlgeschlagen();
            return;
        }
    }
    schnappschussfehlerMelden(fehler);
}
