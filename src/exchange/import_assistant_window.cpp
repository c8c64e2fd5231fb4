/*
 * Builds the import assistant's window: a grid whose rows name the input fields, a column choice
 * laid over each row, two hidden "!" warnings, a button row, and a hint box that can be hidden to
 * shrink the window. Form_Load resets the shared import state and then runs tabellefüllen. It
 * keeps the separators, header settings and column mapping only while a profile name is set.
 * "Weiter" hands the first row to the main window and gives way to "<<" and ">>". Mouse moves over
 * the grid or its header reach tab1_MouseMove through the event filter, and closing offers to save
 * a profile unless profilnichtspeichern is 1.
 */
#include "exchange/import_assistant_window.h"

#include "common/import_state.h"
#include "common/shared_procedures.h"
#include "exchange/import_options_window.h"
#include "platform/handler_scope.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>

using namespace platform;

namespace {

// A blank line between paragraphs of the message boxes and the hint box.
const QString absatz = QStringLiteral("\r\n\r\n");

// Shared opening of optionenAnbieten and of the no-profile branch of fehlerbehandlung1; the
// trailing space lets the next sentence follow directly.
const QString analyseFehlgeschlagen = QStringLiteral(
    "Das Programm hat versucht, Ihre Datei durch eine Analyse der Datenstruktur zu importieren. Offensichtlich "
    "enthält die Datei jedoch nur wenig oder keine Daten, die einwandfrei zugeordnet werden können. Es wird daher "
    "empfohlen, eine Anpassung der Einstellungen vorzunehmen. ");
// Closes both of those messages; on "OK" the options window is opened.
const QString fensterÖffnenFrage =
    QStringLiteral("Soll das entsprechende Fenster für die Import-Einstellungen geöffnet werden?");

constexpr int rot = 255;
constexpr int grün = 0x00FF00;

// Takes the role's colour from the application palette as it is now and converts it with
// qcolorToBgr into the int that setBackColor and setForeColor take.
int systemfarbe(QPalette::ColorRole rolle) { return qcolorToBgr(QGuiApplication::palette().color(rolle)); }

} // namespace

Form27::Form27()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setCaption(QStringLiteral("Import"));
    // Full height with the hint box: Frame2 ends at 5895 + 240 = 6135 twips, inside 6540.
    fensterhöheSetzen(6540);

    // Must run before the loop below, which places each choice using the column widths and row
    // height set here.
    rasterAnlegen();

    // Choice i covers column 1 of grid row i + 1, below the header row. For i = 0: x = 15 + 1300 =
    // 1315, y = zeilenoberkante(1) = 315, width 2500. The click lambda keeps i, so each choice
    // reports its own index.
    for (int i = 0; i < anzahlSpaltenwahlen; ++i) {
        ComboBox& wahl = Combo1.add(i, &tab1, ComboBox::DropdownList);
        wahl.Move(15 + tab1.ColWidth(0), zeilenoberkante(i + 1), tab1.ColWidth(1), zeilenhöhe);
        wahl.setAccessibleName(QString::fromUtf8(eingabefeldnamen[size_t(i)]));
        wahl.Click = [this, i] { Combo1_Click(i); };
    }

    // Both "!" buttons start hidden.
    for (SoftButton* warnung : {&VBUSoftButton6, &VBUSoftButton9}) {
        warnung->setForeColor(rot);
        warnung->setFontBold(true);
        warnung->setVisible(false);
    }
    VBUSoftButton6.setAccessibleName(QStringLiteral("Hinweis zum Dateiformat"));
    VBUSoftButton9.setAccessibleName(QStringLiteral("Ungültiges Datumsformat"));

    // The button row sits below the grid, which ends at 210 + 3360 = 3570. "Weiter" starts at 30
    // and is 2955 wide, so it covers exactly the space of "<<" (30..1515) and ">>" (1515..3000),
    // which it replaces.
    Frame1.Move(180, 3630, 7560, 480);
    // 345 high instead of 315: the 13.5-point arrows need that height.
    placeButtons({
        {VBUSoftButton6, "!", 3570, zeilenoberkante(0), 225, 285, [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton9, "!", 7275, zeilenoberkante(2), 225, 285, [this] { VBUSoftButton9_Click(); }},
        {VBUSoftButton1, "<<", 30, 90, 1485, 345, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton2, ">>", 1515, 90, 1485, 345, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton5, "Optionen", 3000, 90, 1485, 345, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton3, "Schließen", 4485, 90, 1485, 345, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 5970, 90, 1545, 345, [this] { VBUSoftButton4_Click(); }},
        {VBUSoftButton7, "Weiter", 30, 90, 2955, 345, [this] { VBUSoftButton7_Click(); }},
    });
    VBUSoftButton1.setFontSize(13.5);
    VBUSoftButton1.setFontBold(true);
    VBUSoftButton1.setToolTipText(QStringLiteral("Vorheriger Datensatz"));
    VBUSoftButton1.setAccessibleName(QStringLiteral("Vorheriger Datensatz"));
    VBUSoftButton2.setFontSize(13.5);
    VBUSoftButton2.setToolTipText(QStringLiteral("Nächster Datensatz"));
    VBUSoftButton2.setAccessibleName(QStringLiteral("Nächster Datensatz"));

    // Locked, borderless and in the button colour, the hint box reads as a notice and not as an
    // input field.
    Text1.Move(180, 4260, 7515, 1665);
    Text1.setLocked(true);
    Text1.setBorderStyle(false);
    Text1.setBackColor(systemfarbe(QPalette::Button));
    Text1.setAccessibleName(QStringLiteral("Hinweise"));

    // As wide as the hint box, so the one button spans the whole strip below it.
    Frame2.Move(180, 5895, 7515, 240);
    placeButtons({{VBUSoftButton8, "Hinweisfeld ausblenden", 0, 0, 7515, 240, [this] { VBUSoftButton8_Click(); }}});

    // The hint box never keeps the focus.
    Text1.GotFocus = [this] { tab1.setFocus(); };
    // Mouse tracking makes moves arrive without a pressed button. The header's viewport is watched
    // too, so the tooltip follows the pointer there as well.
    for (QWidget* fläche : {tab1.viewport(), tab1.horizontalHeader()->viewport()}) {
        fläche->setMouseTracking(true);
        fläche->installEventFilter(this);
    }
}

// Maps the point from the watched viewport into tab1's coordinates, so header and cells share one
// origin. It converts x and y to twips and passes 0 for button and shift. The event is always
// passed on to Form::eventFilter and never consumed here.
bool Form27::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* fläche = static_cast<QWidget*>(watched);
        const QPoint imRaster = fläche->mapTo(&tab1, static_cast<QMouseEvent*>(event)->position().toPoint());
        guarded([&] { tab1_MouseMove(0, 0, float(pixelsToTwips(imRaster.x())), float(pixelsToTwips(imRaster.y()))); });
    }
    return Form::eventFilter(watched, event);
}

// Three columns: header row 0, then one row per input field. The widths add up to 1300 + 2500 +
// 3700 = 7500 twips, inside the grid's 7575, with scrollbars off. Column 2 has no header text.
void Form27::rasterAnlegen()
{
    tab1.Move(180, 210, 7575, 3360);
    tab1.setAccessibleName(QStringLiteral("Zuordnung der Eingabefelder"));
    tab1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tab1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tab1.setCols(3);
    // One row more than there are input fields for the header; setFixedRows(1) keeps it as a title
    // row.
    tab1.setRows(anzahlEingabefelder + 1);
    tab1.setFixedRows(1);
    // The same zeilenhöhe is used by zeilenoberkante, so the choices line up with the grid rows.
    tab1.setRowHeight(zeilenhöhe);
    const int breiten[] = {1300, 2500, 3700};
    for (int c = 0; c < 3; ++c) tab1.setColWidth(c, breiten[c]);
    tab1.setTextMatrix(0, 0, QStringLiteral("Eingabefeld"));
    tab1.setTextMatrix(0, 1, QStringLiteral("...entspricht Importüberschrift"));
    for (int i = 0; i < anzahlEingabefelder; ++i)
        tab1.setTextMatrix(i + 1, 0, QString::fromUtf8(eingabefeldnamen[size_t(i)]));
}

// "Weiter" stands where "<<" and ">>" are until the first row is handed over.
void Form27::weiterZeigen(bool zeigen)
{
    VBUSoftButton7.setVisible(zeigen);
    VBUSoftButton1.setVisible(!zeigen);
    VBUSoftButton2.setVisible(!zeigen);
}

// The limits are lifted first because the previous setFixedSize pinned minimum and maximum to the
// old size, and Move could not change the height otherwise. The width is always 7905; afterwards
// the window is fixed at the new size again.
void Form27::fensterhöheSetzen(int twips)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Move(Left(), Top(), 7905, twips);
    setFixedSize(size());
}

// Starts each import on the main window's first tab. The caption shows only the file name, not its
// path.
void Form27::Form_Load()
{
    auto& z = importzustand();
    weiterZeigen(true);
    hauptfenster::tabWählen(0);
    setCaption(QStringLiteral("Import \"") + QFileInfo(z.importdatei).fileName() + QStringLiteral("\""));

    // Row position, booking, counters and the save marker are reset for every load; konto and
    // person -1 mean none chosen yet.
    überschriften.fill(QString());
    zeilenfelder.fill(QString());
    z.trennerzähler.fill(0);
    z.importzeile = 0;
    z.importbuchung = 0;
    z.importkonto = -1;
    z.importperson = -1;
    z.importübernahme = 0;
    buchungsanzahl = 0;
    profilnichtspeichern = 0;
    // With a profile name these settings come from the profile and are left as they are.
    if (z.profilname.isEmpty()) {
        z.importtrenner.fill(QString());
        z.kopfzeile = 0;
        z.ohnekopfzeile = 0;
        z.spaltenzuordnung.fill(0);
    }
    centerOnScreen();
    tabellefüllen();
}

// cancel is never set, so closing is not held up. profilnichtspeichern is set to 1 by the failure
// paths that close the window, and then no profile is offered.
void Form27::Form_QueryUnload(int&, int)
{
    if (profilnichtspeichern != 1) profilspeichern();
    importzustand().importübernahme = 0;
}

void Form27::Combo1_Click(int index)
{
    // Clicks raised while the analysis fills the lists show nothing.
    if (auswahlFüllen) return;
    feldinhalte();
    // Focus is given back only while the window is still loaded.
    if (formgeladen(this)) Combo1[index].SetFocus();
}

// The hint is set and the buttons swapped before karteifüllen copies the row into the main
// window's open tab.
void Form27::VBUSoftButton7_Click()
{
    Text1.setText(QStringLiteral("Die zugeordneten Daten der ersten Buchung wurden nun in das Hauptfenster übertragen "
                                 "(schieben Sie dieses Importfenster ggf. zur Seite).")
                  + absatz
                  + QStringLiteral("Wählen Sie im Hauptfenster bitte wie gewohnt die Buchungsart durch Klick auf einen "
                                   "der Kartei-Reiter 'Ausgabe', 'Einnahme' oder 'Transfer'. Dann ergänzen Sie die "
                                   "importierten Eingaben und speichern diese ab.")
                  + absatz
                  + QStringLiteral("Sie können dieses Hinweisfeld nun ausblenden, um das Fenster zu verkleinern."));
    weiterZeigen(false);
    karteifüllen();
}

void Form27::VBUSoftButton3_Click() { entladen(this); }

void Form27::VBUSoftButton4_Click() { hilfe(100); }

void Form27::VBUSoftButton5_Click() { importoptionenZeigen(); }

void Form27::VBUSoftButton6_Click() { optionenAnbieten(); }

// Returns true only when "OK" opened the options; VBUSoftButton6_Click ignores the result.
bool Form27::optionenAnbieten()
{
    if (MsgBox(analyseFehlgeschlagen
                   + QStringLiteral("Häufig genügt zum Beispiel schon die Ermittlung der Zeilennummer, in der sich die "
                                    "Spaltenüberschriften der Importdatei befinden (siehe Hilfe).")
                   + absatz + fensterÖffnenFrage,
               vbInformation | vbOKCancel, QStringLiteral("Datenimport"))
        != vbOK)
        return false;
    importoptionenZeigen();
    return true;
}

// The hint box and this button end up below the window's edge; hidden, no
// strip of them shows there.
void Form27::VBUSoftButton8_Click()
{
    // 4800 keeps the button row, which ends at 3630 + 480 = 4110, and cuts off the hint box, which
    // starts at 4260.
    fensterhöheSetzen(4800);
    Text1.setVisible(false);
    Frame2.setVisible(false);
}

void Form27::VBUSoftButton9_Click()
{
    MsgBox(QStringLiteral("Der Inhalt dieses Eingabefeldes kann nicht als gültiges Datumsformat erkannt werden und "
                          "wird daher nicht übernommen."),
           vbExclamation, QStringLiteral("Ungültiges Datumsformat"));
}

// Only x decides the tooltip, together with the booking on display; y is not used.
void Form27::tab1_MouseMove(int, int, float x, float) { tab1.setToolTip(rastertipp(x, importzustand().importbuchung)); }

void Form27::weiterknopfFarbe(QPalette::ColorRole rolle) { VBUSoftButton2.setForeColor(systemfarbe(rolle)); }
// Sets ">>" green with the literal value.
void Form27::weiterknopfGrün() { VBUSoftButton2.setForeColor(0x00FF00); }

// titel appends fehlertext to "Fehler". schließen marks that no profile is to be offered, clears
// fehlertext and unloads the window.
void Form27::fehlerbehandlung1()
{
    auto& z = importzustand();
    tab1.setVisible(true);
    const QString titel = QStringLiteral("Fehler") + fehlertext;
    const auto schließen = [this] {
        profilnichtspeichern = 1;
        fehlertext.clear();
        entladen(this);
    };
    // Without a profile in use (a new format chosen, or "Neu laden") no profile is to blame:
    // the options are offered as when there is none.
    const int profile = z.profilname.isEmpty() ? 0 : z.profilanzahl;
    // Any open options window is closed before the options are offered anew.
    if (profile == 0) {
        importoptionenSchließen();
        if (MsgBox(analyseFehlgeschlagen + absatz + fensterÖffnenFrage, vbExclamation | vbOKCancel, titel) == vbOK)
            importoptionenZeigen();
        else schließen();
    } else if (profile == 1) {
        // On "OK" every setting the profile gave is cleared and the analysis runs again. With
        // profilname now empty, a second failure takes the no-profile branch above and not this
        // one again.
        if (MsgBox(
                QStringLiteral("Beim Import der Daten ist ein Fehler aufgetreten. Offensichtlich gibt es ein Problem "
                               "mit dem Profil, das beim Importieren der letzten Datei erstellt wurde.")
                    + absatz
                    + QStringLiteral("Es wird daher nun versucht, die Datei durch eine Analyse der Datenstruktur zu "
                                     "importieren."),
                vbExclamation | vbOKCancel, titel)
            != vbOK) {
            schließen();
            return;
        }
        z.profilname.clear();
        überschriften.fill(QString());
        zeilenfelder.fill(QString());
        z.trennerzähler.fill(0);
        z.importtrenner.fill(QString());
        z.spaltenzuordnung.fill(0);
        z.importzeile = 0;
        z.importbuchung = 0;
        z.importkonto = -1;
        z.importperson = -1;
        z.kopfzeile = 0;
        z.ohnekopfzeile = 0;
        tabellefüllen();
    } else {
        MsgBox(
            QStringLiteral("Beim Import der Daten ist ein Fehler aufgetreten. Offensichtlich gibt es ein Problem mit "
                           "dem von Ihnen gewählten Profil.")
                + absatz + QStringLiteral("Rufen Sie den Import bitte erneut auf und wählen Sie ein anderes Profil."),
            vbExclamation, titel);
        importoptionenSchließen();
        profilnichtspeichern = 1;
        entladen(this);
    }
}
