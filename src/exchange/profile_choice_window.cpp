/*
 * A dialog that offers the saved import profiles after a fixed new-profile entry and can delete
 * profile files. OK stores the selected text in importzustand().profilname, and Abbrechen clears
 * it. Both only hide the dialog, so the caller reads the choice afterwards. Löschen removes the
 * file from the data folder and its entry from the list.
 */
#include "exchange/profile_choice_window.h"

#include "common/import_state.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "exchange/import_profile.h"
#include "safety_net/safety_net.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"

#include <QFile>

using namespace platform;

Form29::Form29()
{
    setUpFixed(QStringLiteral("Form29"), QStringLiteral("Profil wählen"), 4845, 2250,
               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label1.setCaption(QStringLiteral("Wählen Sie bitte eines der von Ihnen erstellten Importprofile:"));
    Label1.Move(120, 120, 4500, 255);
    Combo1.Move(120, 480, 4500, 315);
    Combo1.setAccessibleName(Label1.Caption());
    placeButtons({
        {VBUSoftButton1, "OK", 120, 1080, 1125, 375, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton3, "Löschen", 1245, 1080, 1125, 375, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton5, "Abbrechen", 2370, 1080, 1125, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 3495, 1080, 1125, 375, [this] { VBUSoftButton2_Click(); }},
    });
    centerOnScreen();
}

void Form29::füllen(const QStringList& namen, int vorauswahl)
{
    Combo1.Clear();
    // Entry 0 is always the new-profile text, so profile names start at index 1; a vorauswahl of 0
    // selects the new-profile entry.
    Combo1.AddItem(neuesProfil);
    for (const QString& name : namen) Combo1.AddItem(name);
    Combo1.setListIndex(vorauswahl);
}

void Form29::VBUSoftButton1_Click()
{
    // Picking entry 0 stores the neuesProfil text itself as the profile name.
    importzustand().profilname = Combo1.Text();
    Hide();
}

void Form29::VBUSoftButton5_Click()
{
    importzustand().profilname.clear();
    Hide();
}

void Form29::VBUSoftButton2_Click() { hilfe(100); }

void Form29::VBUSoftButton3_Click()
{
    const QString name = Combo1.Text();
    // Index 0, the new-profile entry, and no selection at all (index -1) are never deleted.
    if (Combo1.ListIndex() <= 0) {
        Combo1.SetFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Soll das Profil '") + name + QStringLiteral("'endgültig gelöscht werden?"),
               vbQuestion | vbYesNo, QStringLiteral("Profil löschen"))
        != vbYes) {
        Combo1.SetFocus();
        return;
    }
    QFile datei(zustand().datenpfad + QLatin1Char('/') + name + profilendung);
    // A file that does not exist counts as deleted; only a failing remove stops with the error
    // text.
    if (datei.exists() && !datei.remove()) {
        MsgBox(QStringLiteral("Das Profil '") + name + QStringLiteral("' konnte nicht gelöscht werden: ")
                   + datei.errorString(),
               vbExclamation, QStringLiteral("Profil löschen"));
        Combo1.SetFocus();
        return;
    }
    // Gone by the user's choice: its snapshot copies may go too.
    sicherheitsnetz::vomProgrammEntfernt(datei.fileName());
    MsgBox(QStringLiteral("Das Profil '") + name + QStringLiteral("' wurde endgültig gelöscht"), vbInformation,
           QStringLiteral("Profil gelöscht"));
    // The deleted entry leaves the list, and the selection falls back to the new-profile entry.
    Combo1.RemoveItem(Combo1.ListIndex());
    Combo1.setListIndex(0);
    Combo1.SetFocus();
}
