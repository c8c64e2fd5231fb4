#include "restore/restore_copy.h"

#include "common/book_file_content.h"
#include "common/book_file_owner.h"
#include "common/book_list_file.h"
#include "common/booking_file_check.h"
#include "safety_net/kept_books.h"
#include "common/last_backup_folder.h"
#include "safety_net/safety_net.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "safety_net/snapshot_guard.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Sicherheitskopie {

namespace {

QString schlüssel(const QString& name) { return name.toCaseFolded(); }

void nichtDerDatenordner(const QString& quelle, const QString& datenpfad)
{
    if (isSameFolder(quelle, datenpfad))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Datenordner %1 kann nicht in sich selbst geladen werden.")
                                 .arg(QDir::toNativeSeparators(datenpfad)));
}

// " des Haushaltsbuchs 'X'" for the book the folder shows the file to be; "" where it shows none
// (two books listed in letters that differ only in case).
QString desBuchs(const QString& ordner, const QString& datei)
{
    const QString buch = buchDerDatei(ordner, datei, gelisteteBücher(ordner));
    return buch.isEmpty() ? QString() : QStringLiteral(" des Haushaltsbuchs '%1'").arg(buch);
}

bool schlechtereTrotzdemLaden(const QStringList& schlechter, const kopienschutz::AufbewahrtesBuch* buch)
{
    using namespace platform;
    const QString text = (buch ? QStringLiteral("Achtung: ") + aufbewahrteSicherheitskopie(buch->buchname, buch->ordner)
                                  + QStringLiteral(" würde dessen Buchungsdatei, die im Datenordner Buchungen "
                                                   "enthält und in Ordnung ist, durch eine Datei ohne diese "
                                                   "Buchungen ersetzen:\r\n\r\n")
                               : QStringLiteral("Achtung: Die gewählte Sicherheitskopie würde Buchungsdateien, die im "
                                                "Datenordner Buchungen enthalten und in Ordnung sind, durch Dateien "
                                                "ohne diese Buchungen ersetzen:\r\n\r\n"))
        + schlechter.join(QStringLiteral("\r\n"))
        + (buch ? QStringLiteral("\r\n\r\nWird diese Sicherheitskopie geladen, gehen die Buchungen dieses "
                                 "Haushaltsbuchs verloren. Soll sie trotzdem geladen werden?")
                : QStringLiteral("\r\n\r\nWird diese Sicherheitskopie geladen, gehen die Buchungen dieser "
                                 "Haushaltsbücher verloren. Soll sie trotzdem geladen werden?"));
    return MsgBox(text, vbExclamation | vbYesNo | vbDefaultButton2, QStringLiteral("Sicherheitskopie")) == vbYes;
}

// Copies `plan` from `quelle` unless the user keeps the data folder's better booking files (the
// warning names `buch` where one book's kept copy is loaded); lifts the guard of the names replaced.
int planKopieren(const QString& quelle, const QString& datenpfad, const QList<FileCopy>& plan,
                 const kopienschutz::AufbewahrtesBuch* buch)
{
    if (!QDir(datenpfad).exists())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden,
                             QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(datenpfad)));
    const QStringList schlechter = schlechtereBuchungsdateien(quelle, datenpfad, plan);
    if (!schlechter.isEmpty() && !schlechtereTrotzdemLaden(schlechter, buch)) return ladenAbgelehnt;
    // A kept book's booking file loaded back is the program's own where the load drops none of its bookings:
    // its next opening tells no change from outside.
    QStringList eigene;
    if (buch)
        for (const FileCopy& datei : plan)
            if (datei.targetName.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)
                && sicherheitsnetz::vorDemLaden(datenpfad, datei.targetName, QDir(quelle).filePath(datei.sourceName)))
                eigene << QDir(datenpfad).filePath(datei.targetName);
    copyFilesThenSwitch(quelle, datenpfad, plan);
    QStringList namen;
    for (const FileCopy& datei : plan) namen << datei.targetName;
    sicherheitsnetz::geladen(datenpfad, namen, eigene);
    return int(plan.size());
}

// A folder kept aside for one book lies directly below the data folder's aufbewahrt/ and holds its
// note; a kept folder of an earlier version has none.
std::optional<kopienschutz::AufbewahrtesBuch> aufbewahrtesBuchIn(const QString& ordner, const QString& datenpfad)
{
    if (!isSameFolder(QFileInfo(canonicalFolder(ordner)).path(), kopienschutz::aufbewahrungsordner(datenpfad)))
        return std::nullopt;
    return kopienschutz::aufbewahrtesBuch(ordner);
}

// A book deleted since its copy was kept comes back into the list, as "Neues Haushaltsbuch" takes a book
// lying in the data folder back, so that the next start offers it.
void wiederInDieListe(const QString& datenpfad, const QString& buchname)
{
    if (!QFileInfo(QDir(datenpfad).filePath(buchname + QStringLiteral("_db.dat"))).isFile()) return;
    const QString pfad = QDir(datenpfad).filePath(QStringLiteral("db.dat"));
    try {
        Buchliste liste = buchlisteLesen(pfad);
        for (const QString& gelistet : liste.bücher)
            if (gelistet.compare(buchname, fileNameCase) == 0) return;
        liste.bücher.append(buchname);
        if (liste.aktuell.isEmpty()) liste.aktuell = buchname;
        buchlisteSchreiben(pfad, liste);
    } catch (const Laufzeitfehler&) {
        // The book's files are loaded whole: a lost list's start, or "Neues Haushaltsbuch", takes it back.
    }
}

// A kept folder holds the one book's files; anything else lying there is no part of it.
int buchZurückholen(const kopienschutz::AufbewahrtesBuch& buch, const QString& datenpfad)
{
    const QStringList eigene = kopienschutz::buchdateienIn(datenpfad, buch.ordner, buch.buchname);
    QList<FileCopy> plan = wiederherstellungsplan(buch.ordner, datenpfad);
    plan.removeIf([&](const FileCopy& datei) { return !eigene.contains(datei.sourceName); });
    if (plan.isEmpty()) return 0;
    const int geladen = planKopieren(buch.ordner, datenpfad, plan, &buch);
    if (geladen > 0) wiederInDieListe(datenpfad, buch.buchname);
    return geladen;
}

} // namespace

QStringList schlechtereBuchungsdateien(const QString& quelle, const QString& datenpfad, const QList<FileCopy>& plan)
{
    QStringList schlechter;
    for (const FileCopy& datei : plan) {
        // Judged by what it replaces: bookings in the data folder, whichever book its name makes it.
        const QString ziel = QDir(datenpfad).filePath(datei.targetName);
        if (dateiinhalt(ziel) != Dateiinhalt::Buchungen) continue;
        // The copy first: the data folder's file is read whole only when the copy is worse.
        const QString kopiepfad = QDir(quelle).filePath(datei.sourceName);
        const Buchungsdateibefund kopie = buchungsdateiPrüfen(kopiepfad);
        if (!kopie.unbrauchbar()) continue;
        const Buchungsdateibefund jetzt = buchungsdateiPrüfen(ziel);
        if (jetzt.art != Buchungsdateibefund::heil) continue;
        const QString imDatenordner = QStringLiteral(" (im Datenordner: %1 Buchungen)").arg(jetzt.sätze);
        // Sound, but another book's: says whose, and whose bookings it would replace.
        if (dateiinhalt(kopiepfad) == Dateiinhalt::alteBuchungen)
            schlechter << QStringLiteral("%1 ist in der Sicherheitskopie die Buchungsdatei%2 im alten Format und "
                                         "würde die Buchungsdatei%3 ersetzen")
                              .arg(datei.sourceName, desBuchs(quelle, datei.sourceName),
                                   desBuchs(datenpfad, datei.targetName))
                    + imDatenordner;
        else schlechter << datei.sourceName + QLatin1Char(' ') + befundText(kopie) + imDatenordner;
    }
    return schlechter;
}

QList<FileCopy> wiederherstellungsplan(const QString& quelle, const QString& datenpfad)
{
    const QStringList namen = datFileNames(quelle);
    const QStringList vorhanden =
        QDir(datenpfad).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    // Names that only a case-sensitive file system can hold twice keep their own
    // names: neither of them may take the other's place.
    QHash<QString, int> quellen;
    for (const QString& name : namen) ++quellen[schlüssel(name)];
    QHash<QString, QStringList> ziele;
    for (const QString& name : vorhanden) ziele[schlüssel(name)].append(name);

    QList<FileCopy> plan;
    for (const QString& name : namen) {
        QString ziel = name;
        const QStringList gleich = ziele.value(schlüssel(name));
        if (!gleich.contains(name) && gleich.size() == 1 && quellen.value(schlüssel(name)) == 1) ziel = gleich.first();
        plan.append({name, ziel});
    }
    return plan;
}

int ordnerkopieren(const QString& quelle, const QString& datenpfad, int mindestens)
{
    nichtDerDatenordner(quelle, datenpfad);
    const QList<FileCopy> plan = wiederherstellungsplan(quelle, datenpfad);
    if (plan.size() < mindestens) return int(plan.size());
    return planKopieren(quelle, datenpfad, plan, nullptr);
}

QString aufbewahrteSicherheitskopie(const QString& buchname, const QString& ordner)
{
    return QStringLiteral("Die im Ordner '%1' aufbewahrte Sicherheitskopie des Haushaltsbuchs '%2'")
        .arg(QDir::toNativeSeparators(ordner), buchname);
}

Ladung sicherheitskopieLaden(const QString& ordner, const QString& datenpfad)
{
    if (ordner.isEmpty())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden, QStringLiteral("Es wurde kein Ordner gewählt."));
    nichtDerDatenordner(ordner, datenpfad);
    // sich.dat names where the user's own backups go, never a kept folder.
    if (const auto buch = aufbewahrtesBuchIn(ordner, datenpfad))
        return {buchZurückholen(*buch, datenpfad), buch->buchname, ordner};
    if (!dateifehlt(sicherheitskopiepfadDatei(datenpfad)))
        sicherheitskopiepfadSpeichern(datenpfad, QDir::toNativeSeparators(ordner));
    return {ordnerkopieren(ordner, datenpfad, mindestdateienEinerSicherung), QString(), ordner};
}

} // namespace Sicherheitskopie
