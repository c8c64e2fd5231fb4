/*
 * Form4 edits the person list by running the shared edit flow with the person Listenart that
 * personArt builds. An added or removed entry goes through übernehmen: the grid is filled, saved
 * via personenSpeichern and rebuilt from the slots. A rename goes through personÄndern, so the
 * bookings change too. Form_Load sets up and fills the grid after construction. tabellefüllen also
 * passes the rows to the main window's person lists, so each refill keeps those in step.
 */
#include "lists/person_window.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_grid.h"
#include "lists/person_list.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

using namespace platform;

namespace {

// Built anew on each click, so nutzung scans the booking file at its current path; adding and
// renaming use the same rules.
Listenart personArt()
{
    Listenart art;
    art.höchstzahl = personenHöchstzahl;
    art.voll = QStringLiteral("Es können höchstens 100 Personen verwaltet werden. Bitte löschen Sie einen Eintrag, um "
                              "eine neue Person hinzuzufügen.");
    art.hinzufügenFrage = QStringLiteral("Bitte geben Sie die Person ein, die Sie hinzufügen möchten.");
    art.hinzufügenTitel = QStringLiteral("Person hinzufügen");
    art.hinzufügenRegeln = personRegeln();
    art.ändernFrage = QStringLiteral("Sie können den folgenden Eintrag nun ändern. Die Änderung wird in allen "
                                     "bisherigen Buchungen vorgenommen.");
    art.ändernTitel = QStringLiteral("Person ändern");
    art.ändernRegeln = personRegeln();
    art.verwendet = {QStringLiteral("Der Name der ausgewählten Person wurde bereits (mindestens) in einer Buchung "
                                    "verwendet und kann deshalb nicht gelöscht werden."),
                     vbCritical, QStringLiteral("Löschen")};
    art.löschfrage = QStringLiteral("Soll der Eintrag '%1' wirklich gelöscht werden?");
    art.nutzung = [](const QString& name) {
        return listenscan::nutzung(listenscan::personVerwendet(buchungsdatei::pfad(), name));
    };
    return art;
}

} // namespace

Form4::Form4()
{
    // 4695 by design; taller by the frame's allowance so "Zurück"'s frame shows whole.
    // Wide enough for the whole title beside the title bar's buttons; the controls sit in the middle.
    setUpFixed(QStringLiteral("Form4"), QStringLiteral("Personennamen bearbeiten"), 4650, 4785, fixedToolFlags);

    tab1.Move(735, 315, 3165, 2460);
    Frame2.Move(735, 2970, 3165, 510);
    Frame1.Move(735, 3780, 3165, 600);
    placeButtons({
        {VBUSoftButton1, "Hinzufügen", 45, 135, 1005, 315, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Ändern", 1070, 135, 970, 315, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Entfernen", 2055, 135, 1050, 315, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton3, "Zurück", 45, 135, 1520, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 1580, 135, 1520, 405, [this] { VBUSoftButton4_Click(); }},
    });
    tab1.DblClick = [this] { tab1_DblClick(); };
}

void Form4::Form_Load()
{
    // The grid is set up before it is filled, so rows arrive in a configured grid.
    listengitterEinrichten(tab1, 3300);
    tab1.setAccessibleName(QStringLiteral("Personen"));
    centerOnScreen();
    tabellefüllen();
}

void Form4::speichern() { personenSpeichern(listengitterZeilen(tab1)); }

void Form4::tabellefüllen()
{
    const auto& z = zustand();
    QStringList zeilen;
    // Blank slots are skipped, but a kept name keeps its trailing blanks; the trimming serves only
    // the test.
    for (int i = 1; i <= personenHöchstzahl; ++i)
        if (!ohneNachgestellteLeerzeichen(z.personen[i]).isEmpty()) zeilen.append(z.personen[i]);
    textSortieren(zeilen);
    listengitterFüllen(tab1, zeilen);
    // Row 0 is selected only when rows exist, since an empty grid has none to select.
    if (!zeilen.isEmpty()) zeileWählen(tab1, 0);
    hauptfenster::personenlistenFüllen(zeilen);
}

// The sorted rows go into the grid first because speichern reads the grid back; tabellefüllen then
// rebuilds from the saved slots, and the chosen entry is found again by its text.
void Form4::übernehmen(const Listenänderung& änderung)
{
    QStringList sortiert = änderung.zeilen;
    textSortieren(sortiert);
    listengitterFüllen(tab1, sortiert);
    speichern();
    tabellefüllen();
    zeileMitTextWählen(tab1, änderung.gewählt);
}

void Form4::tab1_DblClick() { VBUSoftButton5_Click(); }

void Form4::VBUSoftButton1_Click()
{
    if (const auto änderung = eintragHinzufügen(listengitterZeilen(tab1), personArt())) übernehmen(*änderung);
}

void Form4::VBUSoftButton2_Click()
{
    if (const auto änderung = eintragEntfernen(listenstand(tab1), personArt())) übernehmen(*änderung);
}

// A rename takes the personÄndern path because the name changes in the bookings as well; the
// overview is refilled afterwards since its bookings may now carry the new name.
void Form4::VBUSoftButton5_Click()
{
    const Listenstand stand = listenstand(tab1);
    const auto änderung = eintragÄndern(stand, personArt());
    if (!änderung) return;
    try {
        personÄndern(*änderung);
    } catch (const Laufzeitfehler&) {
        tabellefüllen(); // shows what the settings file holds now
        throw;
    }
    tabellefüllen();
    zeileMitTextWählen(tab1, änderung->gewählt);
    hauptfenster::übersichtFüllen();
}

void Form4::VBUSoftButton3_Click()
{
    Hide();
    entladen(this);
}

void Form4::VBUSoftButton4_Click() { hilfe(46); }
