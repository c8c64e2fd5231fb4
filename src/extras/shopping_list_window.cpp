/*
 * Runs the shopping list window. Form_Activate reloads the article list from artikel.dat and, when
 * it holds any article, starts an empty shopping list. Arrows and double-click move articles
 * across, counting repeats in the entry's ending instead of listing them twice. geändert tracks
 * whether List2 differs from artikel1.dat, and speichern writes it only then, on "Zurück" and on
 * unload. Article additions and deletions go to artikel.dat at once.
 */
#include "extras/shopping_list_window.h"

#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "extras/shopping_list.h"
#include "extras/shopping_list_printout.h"
#include "platform/handler_scope.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "startup/missing_file_dialog.h"

using namespace platform;

Form17::Form17()
{
    // The window ends below the note under the shopping list, as far from it as the titles are from the
    // top: the decorative picture that filled the lower left is not drawn.
    setUpFixed(QStringLiteral("Form17"), QStringLiteral("Einkaufszettel"), 9285, 6615);

    // The two titles centred over the lists below them.
    for (auto [titel, text, links] : {std::tuple{&Label1, "Artikel-Liste", 300}, {&Label2, "Einkaufszettel", 5730}}) {
        titel->Move(links, 180, 3210, 285);
        titel->setCaption(QString::fromUtf8(text));
        titel->setAlignment(Qt::AlignCenter);
        titel->setFontSize(12);
    }
    List1.Move(300, 480, 3210, 4350);
    List1.setAccessibleName(QStringLiteral("Artikel-Liste"));
    List2.Move(5745, 480, 3210, 4350);
    List2.setAccessibleName(QStringLiteral("Einkaufszettel"));

    Picture1.Move(3630, 480, 1995, 4350);
    Frame7.Move(0, 0, 1995, 4350);
    // 465 twips apart (476 by design), so "Zurück" ends inside the column.
    placeButtons({
        {vbu1, "--->", 45, 135, 1890, 450, [this] { vbu1_Click(); }},
        {vbu2, "<---", 45, 600, 1890, 450, [this] { vbu2_Click(); }},
        {VBUSoftButton2, "Letzter Einkaufszettel", 45, 1065, 1890, 450, [this] { VBUSoftButton2_Click(); }},
        {VBUSoftButton1, "Einkaufszettel löschen", 45, 1530, 1890, 450, [this] { VBUSoftButton1_Click(); }},
        {vbu5, "Einkaufszettel drucken", 45, 1995, 1890, 450, [this] { vbu5_Click(); }},
        {vbu3, "<-- Artikel hinzufügen", 45, 2460, 1890, 450, [this] { vbu3_Click(); }},
        {vbu4, "<-- Artikel löschen", 45, 2925, 1890, 450, [this] { vbu4_Click(); }},
        {VBUSoftButton3, "Hilfe", 45, 3390, 1890, 450, [this] { VBUSoftButton3_Click(); }},
        {vbu6, "Zurück", 45, 3855, 1890, 450, [this] { vbu6_Click(); }},
    });
    // The arrow buttons get a larger bold font than the text buttons.
    for (SoftButton* pfeil : {&vbu1, &vbu2}) {
        pfeil->setFontSize(12);
        pfeil->setFontBold(true);
    }
    vbu1.setAccessibleName(QStringLiteral("Artikel auf den Einkaufszettel"));
    vbu2.setAccessibleName(QStringLiteral("Artikel vom Einkaufszettel"));
    VBUSoftButton2.setToolTipText(QStringLiteral("Der zuletzt erstellte Einkaufszettel wird aufgerufen"));

    Label4.Move(5760, 4920, 3180, 1110);
    Label4.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4.setWordWrap(true);
    Label4.setCaption(QStringLiteral("Das Speichern eines Einkaufszettels erfolgt automatisch. Zum Aufrufen dieses "
                                     "Einkaufszettels bitte auf [Letzter Einkaufszettel] klicken."));

    ereignisseVerbinden();
}

void Form17::ereignisseVerbinden()
{
    List1.DblClick = [this] { List1_DblClick(); };
    // Enter on an arrow clicks it and leaves the focus there for the next press.
    for (SoftButton* pfeil : {&vbu1, &vbu2})
        pfeil->KeyDown = [pfeil](int& keyCode, int) {
            if (keyCode != vbKeyReturn) return;
            // Zeroing keyCode consumes the key once the click has been fired.
            keyCode = 0;
            fire(pfeil->Click);
            pfeil->SetFocus();
        };
}

void Form17::Form_Load() { centerOnScreen(); }

int Form17::einsortieren(ListBox& liste, const QString& text)
{
    // The place is found from the list's current entries, so each insert reads the whole list
    // once.
    const int stelle = einkauf::sortierteStelle(einträge(liste), text);
    liste.AddItem(text, stelle);
    return stelle;
}

QStringList Form17::einträge(const ListBox& liste)
{
    QStringList t;
    for (int i = 0; i < liste.ListCount(); ++i) t << liste.List(i);
    return t;
}

void Form17::Form_Activate()
{
    List1.Clear();
    QStringList artikel;
    try {
        artikel = einkauf::dateiLesen(einkauf::artikeldateiPfad());
    } catch (const Laufzeitfehler& fehler) {
        // Only a missing file gets the dialog; any other runtime error returns without a message.
        if (fehler.nummer() == Laufzeitfehler::DateiNichtGefunden)
            dateifehler53(einkauf::artikeldateiPfad(), dateifehlerTextBuch());
        return; // what could not be read stays out; the shopping list keeps what it showed
    }
    for (const QString& a : einkauf::sortiert(artikel)) List1.AddItem(a);
    // Each opening starts in the article list, not on the button last pressed before the window was hidden.
    List1.SetFocus();
    // With no articles, the shopping list and geändert stay as they were.
    if (List1.ListCount() == 0) return;
    List1.setListIndex(0);
    // A fresh, empty list that is not written over the file until something changes it.
    List2.Clear();
    geändert = false;
}

void Form17::Form_QueryUnload(int&, int) { speichern(); }

void Form17::speichern()
{
    // An unchanged list leaves the file as it is.
    if (!geändert) return;
    einkauf::dateiSchreiben(einkauf::einkaufszettelPfad(), einträge(List2));
    geändert = false;
}

void Form17::List1_DblClick() { hinzu(); }

void Form17::vbu1_Click()
{
    // An empty article list does nothing, and the focus stays where it was.
    if (List1.ListCount() == 0) return;
    hinzu();
    vbu1.SetFocus();
}

void Form17::hinzu()
{
    // Without a selected article nothing is added and geändert stays as it was.
    if (List1.ListIndex() < 0) return;
    const QString artikel = List1.List(List1.ListIndex());
    geändert = true;
    for (int i = 0; i < List2.ListCount(); ++i) {
        const einkauf::Eintrag e = einkauf::eintragLesen(List2.List(i));
        // Only the article part is compared, so "Milch" matches "Milch (2 Mal)".
        if (e.artikel != artikel) continue;
        List2.RemoveItem(i);
        // The entry is removed and inserted again with its count raised, e.g. "Milch (2 Mal)"
        // becomes "Milch (3 Mal)", at the place the sort gives it; index i, its former place, is
        // then selected.
        einsortieren(List2, einkauf::eintrag(artikel, e.anzahl + 1));
        List2.SetFocus();
        List2.setListIndex(i);
        return;
    }
    const int neu = einsortieren(List2, einkauf::eintrag(artikel, 1));
    List2.SetFocus();
    List2.setListIndex(neu);
}

void Form17::vbu2_Click()
{
    const int stelle = List2.ListIndex();
    if (stelle < 0) return;
    const einkauf::Eintrag e = einkauf::eintragLesen(List2.List(stelle));
    geändert = true;
    List2.RemoveItem(stelle);
    // A count of one removes the entry entirely, and the selection goes to the last entry, or to
    // -1 when the list is now empty.
    if (e.anzahl <= 1) {
        List2.setListIndex(List2.ListCount() - 1);
        return;
    }
    // Otherwise the entry comes back with one less, and the focus returns to the arrow for the
    // next press.
    einsortieren(List2, einkauf::eintrag(e.artikel, e.anzahl - 1));
    List2.SetFocus();
    List2.setListIndex(stelle);
    vbu2.SetFocus();
}

void Form17::vbu3_Click()
{
    const QString antwort = InputBox(QStringLiteral("Bitte geben Sie den Artikel an, der hinzugefügt werden soll."),
                                     QStringLiteral("Artikel hinzufügen"), QString());
    if (antwort.isEmpty()) return;
    const QString artikel = einkauf::artikelAusEingabe(antwort);
    // The cut article is appended to the file before it is shown, so list and file hold the same
    // text.
    itemAnhängen(einkauf::artikeldateiPfad(), artikel);
    einsortieren(List1, artikel);
}

void Form17::vbu4_Click()
{
    if (List1.ListCount() == 0 || List1.ListIndex() < 0) return;
    const QString artikel = List1.List(List1.ListIndex());
    // Any answer other than No deletes the article from both the file and the list.
    if (MsgBox(QStringLiteral("Soll der Artikel '") + artikel + QStringLiteral("' wirklich gelöscht werden?"),
               vbYesNo | vbQuestion, QStringLiteral("Artikel löschen"))
        != vbNo) {
        QStringList rest = einträge(List1);
        rest.removeAt(List1.ListIndex());
        einkauf::dateiSchreiben(einkauf::artikeldateiPfad(), rest);
        List1.RemoveItem(List1.ListIndex());
    } else {
        // On No the file is still rewritten from the list, one article a line.
        einkauf::dateiSchreiben(einkauf::artikeldateiPfad(), einträge(List1));
    }
    // The selection returns to the first article in either case.
    if (List1.ListCount() > 0) List1.setListIndex(0);
}

void Form17::vbu5_Click()
{
    try {
        einkaufszettelDrucken(einträge(List2));
    } catch (const std::exception& fehler) {
        // A printing error is only shown in a message box, and the list stays as it was.
        MsgBox(QString::fromStdString(fehler.what()), vbInformation | vbOKOnly, QStringLiteral("Fehler"));
    }
}

void Form17::vbu6_Click()
{
    // Saved before hiding, since a hidden window is not unloaded.
    speichern();
    Hide();
}

void Form17::VBUSoftButton1_Click()
{
    // Clearing an already empty list does not count as a change.
    if (List2.ListCount() > 0) geändert = true;
    List2.Clear();
}

void Form17::VBUSoftButton2_Click()
{
    QStringList zettel;
    try {
        zettel = einkauf::dateiLesen(einkauf::einkaufszettelPfad());
    } catch (const Laufzeitfehler& fehler) {
        // A missing file gives an empty list; any other error is passed on.
        if (fehler.nummer() != Laufzeitfehler::DateiNichtGefunden) throw;
    }
    List2.Clear();
    for (const QString& e : einkauf::sortiert(zettel)) List2.AddItem(e);
    // The list on display now matches the file.
    geändert = false;
}

void Form17::VBUSoftButton3_Click() { hilfe(38); }
