/*
 * Edits the keyword file in a modal window with three tabs (expense, income and transfer), each a
 * category box over a one-column grid. Keywords live in the shared state's slots as owner name
 * joined to keyword, and each grid shows the entries of the owner chosen on its tab. Add, change
 * and remove run the shared list dialogues with a Listenart built for the current owner, write the
 * keyword file, and load the result back into the slots. Every tabellefüllen also refreshes the
 * main window's keyword list. combofüllen must run before tabellefüllen, because the grids read
 * their owner from the boxes.
 */
#include "lists/keyword_window.h"

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/shared_procedures.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "entry/name_rules.h"
#include "lists/booking_name_scans.h"
#include "lists/keyword_list.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_grid.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

#include <QFile>

using namespace platform;

namespace {

// The dialogues of the keywords of one owner (a category or "Transfer").
Listenart stichwortArt(const QString& eigner, qint16 buchungsart)
{
    // höchstzahl stays 0 and name stays unset, so the add dialogue never refuses for size (the add
    // button checks the limit itself) and a row serves as its own booking name.
    Listenart art;
    art.hinzufügenFrage = QStringLiteral("Bitte geben Sie das Stichwort ein, das Sie der Kategorie ") + eigner
        + QStringLiteral(" hinzufügen möchten.");
    art.hinzufügenTitel = QStringLiteral("Stichwort hinzufügen");
    art.hinzufügenRegeln = stichwortRegeln();
    art.ändernFrage = QStringLiteral("Sie können das folgende Stichwort nun ändern. Die Änderung wird in allen "
                                     "bisherigen Buchungen vorgenommen.");
    art.ändernTitel = QStringLiteral("Stichwort ändern");
    art.ändernRegeln = stichwortRegeln();
    // With this set, a changed name is checked against every row, its own included, so confirming
    // the unchanged name draws the "vorhanden" message.
    art.ändernGegenVorhandene = true;
    art.verwendet = {QStringLiteral("Das ausgewählte Stichwort wurde bereits (mindestens) in einer Buchung verwendet "
                                    "und kann deshalb nicht gelöscht werden."),
                     vbCritical, QStringLiteral("Stichwort löschen")};
    art.löschfrage = QStringLiteral("Soll das Stichwort '%1' wirklich gelöscht werden?");
    // The line may also be another kind's category with a keyword (expense "Auto" +
    // "verkaufsgebühr" is income "Autoverkauf" + "sgebühr"): any booking that files to it keeps it.
    art.nutzung = [eigner](const QString& name) {
        // Usage is asked for the joined entry, owner plus keyword, as the file stores it.
        return listenscan::nutzung(listenscan::stichworteintragVerwendet(buchungsdatei::pfad(), eigner + name));
    };
    return art;
}

} // namespace

Form22::Form22()
{
    setUpFixed(QStringLiteral("Form22"), QStringLiteral("Stichwörter bearbeiten"), 4545, 5820, fixedToolFlags);

    kartei.Move(120, 120, 4185, 3600);
    const char* reiter[] = {"&Ausgaben", "&Einnahmen", "&Transfer"};
    // Tab k gets its controls at index k of each control array, so Combo1[k] and tab1[k] belong to
    // tab k, and the handlers capture k for their tab.
    for (int k = 0; k <= 2; ++k) {
        kartei.setTabCaption(k, QString::fromUtf8(reiter[k]));
        QWidget* seite = kartei.page(k);
        Label& kategorien = Label1.add(k, seite);
        kategorien.setCaption(QStringLiteral("Kategorien"));
        kategorien.Move(240, 480, 3705, 240);
        ComboBox& box = Combo1.add(k, seite, ComboBox::DropdownList);
        box.Move(240, 720, 3705, 315);
        Label& stichwörter = Label2.add(k, seite);
        stichwörter.setCaption(QStringLiteral("Stichwörter"));
        stichwörter.Move(240, 1140, 3705, 240);
        FlexGrid& liste = tab1.add(k, seite);
        liste.Move(240, 1380, 3705, 2100);
        box.Click = [this, k] { Combo1_Click(k); };
        liste.DblClick = [this, k] { tab1_DblClick(k); };
    }

    placeButtons({
        {VBUSoftButton1, "Hinzufügen", 120, 3840, 1335, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton5, "Ändern", 1545, 3840, 1335, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Entfernen", 2970, 3840, 1335, 375, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton6, "Gesamte Stichwort-Datei löschen", 120, 4320, 4185, 375, [this] { VBUSoftButton6_Click(); }},
        {VBUSoftButton3, "Zurück", 120, 4860, 2040, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton4, "Hilfe", 2265, 4860, 2040, 405, [this] { VBUSoftButton4_Click(); }},
    });
}

void Form22::Form_Load()
{
    // Without header text the grids have no fixed row, so a grid row equals a keyword index.
    for (int k = 0; k <= 2; ++k) listengitterEinrichten(tab1[k], 3300);
    centerOnScreen();
}

void Form22::zeigen(int tab)
{
    // The tab is set first so the window opens on it; when combofüllen fails the window is hidden
    // and never shown.
    kartei.setTab(tab);
    if (!combofüllen()) return;
    tabellefüllen();
    Show(vbModal);
}

bool Form22::combofüllen()
{
    const auto& z = zustand();
    // Only expense (0) and income (1) come from category slots 1 to 80 in column k, skipping blank
    // slots. An empty expense list returns before the income box is refilled.
    for (int k = 0; k <= 1; ++k) {
        Combo1[k].Clear();
        for (int i = 1; i <= 80; ++i)
            if (!ohneNachgestellteLeerzeichen(z.kategorien[i][k]).isEmpty()) Combo1[k].AddItem(z.kategorien[i][k]);
        if (Combo1[k].ListCount() == 0) {
            MsgBox(QStringLiteral("Bevor Sie Stichwörter erfassen, müssen zunächst Kategorien vorhanden sein."));
            Hide();
            return false;
        }
        Combo1[k].setListIndex(0);
    }
    Combo1[2].Clear();
    // The transfer tab has a single fixed owner.
    Combo1[2].AddItem(transferPräfix);
    Combo1[2].setListIndex(0);
    return true;
}

QString Form22::eigner() const
{
    return kartei.Tab() == 2 ? transferPräfix : ohneNachgestellteLeerzeichen(Combo1[kartei.Tab()].Text());
}

void Form22::tabellefüllen()
{
    const auto& z = zustand();
    for (int k = 0; k <= 2; ++k) {
        // The same owner rule as eigner, applied to every tab instead of only the current one.
        const QString name = k == 2 ? transferPräfix : ohneNachgestellteLeerzeichen(Combo1[k].Text());
        const QStringList zeilen =
            stichwörterVon(z.stichwörter, name, stichwortEignerAusKategorien(z.kategorienalle, k));
        listengitterFüllen(tab1[k], zeilen);
        // Only a grid with rows gets its first row selected.
        if (!zeilen.isEmpty()) zeileWählen(tab1[k], 0);
    }
    hauptfenster::stichwortlisteFüllen();
}

void Form22::neuEinlesen(const QStringList& einträge)
{
    stichwortslotsSetzen(zustand().stichwörter, einträge);
    tabellefüllen();
}

void Form22::Combo1_Click(int) { tabellefüllen(); }

void Form22::tab1_DblClick(int) { VBUSoftButton5_Click(); }

void Form22::VBUSoftButton1_Click()
{
    auto& z = zustand();
    const QString o = eigner();
    const auto änderung = eintragHinzufügen(listengitterZeilen(tab1[kartei.Tab()]), stichwortArt(o, art()));
    if (!änderung) return;
    // The stored entry joins owner and keyword without a separator, e.g. owner "Auto" and keyword
    // "reifen" give "Autoreifen".
    const QString eintrag = o + änderung->neu;
    const QStringList einträge = stichworteinträge(z.stichwörter);
    // The dialogue checked only this owner's rows, but the joined text can still match another
    // owner's entry (as in the example above stichwortArt); then nothing is stored and the lists
    // are only redrawn.
    if (einträge.contains(eintrag)) {
        tabellefüllen();
        return;
    }
    // The limit is checked only after the dialogue, since stichwortArt leaves höchstzahl at 0; the
    // message states the number as text.
    if (einträge.size() >= stichwortHöchstzahl) {
        MsgBox(QStringLiteral("Es können höchstens 5000 Stichwörter verwaltet werden. Bitte löschen Sie ein Stichwort, "
                              "um ein neues hinzuzufügen."));
        return;
    }
    // The file gets the line before the shared slots change. The entry then goes into the slot
    // after the current count, e.g. with 3 entries into slot 4.
    itemAnhängen(stichwortdateiPfad(), eintrag);
    z.stichwörter[einträge.size() + 1] = eintrag;
    tabellefüllen();
}

void Form22::VBUSoftButton5_Click()
{
    const QString o = eigner();
    // The chosen category is kept by index so it can be set back after the refresh; the transfer
    // box holds only one entry.
    const int gewählt = kartei.Tab() < 2 ? Combo1[kartei.Tab()].ListIndex() : 0;
    const auto änderung = eintragÄndern(listenstand(tab1[kartei.Tab()]), stichwortArt(o, art()));
    if (!änderung) return;
    // The kind is copied before the call so the rename callback uses this value.
    const qint16 typ = art();
    try {
        // stichworteintragÄndern rewrites the file from the old joined entry to the new one and
        // calls back with the list files so the keyword is renamed in the bookings. The entries it
        // returns become the slots.
        neuEinlesen(stichworteintragÄndern(stichwortdateiPfad(), o + änderung->alt, o + änderung->neu,
                                           [&](const listenscan::Listendateien& listen) {
                                               listenscan::stichwortUmbenennen(buchungsdatei::pfad(), typ, o,
                                                                               änderung->alt, änderung->neu, listen);
                                           }));
    } catch (const Laufzeitfehler&) {
        neuEinlesen(stichwortdateiAlleLesen(stichwortdateiPfad())); // shows what the file holds now
        throw;
    }
    // Only a successful change refreshes the main window's overview.
    hauptfenster::übersichtFüllen();
    if (kartei.Tab() < 2) Combo1[kartei.Tab()].setListIndex(gewählt);
}

void Form22::VBUSoftButton2_Click()
{
    const QString o = eigner();
    // The usage check and the confirmation run inside eintragEntfernen through the Listenart; only
    // a confirmed removal deletes the joined entry from the file.
    if (const auto änderung = eintragEntfernen(listenstand(tab1[kartei.Tab()]), stichwortArt(o, art())))
        neuEinlesen(stichworteinträgeEntfernen(stichwortdateiPfad(), o + änderung->alt));
}

void Form22::VBUSoftButton6_Click()
{
    // The whole file is refused while any booking uses any keyword.
    if (listenscan::irgendeinStichwortVerwendet(buchungsdatei::pfad())) {
        MsgBox(
            QStringLiteral("Es wurden bereits Stichwörter aus der Stichwort-Datei in bisherigen Buchungen verwendet. "
                           "Ein Löschen der Stichwort-Datei ist daher nicht möglich."),
            vbCritical, QStringLiteral("Stichwort-Datei löschen"));
        return;
    }
    if (MsgBox(QStringLiteral("Soll die Stichwort-Datei tatsächlich gelöscht werden?"), vbYesNo | vbQuestion,
               QStringLiteral("Stichwörter löschen"))
        != vbYes)
        return;
    // The file is replaced with no entries, then every slot is emptied.
    listendateiSchreiben(stichwortdateiPfad(), {});
    zustand().stichwörter.fill(QString());
    // combofüllen runs again and may hide the window when a kind has no categories; in that case
    // the grids are not refilled.
    if (combofüllen()) tabellefüllen();
}

// Hiding keeps the window and its tab, which the menu reopens on.
void Form22::VBUSoftButton3_Click() { Hide(); }

void Form22::VBUSoftButton4_Click() { hilfe(85); }
