#include "startup/data_folder.h"

#include "common/data_folder_rule.h"
#include "common/folder_copy.h"
#include "common/restore_start.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "platform/services.h"
#include "startup/book_list.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

using platform::services;

const QStringList& vorlagendateien()
{
    static const QStringList dateien = {
        QStringLiteral("_Beispiel__db.dat"),  QStringLiteral("_Beispiel_k_a.dat"), QStringLiteral("_Beispiel_k_e.dat"),
        QStringLiteral("_Beispiel_opt1.dat"), QStringLiteral("_Beispiel_st.dat"),  QStringLiteral("db.dat"),
        QStringLiteral("artikel.dat"),        QStringLiteral("artikel1.dat"),      QStringLiteral("m2.dat")};
    return dateien;
}

bool systemjahrBestätigt()
{
    const int jahr = services().clock->today().year();
    if (jahr >= 2000) return true;
    const QString text = QStringLiteral("Das Jahr Ihres Systemdatums ist nicht plausibel (=%1). Dies kann zu "
                                        "Komplikationen bei der Erfassung von Daten führen.\r\n\r\n"
                                        "Möchten Sie trotzdem mit dem Start des Programms fortfahren?")
                             .arg(jahr, 4, 10, QLatin1Char('0'));
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion, QStringLiteral("Systemdatum"))
        == platform::vbYes;
}

namespace {

const QString buchlistenname = QStringLiteral("db.dat");

// The books in the data folder that the template's list does not name, in the order of their names:
// a list put in from the template would lose them. None where a usable list is there.
QStringList bücherOhneListe(const QString& datenpfad, const QString& vorlagenordner, bool listeUnbrauchbar)
{
    if (!listeUnbrauchbar && QFileInfo::exists(QDir(datenpfad).filePath(buchlistenname))) return {};
    QStringList vorlage;
    try {
        Buchliste liste = buchlisteLesen(vorlagenordner + buchlistenname);
        vorlage = liste.bücher << liste.aktuell;
    } catch (const Laufzeitfehler&) {
    }
    QStringList bücher;
    for (const QString& name : datFileNames(datenpfad)) {
        QString endung;
        const QString buch = buchDerDatei(datenpfad, name, vorlage, &endung);
        if ((endung == QLatin1String("_db.dat") || endung == QLatin1String("opt.dat")) && !vorlage.contains(buch)
            && !bücher.contains(buch))
            bücher << buch;
    }
    // As a reader looks for a name: letter case aside, "Buch 2" before "Buch 10".
    QCollator folge(QLocale(QLocale::German, QLocale::Germany));
    folge.setCaseSensitivity(Qt::CaseInsensitive);
    folge.setNumericMode(true);
    std::stable_sort(bücher.begin(), bücher.end(), folge);
    return bücher;
}

// A list there that reads as one but names no book.
bool nenntKeinBuch(const QString& liste)
{
    if (!QFileInfo::exists(liste)) return false;
    try {
        return buchlisteLesen(liste).bücher.isEmpty();
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

// A name as a box shows it: a box breaks lines only between words, and no wider than the screen, so a
// long name may break after every 40 characters, where an invisible break (U+200B) lies, which
// nobody types.
QString umbrechbar(const QString& name)
{
    constexpr qsizetype stück = 40;
    QString text;
    qsizetype seitBruch = 0;
    for (const QChar zeichen : name) {
        if (seitBruch >= stück && !zeichen.isLowSurrogate()) {
            text += QChar(0x200B);
            seitBruch = 0;
        }
        text += zeichen;
        seitBruch = zeichen.isSpace() ? 0 : seitBruch + 1;
    }
    return text;
}

// The books `bücher` one a line, for a box; a long list names the first ones, how many more there
// are and where their names are found. The box must fit on a screen of 800 by 600 pixels, where its
// text is as wide as about 40 characters: the names shown take up to 12 such lines, the line on the
// rest two of them.
QString bücherzeilen(const QStringList& bücher)
{
    constexpr qsizetype zeilenHöchstens = 12, zeilenFürDenRest = 2, zeichenJeZeile = 40;
    const auto zeilenFür = [&](const QString& buch) {
        return std::max<qsizetype>(1, (buch.size() + 2 + zeichenJeZeile - 1) / zeichenJeZeile);
    };
    qsizetype alle = 0;
    for (const QString& buch : bücher) alle += zeilenFür(buch);
    const qsizetype verfügbar = alle <= zeilenHöchstens ? zeilenHöchstens : zeilenHöchstens - zeilenFürDenRest;
    QStringList zeilen;
    qsizetype belegt = 0;
    for (const QString& buch : bücher) {
        belegt += zeilenFür(buch);
        if (belegt > verfügbar) break;
        // In quotes, as the program's boxes name a book: a name broken over lines is seen as one.
        zeilen << QLatin1Char('\'') + umbrechbar(buch) + QLatin1Char('\'');
    }
    if (zeilen.size() < bücher.size())
        zeilen << QStringLiteral("… und %1 weitere: Der Name eines Haushaltsbuchs ist der Anfang der Namen seiner "
                                 "Dateien im Datenordner, etwa vor '_db.dat'.")
                      .arg(bücher.size() - zeilen.size());
    return zeilen.join(QStringLiteral("\r\n"));
}

// Told as a lost booking file is: "Ja" starts the restore program before anything
// is written, "Nein" goes on with the template's list, and the copies of the lost
// list stay until the user saves a booking again. A list that is there but names no book (its
// last book deleted) is told as such: a backup loaded brings back what it named. The box names the
// books `bücher` lying there, as 'Neues Haushaltsbuch' takes them back.
void verloreneBuchlisteMelden(const QString& datenpfad, bool nenntKeinBuch, const QStringList& bücher)
{
    const QString liste = QDir::toNativeSeparators(QDir(datenpfad).filePath(buchlistenname));
    const QString laden = QStringLiteral("Mit dem Programm '%1' können Sie die Sicherheitskopie vom letzten "
                                         "Programmstart, vom letzten Beenden oder eine selbst erstellte laden. Soll es "
                                         "jetzt aufgerufen werden?\r\n\r\n[Ja] ruft die Sicherheitskopie auf und "
                                         "beendet das Haushaltsbuch, ohne etwas zu schreiben.")
                              .arg(sicherheitskopieProgramm());
    const QString genannt = QStringLiteral(":\r\n") + bücherzeilen(bücher) + QStringLiteral("\r\n\r\n");
    QString text = nenntKeinBuch
        ? QStringLiteral("Die Liste der Haushaltsbücher\r\n%1\r\nnennt kein Haushaltsbuch mehr. Im Datenordner "
                         "liegen aber Haushaltsbücher, die sie nicht nennt")
                .arg(liste)
            + genannt + laden
            + QStringLiteral(" Eine Sicherheitskopie bringt die Liste und die Haushaltsbücher auf ihren Stand zurück: "
                             "Ein Haushaltsbuch, das Sie seitdem gelöscht haben, ist dann wieder da.")
        : QStringLiteral("Die Liste der Haushaltsbücher fehlt:\r\n%1\r\n\r\nIm Datenordner liegen aber "
                         "Haushaltsbücher")
                .arg(liste)
            + genannt + laden;
    text += QStringLiteral("\r\n[Nein] legt eine neue Liste an, die nur das Beispiel-Haushaltsbuch nennt. Die "
                           "vorhandenen Sicherheitskopien der Liste werden nicht überschrieben, bis Sie wieder eine "
                           "Buchung speichern. Ein Haushaltsbuch, das die Liste nicht mehr nennt, holen Sie mit 'Neues "
                           "Haushaltsbuch' unter seinem bisherigen Namen zurück: Seine Buchungen, Konten, Kategorien, "
                           "Stichwörter und Einstellungen bleiben dabei, wie sie sind.");
    const QString titel =
        nenntKeinBuch ? QStringLiteral("Haushaltsbuch-Liste leer") : QStringLiteral("Haushaltsbuch-Liste fehlt");
    if (platform::MsgBox(text, platform::vbExclamation | platform::vbYesNo, titel) == platform::vbYes)
        sicherheitskopieStartenUndBeenden();
}

// A folder under the list's name can be neither read as the list nor replaced by one, here or
// by the restore program: the start names it, says what to do, and ends before anything is written.
void ordnerAlsBuchlisteMelden(const QString& datenpfad)
{
    const QString liste = QDir(datenpfad).filePath(buchlistenname);
    const QFileInfo info(liste);
    if (!info.isDir() || info.isSymLink()) return;
    platform::MsgBox(
        QStringLiteral("Unter dem Namen der Liste der Haushaltsbücher\r\n%1\r\nliegt ein Ordner, keine Datei. So "
                       "kann das Programm die Liste weder lesen noch eine neue anlegen.\r\n\r\nBenennen Sie bitte "
                       "den Ordner '%2' im Datenordner\r\n%3\r\num oder entfernen Sie ihn. Beim nächsten Start "
                       "verfährt das Programm dann wie bei einer fehlenden Liste.\r\n\r\nDas Programm wird "
                       "beendet.")
            .arg(QDir::toNativeSeparators(liste), buchlistenname, QDir::toNativeSeparators(datenpfad)),
        platform::vbCritical | platform::vbOKOnly, QStringLiteral("Haushaltsbuch-Liste unbrauchbar"));
    services().process->end(1);
    std::abort(); // end() does not return
}

} // namespace

void datenordnerEinrichten()
{
    auto& z = zustand();
    z.vorlagenordner = spezialordner(platform::CommonAppData) + QStringLiteral("/Zelvora-Haushaltsbuch/");

    const Datenordner ordner = datenordnerNachRegel();
    z.datenpfad = ordner.pfad;
    z.externerdatenträger = ordner.imProgrammordner ? 1 : 0;
    if (ordner.imProgrammordner) {
        datenordnerAufräumen(z.datenpfad);
        ordnerAlsBuchlisteMelden(z.datenpfad);
        return;
    }
    if (!QFileInfo(z.datenpfad).isDir() && !QDir().mkpath(z.datenpfad))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt werden.").arg(z.datenpfad));
    // A file an interrupted switch left aside is its own, not the template's.
    datenordnerAufräumen(z.datenpfad);
    ordnerAlsBuchlisteMelden(z.datenpfad);

    // A list that cannot be read as one is named, then taken as missing: the template's list takes its place.
    // A regular file is kept aside first: it may be the list, grown by a fault.
    const QString liste = QDir(z.datenpfad).filePath(buchlistenname);
    const QString unbrauchbar = buchlisteUnbrauchbar(liste);
    if (!unbrauchbar.isEmpty()) {
        const QFileInfo info(liste);
        const QString aufbewahrt = info.isFile() && !info.isSymLink()
            ? kopienschutz::dateiAufbewahren(z.datenpfad, liste, services().clock->now())
            : QString();
        const QString verbleib = aufbewahrt.isEmpty()
            ? QStringLiteral("Sie wird nicht gelesen")
            : QStringLiteral("Sie wird nicht gelesen, sondern im Ordner\r\n%1\r\naufbewahrt")
                  .arg(QDir::toNativeSeparators(aufbewahrt));
        platform::MsgBox(QStringLiteral("Die Liste der Haushaltsbücher\r\n%1\r\n%2 %3; das Programm verfährt wie "
                                        "bei einer fehlenden Liste.")
                             .arg(QDir::toNativeSeparators(liste), unbrauchbar, verbleib),
                         platform::vbExclamation | platform::vbOKOnly,
                         QStringLiteral("Haushaltsbuch-Liste unbrauchbar"));
    }
    // A list that names no book is taken as missing too: the start could open none of it.
    const bool ohneBuch = unbrauchbar.isEmpty() && nenntKeinBuch(liste);
    const bool fehlend = !unbrauchbar.isEmpty() || ohneBuch;
    if (const QStringList bücher = bücherOhneListe(z.datenpfad, z.vorlagenordner, fehlend); !bücher.isEmpty()) {
        verloreneBuchlisteMelden(z.datenpfad, ohneBuch, bücher);
        // Guarded before the template's list is put in: a start killed in between
        // must not let the snapshots replace the copies of the lost list.
        alsNeuAngelegtMerken(QDir(z.datenpfad).filePath(buchlistenname));
    }
    for (const QString& datei : vorlagendateien()) {
        const QFileInfo quelle(z.vorlagenordner + datei);
        const bool ersetzen = datei == buchlistenname && fehlend;
        if (!quelle.exists() || (QFileInfo::exists(z.datenpfad + QLatin1Char('/') + datei) && !ersetzen)) continue;
        // What lies under the list's name gives way, itself (a link, never what it leads to).
        if (ersetzen) QFile::remove(liste);
        // An installation may link its templates; the copy is a file of its own,
        // whole or not there, and names a full disk.
        const QFileInfo echt(quelle.canonicalFilePath());
        copyFilesThenSwitch(echt.absolutePath(), z.datenpfad, {{echt.fileName(), datei}});
    }
}

void datenordnerEinrichtenOderBeenden()
{
    try {
        datenordnerEinrichten();
    } catch (const Laufzeitfehler& fehler) {
        platform::MsgBox(fehler.meldung() + QStringLiteral("\r\n\r\nDas Programm wird beendet."),
                         platform::vbCritical, QStringLiteral("Zelvora-Haushaltsbuch"));
        services().process->end(1);
    }
}
