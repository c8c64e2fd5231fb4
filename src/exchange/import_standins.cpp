// Stand-ins for the parts of the import that come later: the options window,
// the profiles and the transfer of a row into the entry panel. Each keeps the
// assistant usable: it shows and steps through the rows.

#include "exchange/import_standins.h"

#include "common/import_state.h"
#include "exchange/import_assistant_window.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

void importoptionenZeigen() {}

void importoptionenSchließen() {}

void Form27::profilspeichern() {}

void Form27::karteifüllen() { VBUSoftButton9.setVisible(false); }

// The first hint: the hint box tells whether the format was recognised.
void Form1::importbeschr()
{
    Form27& assistent = platform::fenster<Form27>();
    if (importzustand().importübernahme == 1) return;
    int gewählt = 0;
    for (int c = 0; c < anzahlSpaltenwahlen; ++c)
        if (!assistent.Combo1[c].Text().isEmpty()) ++gewählt;
    const QString absatz = QStringLiteral("\r\n\r\n");
    if (assistent.Combo1[0].ListCount() >= 3 && gewählt >= 1) {
        assistent.VBUSoftButton6.setVisible(false);
        assistent.Text1.setText(
            QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt. Sie können nun die "
                           "Spaltenüberschriften der Importdatei (hier Spalte 2) den passenden Eingabefeldern "
                           "(Spalte 1) zuordnen. Das Programm hat hier - soweit möglich - bereits eine Vor-Auswahl "
                           "getroffen, die Sie in vielen Fällen übernehmen können! Die Zuordnung kann nachträglich "
                           "jederzeit geändert werden. Eine ausführliche Beschreibung dazu und Tipps zur Zuordnung "
                           "können Sie jederzeit über den 'Hilfe'-Button aufrufen.")
            + absatz
            + QStringLiteral("Klicken Sie bitte auf 'Weiter', wenn Sie die Importüberschriften zugeordnet haben."));
        return;
    }
    assistent.VBUSoftButton6.setVisible(true);
    assistent.Text1.setText(
        QStringLiteral("Eine ausführliche Beschreibung können Sie jederzeit über den 'Hilfe'-Button aufrufen.") + absatz
        + QStringLiteral("Sie können nun die Spaltenüberschriften der Importdatei (hier Spalte 2) den passenden "
                         "Eingabefeldern (Spalte 1) zuordnen. Das Programm hat hier - soweit möglich - bereits eine "
                         "Vor-Auswahl getroffen, die Sie in vielen Fällen übernehmen können! Die Zuordnung kann "
                         "nachträglich jederzeit geändert werden.")
        + absatz + QStringLiteral("Klicken Sie bitte auf 'Weiter', wenn Sie die Felder zugeordnet haben."));
}
