#include "startup/data_move.h"

#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/services.h"
#include "startup/data_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>
#include <vector>

namespace {

// Neither ends in ".dat": a leftover is never taken for data.
const QString kopieEndung = QStringLiteral(".umzug");
const QString vorherEndung = QStringLiteral(".vorher");
const QString markenname = QStringLiteral("dpf.dat");

QString nativ(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

[[noreturn]] void abbrechen(const QString& grund)
{
    throw Laufzeitfehler(
        Laufzeitfehler::PfadDateiZugriffsfehler,
        grund + QStringLiteral("\r\n\r\nDie Daten wurden nicht verschoben; alle Dateien sind unverändert."));
}

// Everything the move has changed so far, undone in reverse.
class Rückbau {
public:
    void angelegt(const QString& pfad) { m_angelegt.push_back(pfad); }
    void beiseite(const QString& original, const QString& beiseite) { m_beiseite.emplace_back(original, beiseite); }
    void ordnerAngelegt(const QString& pfad) { m_ordner.push_back(pfad); }

    void zurücknehmen()
    {
        for (auto it = m_angelegt.rbegin(); it != m_angelegt.rend(); ++it) QFile::remove(*it);
        for (auto it = m_beiseite.rbegin(); it != m_beiseite.rend(); ++it) {
            QFile::remove(it->first);
            QFile::rename(it->second, it->first);
        }
        // Folders made here, emptied above; the last made goes first.
        for (auto it = m_ordner.rbegin(); it != m_ordner.rend(); ++it) QDir().rmdir(*it);
        m_angelegt.clear();
        m_beiseite.clear();
        m_ordner.clear();
    }
    // The move stands: the files put aside are no longer needed.
    void abschließen()
    {
        for (const auto& [original, beiseite] : m_beiseite) QFile::remove(beiseite);
        m_angelegt.clear();
        m_beiseite.clear();
        m_ordner.clear();
    }

private:
    std::vector<QString> m_angelegt;
    std::vector<std::pair<QString, QString>> m_beiseite;
    std::vector<QString> m_ordner;
};

void kopieren(const QString& von, const QString& nach, Rückbau& rückbau)
{
    QFile::remove(nach);
    QFile datei(von);
    if (!datei.copy(nach)) {
        const QString grund = datei.errorString();
        QFile::remove(nach);
        rückbau.zurücknehmen();
        abbrechen(QStringLiteral("Die Datei \"%1\" kann nicht nach \"%2\" kopiert werden: %3")
                      .arg(nativ(von), nativ(nach), grund));
    }
    rückbau.angelegt(nach);
}

// Puts a finished copy under its name; a file of that name is put aside first
// when `ersetzen` is set, so that undoing can bring it back.
void einsetzen(const QString& kopie, const QString& ziel, bool ersetzen, Rückbau& rückbau)
{
    const QFileInfo vorhanden(ziel);
    if (ersetzen && vorhanden.isFile()) {
        const QString beiseite = ziel + vorherEndung;
        QFile::remove(beiseite);
        if (!QFile::rename(ziel, beiseite)) {
            rückbau.zurücknehmen();
            abbrechen(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(nativ(ziel)));
        }
        rückbau.beiseite(ziel, beiseite);
    }
    if (!QFile::rename(kopie, ziel)) {
        rückbau.zurücknehmen();
        abbrechen(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(nativ(ziel)));
    }
    rückbau.angelegt(ziel);
}

// The program's bookkeeping of its booking files beside the data (what it left in each, the guarded and
// the emptied files): it belongs to the files it describes and moves with them.
const QStringList verwaltungsdateien{QStringLiteral("hinterlassen.txt"), QStringLiteral("kopienschutz.txt"),
                                     QStringLiteral("geleert.txt")};
const QString aufbewahrt = QStringLiteral("aufbewahrt");

bool gewöhnlicheDatei(const QFileInfo& info) { return info.isFile() && !info.isSymLink(); }

// Those of `quelle` the target lacks: a target's own stays, as a data file of its own does.
QStringList mitzunehmendeVerwaltungsdateien(const QDir& quelle, const QDir& ziel)
{
    QStringList namen;
    for (const QString& name : verwaltungsdateien)
        if (gewöhnlicheDatei(QFileInfo(quelle.filePath(name))) && !QFileInfo(ziel.filePath(name)).exists()
            && !QFileInfo(ziel.filePath(name)).isSymLink())
            namen << name;
    return namen;
}

// The folders kept aside below `quelle`/aufbewahrt (no link, none made half under a hidden name) that the
// target lacks.
QStringList mitzunehmendeAufbewahrteOrdner(const QDir& quelle, const QDir& ziel)
{
    QStringList namen;
    const QDir oben(quelle.filePath(aufbewahrt));
    if (!QFileInfo(oben.path()).isDir() || QFileInfo(oben.path()).isSymLink()) return namen;
    for (const QFileInfo& ordner : oben.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QFileInfo dort(ziel.filePath(aufbewahrt + QLatin1Char('/') + ordner.fileName()));
        if (!dort.exists() && !dort.isSymLink()) namen << ordner.fileName();
    }
    return namen;
}

// The regular files lying directly in a kept folder: the book's files, its note and its mark.
QStringList dateienIn(const QString& ordner)
{
    QStringList namen;
    for (const QFileInfo& datei :
         QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name))
        if (gewöhnlicheDatei(datei)) namen << datei.fileName();
    return namen;
}

void ordnerAnlegen(const QString& pfad, Rückbau& rückbau)
{
    if (!QDir().mkdir(pfad)) {
        rückbau.zurücknehmen();
        abbrechen(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(nativ(pfad)));
    }
    rückbau.ordnerAngelegt(pfad);
}

// Copies the kept folders `namen` whole into the target's aufbewahrt/, each under a temporary name first,
// then put in place.
void aufbewahrteOrdnerKopieren(const QDir& quelle, const QDir& ziel, const QStringList& namen, Rückbau& rückbau)
{
    if (namen.isEmpty()) return;
    const QString oben = ziel.filePath(aufbewahrt);
    if (!QFileInfo(oben).isDir()) ordnerAnlegen(oben, rückbau);
    for (const QString& name : namen) {
        const QString von = quelle.filePath(aufbewahrt + QLatin1Char('/') + name);
        const QString werdend = QDir(oben).filePath(name + kopieEndung);
        if (QFileInfo(werdend).exists()) QDir(werdend).removeRecursively(); // a leftover of a failed move
        ordnerAnlegen(werdend, rückbau);
        for (const QString& datei : dateienIn(von))
            kopieren(QDir(von).filePath(datei), QDir(werdend).filePath(datei), rückbau);
    }
    for (const QString& name : namen) {
        const QString werdend = QDir(oben).filePath(name + kopieEndung), fertig = QDir(oben).filePath(name);
        if (!QDir().rename(werdend, fertig)) {
            rückbau.zurücknehmen();
            abbrechen(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(nativ(fertig)));
        }
        // Undone as it was made: its files under the final name, then the folder.
        for (const QString& datei : dateienIn(fertig)) rückbau.angelegt(QDir(fertig).filePath(datei));
        rückbau.ordnerAngelegt(fertig);
    }
}

} // namespace

Datenumzug datenUmziehen(const QString& quelle, const QString& ziel, const std::function<void()>& umschalten,
                         const QStringList& auslassen)
{
    Datenumzug ergebnis;
    // A folder moved onto itself would lose every file in the last step.
    if (isSameFolder(quelle, ziel)) {
        umschalten();
        return ergebnis;
    }
    if (!QFileInfo(ziel).isDir()) abbrechen(QStringLiteral("Pfad nicht gefunden: %1").arg(nativ(ziel)));

    const QStringList namen = namenNichtIn(datFileNames(quelle), auslassen);
    const QDir quellordner(quelle);
    const QDir zielordner(ziel);
    const QStringList verwaltung = mitzunehmendeVerwaltungsdateien(quellordner, zielordner);
    const QStringList aufbewahrte = mitzunehmendeAufbewahrteOrdner(quellordner, zielordner);
    const QString altordner = quellordner.filePath(QStringLiteral("old"));
    Rückbau rückbau;

    if (!namen.isEmpty() && !QFileInfo(altordner).isDir()) {
        if (!quellordner.mkdir(QStringLiteral("old")))
            abbrechen(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(nativ(altordner)));
        rückbau.ordnerAngelegt(altordner);
    }
    const QDir alt(altordner);

    // Every copy first, under temporary names.
    QStringList insZiel;
    for (const QString& name : namen) {
        if (!QFileInfo::exists(zielordner.filePath(name))) {
            kopieren(quellordner.filePath(name), zielordner.filePath(name + kopieEndung), rückbau);
            insZiel << name;
        }
        kopieren(quellordner.filePath(name), alt.filePath(name + kopieEndung), rückbau);
    }
    // Then in place: new files in the target, replaced copies in `old`.
    for (const QString& name : insZiel)
        einsetzen(zielordner.filePath(name + kopieEndung), zielordner.filePath(name), false, rückbau);
    for (const QString& name : namen) einsetzen(alt.filePath(name + kopieEndung), alt.filePath(name), true, rückbau);
    // What the program knows of the files, and the copies it kept of lost bookings with their marks, go
    // with them: a loss not told yet is told at the new place, and its folder loads from there.
    for (const QString& name : verwaltung) {
        kopieren(quellordner.filePath(name), zielordner.filePath(name + kopieEndung), rückbau);
        einsetzen(zielordner.filePath(name + kopieEndung), zielordner.filePath(name), false, rückbau);
    }
    aufbewahrteOrdnerKopieren(quellordner, zielordner, aufbewahrte, rückbau);

    try {
        umschalten();
    } catch (const Laufzeitfehler& fehler) {
        rückbau.zurücknehmen();
        abbrechen(fehler.meldung());
    } catch (const std::exception& fehler) {
        rückbau.zurücknehmen();
        abbrechen(QString::fromStdString(fehler.what()));
    }
    rückbau.abschließen();

    // The data are complete in the target and the switch is made; a source
    // that cannot be deleted is only a leftover.
    for (const QString& name : namen + verwaltung) {
        const QString pfad = quellordner.filePath(name);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad)) ergebnis.nichtEntfernt << name;
    }
    // A kept folder left at the old place would tell its loss again after a move back.
    for (const QString& name : aufbewahrte) {
        const QString relativ = aufbewahrt + QLatin1Char('/') + name;
        const QString ordner = quellordner.filePath(relativ);
        for (const QString& datei : dateienIn(ordner)) QFile::remove(QDir(ordner).filePath(datei));
        if (!quellordner.rmdir(relativ)) ergebnis.nichtEntfernt << relativ;
    }
    ergebnis.verschoben = namen;
    return ergebnis;
}

bool ordnerBeschreibbar(const QString& ordner)
{
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) return false;
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral(".zlv-schreibprobe-XXXXXX")));
    return probe.open();
}

QString programmordnermarke() { return programmordner() + QLatin1Char('/') + markenname; }

QString benutzerdatenordner()
{
    return spezialordner(platform::AppData) + QLatin1Char('/') + QFileInfo(programmordner()).fileName();
}

Datenumzug aufProgrammordnerUmstellen()
{
    auto& z = zustand();
    const QString programm = programmordner();
    return datenUmziehen(z.datenpfad, programm,
                         [&] {
                             dateiErsetzen(programmordnermarke(), QByteArrayLiteral("1\r\n"));
                             z.externerdatenträger = 1;
                             z.datenpfad = programm;
                         },
                         {markenname});
}

Datenumzug aufBenutzerordnerUmstellen()
{
    auto& z = zustand();
    const QString programm = programmordner();
    const QString benutzer = benutzerdatenordner();
    bool angelegt = false;
    if (!QFileInfo(benutzer).isDir()) {
        if (!QDir().mkpath(benutzer))
            abbrechen(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(nativ(benutzer)));
        angelegt = true;
    }
    try {
        return datenUmziehen(
            programm, benutzer,
            [&] {
                const QString marke = programmordnermarke();
                if (!QFile::remove(marke) && QFileInfo::exists(marke))
                    throw Laufzeitfehler(
                        Laufzeitfehler::PfadDateiZugriffsfehler,
                        QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.").arg(nativ(marke)));
                z.externerdatenträger = 0;
                z.datenpfad = benutzer;
            },
            {markenname});
    } catch (...) {
        if (angelegt) QDir().rmdir(benutzer);
        throw;
    }
}
