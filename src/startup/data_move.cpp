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
    void ordnerAngelegt(const QString& pfad) { m_ordner = pfad; }

    void zurücknehmen()
    {
        for (auto it = m_angelegt.rbegin(); it != m_angelegt.rend(); ++it) QFile::remove(*it);
        for (auto it = m_beiseite.rbegin(); it != m_beiseite.rend(); ++it) {
            QFile::remove(it->first);
            QFile::rename(it->second, it->first);
        }
        if (!m_ordner.isEmpty()) QDir().rmdir(m_ordner);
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
    QString m_ordner;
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
    for (const QString& name : namen) {
        const QString pfad = quellordner.filePath(name);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad)) ergebnis.nichtEntfernt << name;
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
