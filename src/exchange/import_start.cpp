// The import start from the main window: profile search and choice, the file
// dialog, reading the chosen profile.

#include "common/import_state.h"
#include "common/shared_state.h"
#include "exchange/fixed_import_window.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_options_window.h"
#include "exchange/import_profile.h"
#include "exchange/profile_choice_window.h"
#include "safety_net/safety_net.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace platform;

namespace {

// profilladen puts this prefix before the profile name when the file held fewer than 13 lines;
// mnuimport1_Click tests for it after loading.
const QString beschädigt = QStringLiteral("$beschädigt$");

QString profilpfad(const QString& name) { return profilpfad(zustand().datenpfad, name); }

void startfehler()
{
    MsgBox(QStringLiteral("Das Öffnen der Datei ist fehlgeschlagen. Vermutlich haben Sie den Vorgang abgebrochen oder "
                          "einen ungültigen Pfad angegeben."),
           vbExclamation, QStringLiteral("Importdatei Öffnen"));
}

// The profile changed last; 0 (the new-format entry) when none is dated after 1970.
int zuletztGeändert(const QStringList& dateien)
{
    QDateTime neuester(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    int wahl = 0;
    for (int i = 0; i < dateien.size(); ++i) {
        const QDateTime geändert = QFileInfo(zustand().datenpfad + QLatin1Char('/') + dateien[i]).lastModified();
        if (geändert > neuester) {
            neuester = geändert;
            // The value is stored one higher than the list index, because choice entry 0 is the
            // new-format entry.
            wahl = i + 1;
        }
    }
    return wahl;
}

// The single damaged profile is put aside, so that the next start does not find it.
void beiseitelegen(const QString& name)
{
    const QString ziel = zustand().datenpfad + QLatin1Char('/') + name + gelöschtendung;
    // QFile::rename does not overwrite an existing file, so an earlier put-aside copy with the
    // same name is removed first.
    QFile::remove(ziel);
    // The safety net is told about the old path only when the rename succeeded.
    if (QFile::rename(profilpfad(name), ziel)) sicherheitsnetz::vomProgrammEntfernt(profilpfad(name));
}

} // namespace

void Form1::mnuimport1_Click()
{
    // Only one assistant may be open at a time.
    if (formgeladen<Form27>()) {
        MsgBox(QStringLiteral("Das Import-Fenster ist bereits geöffnet.\r\n\r\nSchließen Sie bitte zunächst das "
                              "geöffnete Importfenster, bevor Sie eine neue Importdatei aufrufen."),
               vbExclamation, QStringLiteral("Import-Fenster geöffnet"));
        return;
    }
    auto& z = importzustand();
    // The folder is scanned anew on every start, so profiles added or put aside since the last
    // start are seen.
    z.profildateien = profildateienSuchen(zustand().datenpfad);
    z.profilanzahl = int(z.profildateien.size());

    if (z.profilanzahl >= 2) {
        QStringList namen;
        for (const QString& datei : std::as_const(z.profildateien)) namen << profilnameAus(datei);
        Form29& wahl = fenster<Form29>();
        wahl.füllen(namen, zuletztGeändert(z.profildateien));
        // The name is cleared before the modal dialog, so an empty name afterwards means no choice
        // was made, and the start ends with the failure message.
        z.profilname.clear();
        wahl.Show(vbModal);
        if (formgeladen<Form29>()) entladen<Form29>();
        if (z.profilname.isEmpty()) {
            startfehler();
            return;
        }
        // The new-format entry loads no profile and leaves the name empty.
        if (z.profilname == Form29::neuesProfil) z.profilname.clear();
        else profilladen(profilpfad(z.profilname));
    } else if (z.profilanzahl == 1) {
        // A single profile is loaded without asking; with no profiles the start goes straight to
        // the file dialog.
        z.profilname = profilnameAus(z.profildateien[0]);
        profilladen(profilpfad(z.profilname));
    }

    if (z.profilname.startsWith(beschädigt)) {
        // With several profiles the start begins again after profilladen's message, scanning and
        // asking anew.
        if (z.profilanzahl >= 2) {
            mnuimport1_Click();
            return;
        }
        // With one profile the marker is stripped to get the real name back, the file is put
        // aside, and the start ends without the file dialog.
        const QString name = z.profilname.mid(beschädigt.size());
        MsgBox(QStringLiteral("Das Profil '") + name
                   + QStringLiteral("' ist beschädigt oder unvollständig. Es wird daher jetzt gelöscht."),
               vbExclamation, QStringLiteral("Profil beschädigt"));
        beiseitelegen(name);
        z.profilname.clear();
        z.profilanzahl = 0;
        return;
    }

    // The dialog opens at the import file kept in the import state, which a complete profile sets.
    const QString datei = services().fileDialogs->openFile(
        QStringLiteral("Wählen Sie bitte die zu importierende Datei"), z.importdatei, QString());
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        startfehler();
        return;
    }
    z.importdatei = datei;
    fenster<Form27>();
    // The failure path may have closed the assistant while it loaded.
    if (formgeladen<Form27>()) Timer6.setInterval(500);
}

void Form1::profilladen(const QString& pfad)
{
    auto& z = importzustand();
    QFile datei(pfad);
    // A file that cannot be opened is reported but not marked damaged, so the start goes on with
    // the values already in the import state.
    if (!datei.open(QIODevice::ReadOnly)) {
        MsgBox(datei.errorString(), vbOKOnly, QStringLiteral("Fehler beim Einlesen der Import-Optionen"));
        return;
    }
    const Profillesung l = profilLesen(datei.readAll());
    // The values read before an early end stay in the import state.
    if (l.zeilen >= 2) z.importtrenner[10] = l.profil.trenner;
    if (l.zeilen >= 3) z.kopfzeile = l.profil.kopfzeile;
    if (l.zeilen >= 4) z.ohnekopfzeile = l.profil.ohnekopfzeile;
    // Column i comes from line i + 4, so a file of 7 lines sets columns 0 to 2 and leaves the
    // others as they were.
    for (int i = 0; i + 4 < l.zeilen; ++i) z.spaltenzuordnung[size_t(i)] = l.profil.spalten[size_t(i)];
    if (l.vollständig()) {
        // The remembered import file is taken only from a complete profile.
        z.importdatei = l.profil.importdatei;
        return;
    }
    // With a single profile there is no message here, because mnuimport1_Click reports the damage
    // and puts the file aside.
    if (z.profilanzahl >= 2)
        MsgBox(QStringLiteral("Das Profil '") + z.profilname
                   + QStringLiteral("' ist offensichtlich beschädigt oder unvollständig, so dass es nicht mehr "
                                    "benutzt werden kann."),
               vbCritical, QStringLiteral("Profil unvollständig"));
    z.profilname = beschädigt + z.profilname;
}

void Form1::mnuimport2_Click() { fenster<Form14>().Show(vbModal); }
