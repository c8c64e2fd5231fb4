/*
 * Drives the account editor: a grid of account rows that serves as the working copy, buttons to
 * add, change, remove, make standard and set inactive or active again, and options for the main
 * overview's pre-selection. Each change goes the same way. The rows are put into the grid,
 * speichern copies them into kontenalle and kontovorauswahl and writes the settings file, and
 * tabellefüllen reads them back and refills the main window's account lists. New and changed
 * accounts arrive from the Form24 dialog through callbacks, and the opening-balance records in the
 * booking file are added, rewritten or deleted along with them.
 */
#include "lists/account_window.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "lists/account_list.h"
#include "lists/account_setup_window.h"
#include "lists/booking_name_scans.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_grid.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

#include <QFrame>

using namespace platform;

namespace {

// Header text of the grid's single column.
const QString kopfzeile = QStringLiteral("     Konto    ");

// Rules and messages for the shared list-editing helpers: at most kontoHöchstzahl rows, and a
// row's name is its text without the standard mark, passed through klarname.
Listenart kontoArt()
{
    Listenart art;
    art.höchstzahl = kontoHöchstzahl;
    art.voll = QStringLiteral("Es können höchstens 100 Konten verwaltet werden. Bitte löschen Sie ein Konto, um eine "
                              "neues hinzuzufügen.");
    art.ändernTitel = QStringLiteral("Konto ändern");
    art.inaktivÄndern = QStringLiteral("Vor einer Änderung müssen inaktive Konten reaktiviert werden. Klicken Sie dazu "
                                       "auf den Button 'Markiertes Konto reaktivieren'");
    art.verwendet = {QStringLiteral("Das ausgewählte Konto wurde bereits (mindestens) in einer Buchung verwendet und "
                                    "kann deshalb nicht gelöscht werden."),
                     vbCritical, QStringLiteral("Konto löschen")};
    art.löschfrage =
        QStringLiteral("Soll das Konto '%1' sowie der eingegebene Anfangsbestand wirklich gelöscht werden?");
    art.name = [](const QString& zeile) { return klarname(ohneStandardmarke(zeile)); };
    // Whether an account is in use is read from the booking file by kontonutzung.
    art.nutzung = [](const QString& name) { return listenscan::kontonutzung(buchungsdatei::pfad(), name); };
    return art;
}

void linie(QWidget* eltern, int oben)
{
    auto* l = new QFrame(eltern);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    // Draws a sunken line across Frame1 with the form's units divided by 15. For example, oben 570
    // gives y 38, and the frame width 4005 gives 267, less 8.
    l->setGeometry(4, oben / 15, 4005 / 15 - 8, 2);
}

} // namespace

Form3::Form3()
{
    setUpFixed(QStringLiteral("Form3"), QStringLiteral("Konten bearbeiten"), 4605, 6765, fixedToolFlags);

    tab1.Move(315, 315, 3975, 2460);
    Frame1.Move(300, 2910, 4005, 1380);
    placeButtons({
        {VBUSoftButton1, "Hinzufügen", 60, 150, 1260, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Ändern", 1373, 150, 1260, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Entfernen", 2685, 150, 1260, 375, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton6, "Markiertes Konto zum Standard machen", 60, 645, 3885, 315,
         [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton7, "Markiertes Konto inaktiv setzen", 60, 1020, 3885, 315, [this] { VBUSoftButton7_Click(); }},
        {VBUSoftButton3, "Zurück", 60, 135, 1890, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 2025, 135, 1890, 405, [this] { VBUSoftButton4_Click(); }},
    });
    linie(&Frame1, 570);
    linie(&Frame1, 975);

    Frame3.setCaption(QStringLiteral("Vor-Auswahl in der Hauptübersicht"));
    Frame3.Move(315, 4395, 3975, 1050);
    Option1.setValue(true); // before the handlers: choosing saves the settings
    placeButtons({
        {Option1, "Alle Konten (meist bevorzugt)", 240, 270, 3600, 255, [this] { Option1_Click(); }},
        {Option2, "Standardkonto", 240, 525, 3600, 255, [this] { Option2_Click(); }},
        {Option3, "Mehrfachauswahl", 240, 780, 3600, 255, [this] { Option3_Click(); }},
    });

    Frame2.Move(315, 5550, 3975, 600);

    tab1.DblClick = [this] { tab1_DblClick(); };
    tab1.RowColChange = [this] { tab1_RowColChange(); };
}

void Form3::Form_Load()
{
    // The main window is told that the editor is open; Form_Unload tells it the editor is closed
    // again.
    hauptfenster::kontenfensterOffen(true);
    centerOnScreen();
    tabellefüllen();
    // When there is no account at all, the set-up dialog for a new one opens at once.
    if (zeilen().isEmpty()) neuesKonto();
    beschriftungSetzen();
}

void Form3::Form_Unload(int&) { hauptfenster::kontenfensterOffen(false); }

QStringList Form3::zeilen() const { return listengitterZeilen(tab1); }

int Form3::aktuelleZeile() const { return gewählteZeile(tab1); }

void Form3::zeilenSetzen(QStringList neu, const QString& gewählt)
{
    // The rows are sorted before they are shown, so callers may append rows anywhere.
    textSortieren(neu);
    listengitterFüllen(tab1, neu);
    zeileMitTextWählen(tab1, gewählt);
    beschriftungSetzen();
}

void Form3::speichern() { speichernMit([] { opt_speichern(); }); }

void Form3::speichernMit(const std::function<void()>& schreiben)
{
    auto& z = zustand();
    // The pre-selection mode is '1' for Option2 (standard account), '2' for Option3 (multiple
    // selection) and '0' otherwise (all accounts).
    const QChar modus = Option2.Value() ? QLatin1Char('1') : Option3.Value() ? QLatin1Char('2') : QLatin1Char('0');
    const QStringList z1 = zeilen();
    const Kontoslots alle = kontenalleAusZeilen(z1);
    const auto bisher = z.kontenalle;
    const QString vorauswahlBisher = z.kontovorauswahl;
    // Only slots 1 to kontoHöchstzahl are copied, so slot 0 of kontenalle keeps its value.
    for (int i = 1; i <= kontoHöchstzahl; ++i) z.kontenalle[i] = alle[i];
    // For example, with rows "Bargeld" and "Girokonto (Standard)" and Option2 chosen, this gives
    // "1Girokonto"; with no marked row it gives "0".
    z.kontovorauswahl = kontovorauswahlAusZeilen(z1, modus);
    // The old values were taken before the state changed, so a failing write puts both back before
    // the error goes on to the caller.
    try {
        schreiben();
    } catch (...) {
        z.kontenalle = bisher; // memory stays what the file holds
        z.kontovorauswahl = vorauswahlBisher;
        throw;
    }
}

void Form3::tabellefüllen()
{
    auto& z = zustand();
    // konten holds the active accounts in the same slots, with inactive ones as empty strings.
    z.konten = aktiveKonten(z.kontenalle);
    const QStringList z1 = kontozeilen(z.kontenalle, z.kontovorauswahl);
    listengitterEinrichten(tab1, 3910, kopfzeile);
    tab1.setAccessibleName(QStringLiteral("Konten"));
    listengitterFüllen(tab1, z1);
    // The first row becomes current, or no row when the list is empty.
    zeileWählen(tab1, z1.isEmpty() ? -1 : 0);

    hauptfenster::kontenlistenFüllen();

    // An empty kontovorauswahl counts as mode '0', and any character other than '1' or '2' also
    // selects Option1.
    const QChar modus = z.kontovorauswahl.isEmpty() ? QLatin1Char('0') : z.kontovorauswahl.at(0);
    if (modus == QLatin1Char('1')) Option2.setValue(true);
    else if (modus == QLatin1Char('2')) Option3.setValue(true);
    else Option1.setValue(true);
}

void Form3::beschriftungSetzen() { inaktivKnopfBeschriften(VBUSoftButton7, tab1, QStringLiteral("Markiertes Konto")); }

void Form3::Option1_Click() { speichern(); }

void Form3::Option2_Click()
{
    // The standard-account pre-selection is kept and saved only when some row has the standard
    // mark. Otherwise a message says why and Option1 is chosen instead.
    for (const QString& zeile : zeilen())
        if (hatStandardmarke(zeile)) {
            speichern();
            return;
        }
    if (zeilen().isEmpty())
        MsgBox(QStringLiteral("Es ist kein Konto vorhanden, das Sie zum Standardkonto machen können.\r\n\r\nErfassen "
                              "Sie zunächst mindestens ein Konto ('Hinzufügen')."),
               vbExclamation, QStringLiteral("Kein Konto vorhanden"));
    else
        MsgBox(QStringLiteral("Sie haben bisher noch kein Standardkonto gewählt.\r\n\r\nWählen Sie oben ein Konto aus "
                              "und klicken Sie dann auf 'Markiertes Konto zum Standard machen', um das Konto zum "
                              "Standardkonto zu machen."),
               vbExclamation, QStringLiteral("Kein Standardkonto gewählt"));
    Option1.setValue(true);
}

void Form3::Option3_Click() { speichern(); }

void Form3::tab1_DblClick() { VBUSoftButton5_Click(); }

void Form3::tab1_RowColChange() { beschriftungSetzen(); }

void Form3::neuesKonto()
{
    // The dialog gets the current rows for its duplicate check, and it calls kontoHinzufügen only
    // once it has accepted the entry.
    fenster<Form24>().neuZeigen(zeilen(), [this](const QString& name, const listenscan::Anfangsbestand& bestand) {
        kontoHinzufügen(name, bestand);
    });
}

void Form3::kontoHinzufügen(const QString& name, const listenscan::Anfangsbestand& bestand)
{
    QStringList neu = zeilen();
    // The list first: a booking never names an account the list lacks.
    neu.append(neu.isEmpty() ? name + standardmarke : name);
    zeilenSetzen(neu, neu.last());
    speichern();
    // Reading the rows back from the shared state also refreshes konten and the main window's
    // lists before the booking is written.
    tabellefüllen();
    buchungsdatei::anhängen(buchungsdatei::pfad(), listenscan::anfangsbestandSatz(name, bestand));
}

void Form3::kontoÄndern(int zeile, const QString& altname, const QString& name,
                        const listenscan::Anfangsbestand& bestand)
{
    QStringList neu = zeilen();
    // A row keeps its standard mark under the new name.
    neu[zeile] = hatStandardmarke(neu[zeile]) ? name + standardmarke : name;
    zeilenSetzen(neu, neu[zeile]);
    try {
        // The bookings and the settings file are replaced together.
        speichernMit([&] {
            // optionenInhalt is called inside the writer, after speichernMit has put the new rows
            // into the shared state, so the settings content written with the bookings already
            // holds them.
            listenscan::kontoÄndern(buchungsdatei::pfad(), altname, name, bestand,
                                    {{optionsdateiPfad(), optionenInhalt()}});
        });
    } catch (const Laufzeitfehler&) {
        tabellefüllen(); // shows what the settings file holds now
        throw;
    }
    tabellefüllen();
}

void Form3::VBUSoftButton1_Click()
{
    // A full list is left to listeVoll, and the dialog opens only when the list is not full.
    if (!listeVoll(zeilen(), kontoArt())) neuesKonto();
}

void Form3::VBUSoftButton5_Click()
{
    const int zeile = aktuelleZeile();
    // With no current row there is nothing to change; a double click on the grid ends here as
    // well.
    if (zeile < 0) return;
    const QString text = zeilen()[zeile];
    // Inactive rows are refused by inaktivNichtÄndern and must be reactivated first.
    if (inaktivNichtÄndern(text, kontoArt())) return;
    const QString altname = ohneStandardmarke(text);
    // The row index and old name are captured by value, so the callback changes the row that was
    // current when the dialog opened.
    auto ändern = [this, zeile, altname](const QString& name, const listenscan::Anfangsbestand& bestand) {
        kontoÄndern(zeile, altname, name, bestand);
    };
    fenster<Form24>().ändernZeigen(altname, zeilen(), zeile, ändern);
}

void Form3::VBUSoftButton2_Click()
{
    const Listenstand stand = listenstand(tab1);
    const auto änderung = eintragEntfernen(stand, kontoArt());
    if (!änderung) return;
    // The removed account's opening-balance records are marked deleted in the booking file.
    listenscan::anfangsbeständeLöschen(buchungsdatei::pfad(), änderung->alt);
    QStringList z1 = änderung->zeilen;
    textSortieren(z1);
    // If the removed row was the standard account, the first remaining row in sorted order takes
    // the mark. For example, removing "Girokonto (Standard)" from Bargeld, Girokonto and Sparbuch
    // gives "Bargeld (Standard)".
    if (hatStandardmarke(stand.zeilen[stand.zeile]) && !z1.isEmpty()) z1[0] += standardmarke;
    zeilenSetzen(z1, QString());
    // With no rows left there can be no standard account, so the pre-selection falls back to all
    // accounts.
    if (z1.isEmpty()) Option1.setValue(true);
    speichern();
    tabellefüllen();
    VBUSoftButton3.SetFocus();
}

void Form3::VBUSoftButton6_Click()
{
    const int zeile = aktuelleZeile();
    if (zeile < 0) return;
    QStringList z1 = zeilen();
    if (istInaktiv(z1[zeile])) {
        MsgBox(QStringLiteral("Um ein inaktives Konto zum Standardkonto zu machen, muss es zunächst reaktiviert "
                              "werden. Klicken Sie dazu bitte auf den Button 'Markiertes Konto reaktivieren'"),
               vbExclamation, QStringLiteral("Konto zum Standard machen"));
        return;
    }
    // The marks are stripped from every row first, so afterwards exactly one row carries the mark.
    for (QString& z : z1) z = ohneStandardmarke(z);
    z1[zeile] += standardmarke;
    // The grid is refilled without sorting, so index zeile still names the same row for
    // zeileWählen.
    listengitterFüllen(tab1, z1);
    zeileWählen(tab1, zeile);
    speichern();
    tabellefüllen();
    // tabellefüllen selects the first row, so the new standard row is selected again by its text.
    zeileMitTextWählen(tab1, z1[zeile]);
    beschriftungSetzen();
}

void Form3::VBUSoftButton7_Click()
{
    const int zeile = aktuelleZeile();
    QStringList z1 = zeilen();
    QString neu;
    // An inactive current row is reactivated; otherwise the current row is to become inactive.
    if (zeile >= 0 && istInaktiv(z1[zeile])) {
        neu = reaktivieren(z1[zeile]);
    } else {
        // Setting a row inactive needs at least one other active row. For example, with two rows
        // of which one is already inactive, the other cannot be set inactive; with no current row,
        // only the message is shown.
        int andereAktive = 0;
        for (int i = 0; i < z1.size(); ++i)
            if (i != zeile && !istInaktiv(z1[i])) ++andereAktive;
        if (zeile < 0 || andereAktive == 0) {
            MsgBox(QStringLiteral("Das Konto kann nicht inaktiv gesetzt werden, da mindestens ein aktives Konto "
                                  "vorhanden sein muss.\r\n\r\nErfassen Sie bitte zunächst mindestens ein weiteres "
                                  "Konto ('Hinzufügen')."),
                   vbExclamation, QStringLiteral("Konto inaktiv setzen"));
            return;
        }
        // The standard mark is dropped when a row goes inactive, so this path never leaves an
        // inactive row marked.
        neu = inaktivSetzen(ohneStandardmarke(z1[zeile]));
    }
    z1[zeile] = neu;
    zeilenSetzen(z1, neu);
    speichern();
    tabellefüllen();
    zeileMitTextWählen(tab1, neu);
    beschriftungSetzen();
}

void Form3::VBUSoftButton3_Click()
{
    bool standard = false;
    // Leaving without a standard account asks first, and answering Yes keeps the editor open so
    // one can be chosen.
    for (const QString& zeile : zeilen()) standard = standard || hatStandardmarke(zeile);
    if (!standard
        && MsgBox(QStringLiteral("Sie können das Konto, das Sie am häufigsten nutzen, als Standardkonto wählen. Das "
                                 "Standardkonto ist in den Konto-Eingabefeldern vor-ausgewählt und erhöht damit die "
                                 "Erfassungsgeschwindigkeit.\r\n\r\nWenn Sie ein Standardkonto bestimmen möchten, "
                                 "klicken Sie bitte auf 'Ja' und klicken anschließend auf ein Konto, so dass es "
                                 "markiert wird. Abschließend klicken Sie auf die Schaltfläche 'Markiertes Konto zum "
                                 "Standard machen'."),
                  vbYesNo | vbInformation, QStringLiteral("Standardkonto wählen?"))
            == vbYes)
        return;
    // Otherwise the rows are reloaded from the shared state, saved once more and the main overview
    // is refreshed before the window unloads.
    tabellefüllen();
    speichern();
    hauptfenster::übersichtFüllen();
    Hide();
    entladen(this);
}

void Form3::VBUSoftButton4_Click() { hilfe(47); }
