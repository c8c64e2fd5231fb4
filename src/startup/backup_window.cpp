/*
 * Form7 lets the user back up the data files into a chosen folder. Form_Load suggests the user's
 * home folder. Form_Activate, which runs after it, replaces that with the stored folder when it
 * still exists. "Speichern" runs `sichern` inside a handler that shows any error in a message box.
 * `sichern` checks the folder, stores it, copies the data files, re-reads the book, confirms, and
 * unloads the window. It may then show tip 16.
 */
#include "startup/backup_window.h"

#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "startup/backup_path_file.h"
#include "startup/data_copy.h"
#include "startup/hint_window.h"
#include "main_window/main_window_operations.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

using namespace platform;

namespace {

// True when both paths match after separator normalisation and `cleanPath`, ignoring case, or when
// `isSameFolder` says they are one folder. An empty program folder always gives false.
bool istProgrammordner(const QString& ordner)
{
    const QString programm = programmordner();
    if (programm.isEmpty()) return false;
    return QDir::cleanPath(QDir::fromNativeSeparators(ordner))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(programm)), Qt::CaseInsensitive)
        == 0
        || isSameFolder(ordner, programm);
}

} // namespace

Form7::Form7()
{
    // The folder row is as wide as the restore program's, so a chosen folder shows whole.
    constexpr int breite = wholePathWidth;
    Label1.setWordWrap(true);
    Label1.Move(120, 120, breite, 495);
    const int zeilenende = placeFolderRow(
        folderBox, {chooseFolderButton, "Ordner wählen ...", 0, 0, 1560, 375, [this] { chooseFolderButton_Click(); }},
        120, 765, breite);
    // Three equal buttons over the row's width.
    const int knopfzeile = zeilenende + 330;
    // Buttons start at 120, 405+knopfbreite and 690+2·knopfbreite, so each gap is 285 and three
    // buttons plus two gaps span `breite`. Integer division can leave up to 2 twips unused at the
    // right.
    constexpr int knopfbreite = (breite - 2 * 285) / 3;
    placeButtons({
        {VBUSoftButton1, "Speichern", 120, knopfzeile, knopfbreite, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Abbrechen", 405 + knopfbreite, knopfzeile, knopfbreite, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 690 + 2 * knopfbreite, knopfzeile, knopfbreite, 375, [this] { VBUSoftButton2_Click(); }},
    });
    setUpFixed(QStringLiteral("Form7"), QStringLiteral("Sicherheitskopie"), breite + 360, knopfzeile + 1080);
}

void Form7::Form_Load()
{
    centerOnScreen();
    // Without a stored folder the user's home is the first suggestion, not wherever the program was started.
    folderBox.setPath(services().specialFolders->folder(Profile));
}

void Form7::Form_Activate()
{
    // A stored folder that is gone leaves the default.
    const QString gespeichert = sicherheitskopiepfadLesen();
    // A stored value that cannot be read also comes back as "", so it too keeps the suggestion
    // from Form_Load.
    if (!gespeichert.isEmpty() && QFileInfo(gespeichert).isDir()) folderBox.setPath(gespeichert);
}

void Form7::chooseFolderButton_Click() { folderBox.choose(QStringLiteral("Ordner für die Sicherheitskopie wählen")); }

void Form7::VBUSoftButton1_Click()
{
    try {
        // Errors from `sichern` leave the window open, so another folder can be tried. A
        // Laufzeitfehler shows its own `meldung()`, and any other std::exception shows its
        // `what()` text.
        sichern();
    } catch (const Laufzeitfehler& fehler) {
        MsgBox(fehler.meldung(), vbInformation, QStringLiteral("Fehler"));
    } catch (const std::exception& fehler) {
        MsgBox(QString::fromUtf8(fehler.what()), vbInformation, QStringLiteral("Fehler"));
    }
}

void Form7::sichern()
{
    auto& z = zustand();
    const QString ordner = folderBox.path();
    // Thrown rather than shown, so the caller's handler reports it like any other failure.
    if (ordner.isEmpty())
        throw Laufzeitfehler(Laufzeitfehler::PfadNichtGefunden, QStringLiteral("Pfad nicht gefunden"));

    // Copying into the data folder would overwrite the data with themselves, and
    // a folder inside it would end up in no copy.
    if (isSameOrInsideFolder(ordner, z.datenpfad)) {
        MsgBox(QStringLiteral("Der von Ihnen angegebene Pfad entspricht dem Pfad der Anwendungsdaten. Da sich hier die "
                              "Programmdaten befinden, kann in diesen Ordner keine Sicherheitskopie der Daten erstellt "
                              "werden.\r\n\r\nWählen Sie bitte ein anderes Verzeichnis."),
               vbExclamation, QStringLiteral("Sicherheitskopie"));
        // Returns before anything is stored or copied, and the window stays open for another
        // choice.
        return;
    }

    // The question is only asked for the program folder. "No" aborts, and "Yes" falls through to
    // the save.
    if (istProgrammordner(ordner)
        && MsgBox(
               QStringLiteral("Sie sind dabei, die Sicherheitskopie im Programmpfad anzulegen. Bei einer Sicherung in "
                              "den Programmpfad werden die Dateien ggf. in den Virtualstore umgeleitet und sind damit "
                              "schwer auffindbar.\r\n\r\nWir empfehlen die Sicherung auf einen USB-Stick, eine "
                              "externe Festplatte oder zumindest auf eine andere Festplattenpartition.\r\n\r\n"
                              "Möchten Sie die Sicherheitskopie trotz dieser Warnung im Programmpfad speichern?"),
               vbInformation | vbYesNo, QStringLiteral("Sicherung im Programmpfad"))
            == vbNo)
        return;

    // Stored before copying. If the file cannot be written, the raised error stops the save before
    // any data is copied.
    sicherheitskopiepfadSpeichern(QDir::toNativeSeparators(ordner));
    datdateienKopieren(z.datenpfad, ordner);
    {
        Neuladen neuladen;
        hauptfenster::buchEinlesen();
    }
    // Whether OK or Cancel is clicked, the window is unloaded next.
    MsgBox(QStringLiteral("Die Sicherheitskopie wurde gespeichert."), vbInformation | vbOKCancel,
           QStringLiteral("Sicherheitskopie"));
    entladen(this); // no member of this window is used after this
    // `z` is a reference to shared state, not a window member, so it is still valid after the
    // unload.
    if (z.tippnichtmehr[16] == 0 && z.autosicherung == 0 && z.tippsanzeigen == 1) tippzeigen(16);
}

void Form7::VBUSoftButton2_Click() { hilfe(70); }

// Unloads without storing the folder or copying anything.
void Form7::VBUSoftButton5_Click() { entladen(this); }
