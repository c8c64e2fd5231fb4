/*
 * Runs the category editor window, with one grid of entries per tab for expenses and incomes. Add,
 * remove and the inactive toggle go through the shared list dialogues configured by kategorieArt
 * and end in übernehmen, which writes only the list file and the shared slots. Ändern instead
 * renames the category in the booking file and keyword file too, then rebuilds the main window's
 * overview. Every refill also refills the main window's category list of each column.
 */
#include "lists/category_window.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/category_list.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_grid.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"
#include "main_window/main_window_operations.h"

#include <algorithm>

using namespace platform;

namespace {

const QString markiert = QStringLiteral("Markierte Kategorie");

// The dialogues of the tab's list (0 expenses, 1 incomes).
Listenart kategorieArt(int spalte)
{
    Listenart art;
    // This is kept at least 1 even when the entries of an overlong file take every place.
    art.höchstzahl = std::max(1, kategorieplätze(spalte));
    art.voll =
        QStringLiteral("Es können höchstens 80 Kategorien verwaltet werden. Bitte löschen Sie eine Kategorie, um "
                       "eine neue hinzuzufügen.");
    art.hinzufügenFrage = QStringLiteral("Bitte geben Sie die Kategorie ein, die Sie hinzufügen möchten.");
    art.hinzufügenTitel = QStringLiteral("Kategorie hinzufügen");
    art.hinzufügenRegeln = kategorieRegeln(false);
    art.ändernFrage = QStringLiteral("Sie können die folgende Kategorie nun ändern. Die Änderung wird in allen "
                                     "bisherigen Buchungen vorgenommen.");
    art.ändernTitel = QStringLiteral("Kategorie ändern");
    art.ändernRegeln = kategorieRegeln(true);
    art.inaktivÄndern = QStringLiteral("Vor einer Änderung müssen inaktive Kategorien reaktiviert werden. Klicken Sie "
                                       "dazu auf den Button 'Markierte Kategorie reaktivieren'");
    art.verwendet = {QStringLiteral("Die ausgewählte Kategorie wurde bereits (mindestens) in einer Buchung verwendet "
                                    "und kann deshalb nicht gelöscht werden."),
                     vbCritical, QStringLiteral("Kategorie löschen")};
    art.löschfrage = QStringLiteral("Soll die Kategorie '%1' wirklich gelöscht werden?");
    art.nachEntfernenLetzte = true;
    art.name = klarname;
    // Column 0 scans expense bookings and column 1 income bookings. The type is captured, so each
    // usage query reads the booking file at the moment it is asked.
    const qint16 typ = spalte == 0 ? Ausgabe : Einnahme;
    art.nutzung = [typ](const QString& name) {
        return listenscan::nutzung(listenscan::kategorieVerwendet(buchungsdatei::pfad(), typ, name));
    };
    return art;
}

} // namespace

Form2::Form2()
{
    setUpFixed(QStringLiteral("Form2"), QStringLiteral("Kategorien bearbeiten"), 4545, 6075, fixedToolFlags);

    kartei.Move(120, 120, 4185, 3360);
    kartei.setTabCaption(0, QStringLiteral("&Ausgaben"));
    kartei.setTabCaption(1, QStringLiteral("&Einnahmen"));
    // Each grid's handlers capture its tab index, so an event reports which column fired it.
    for (int k = 0; k <= 1; ++k) {
        FlexGrid& liste = tab1.add(k, kartei.page(k));
        liste.Move(240, 480, 3705, 2700);
        liste.DblClick = [this, k] { tab1_DblClick(k); };
        liste.RowColChange = [this, k] { tab1_RowColChange(k); };
    }

    placeButtons({
        {VBUSoftButton1, "Hinzufügen", 120, 3600, 1335, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Ändern", 1545, 3600, 1335, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Entfernen", 2970, 3600, 1335, 375, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton6, "Markierte Kategorie inaktiv setzen", 120, 4080, 4185, 375,
         [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton3, "Zurück", 120, 4920, 2040, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 2265, 4920, 2040, 405, [this] { VBUSoftButton4_Click(); }},
    });
    // Switching tabs only recaptions the inactive button for the list now shown.
    kartei.Click = [this](int) { kartei_Click(); };
}

void Form2::Form_Load()
{
    for (int k = 0; k <= 1; ++k) {
        listengitterEinrichten(tab1[k], 3300);
        tab1[k].setAccessibleName(k == 0 ? QStringLiteral("Kategorien (Ausgaben)")
                                         : QStringLiteral("Kategorien (Einnahmen)"));
    }
    centerOnScreen();
    // The button caption is taken from tab 0's grid, so the grids are filled first.
    tabellefüllen();
    beschriftungSetzen(0);
}

// Filled by its load and after each change only: a showing just to look keeps
// the category chosen on the entry tab. A book switch unloads this window.
void Form2::zeigen(int spalte)
{
    kartei.setTab(spalte);
    beschriftungSetzen(spalte);
    Show(vbModal);
}

void Form2::tabellefüllen()
{
    for (int k = 0; k <= 1; ++k) {
        const QStringList zeilen = kategoriezeilen(k);
        listengitterFüllen(tab1[k], zeilen);
        // The first sorted row is selected only when the column has any rows.
        if (!zeilen.isEmpty()) zeileWählen(tab1[k], 0);
        hauptfenster::kategorienlisteFüllen(k);
    }
}

void Form2::übernehmen(const Listenänderung& änderung)
{
    // The rows are sorted here so the rows written and the rows shown share one order. The chosen
    // entry is found again by its text, since its row index may have moved.
    QStringList sortiert = änderung.zeilen;
    textSortieren(sortiert);
    kategorienSpeichern(kartei.Tab(), sortiert);
    tabellefüllen();
    zeileMitTextWählen(liste(), änderung.gewählt);
    beschriftungSetzen(kartei.Tab());
}

void Form2::beschriftungSetzen(int index) { inaktivKnopfBeschriften(VBUSoftButton6, tab1[index], markiert); }

void Form2::kartei_Click() { beschriftungSetzen(kartei.Tab()); }

void Form2::tab1_DblClick(int) { VBUSoftButton5_Click(); }

void Form2::tab1_RowColChange(int index) { beschriftungSetzen(index); }

void Form2::VBUSoftButton1_Click()
{
    // A cancelled or rejected dialogue yields no change. Otherwise only the list file and the
    // shared slots are written.
    if (const auto änderung = eintragHinzufügen(listengitterZeilen(liste()), kategorieArt(kartei.Tab())))
        übernehmen(*änderung);
}

void Form2::VBUSoftButton5_Click()
{
    const int spalte = kartei.Tab();
    // A rename has to pass through the booking and keyword files, so it does not go through
    // übernehmen.
    const Listenstand stand = listenstand(liste());
    const auto änderung = eintragÄndern(stand, kategorieArt(spalte));
    if (!änderung) return;
    try {
        kategorieÄndern(spalte, *änderung);
    } catch (const Laufzeitfehler&) {
        tabellefüllen(); // shows what the list file holds now
        throw;
    }
    tabellefüllen();
    zeileMitTextWählen(liste(), änderung->gewählt);
    beschriftungSetzen(spalte);
    // Bookings now carry the new name, so the main window's overview is rebuilt as well.
    hauptfenster::übersichtFüllen();
}

void Form2::VBUSoftButton2_Click()
{
    // The dialogue's usage check comes from kategorieArt, which scans the booking file for the
    // tab's booking type.
    if (const auto änderung = eintragEntfernen(listenstand(liste()), kategorieArt(kartei.Tab()))) übernehmen(*änderung);
}

void Form2::VBUSoftButton6_Click()
{
    // Toggling needs no dialogue settings, only the current rows and the selection.
    if (const auto änderung = eintragUmschalten(listenstand(liste()))) übernehmen(*änderung);
}

void Form2::VBUSoftButton3_Click()
{
    Hide();
    const auto& z = zustand();
    // Tip 9 appears only when the expense grid has more than 40 rows, that tip is not suppressed
    // and tips are on. The income tab is not checked.
    if (tab1[0].Rows() > 40 && z.tippnichtmehr[9] == 0 && z.tippsanzeigen == 1) tippzeigen(9);
}

void Form2::VBUSoftButton4_Click() { hilfe(48); }
