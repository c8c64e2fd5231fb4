// The assistant's side of its start and end: the description of what to do
// next, and the offer to keep the settings as a profile when it closes.

#include "common/import_state.h"
#include "common/item_writer.h"
#include "common/shared_state.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_profile.h"
#include "platform/services.h"

using namespace platform;

namespace {

// This separates the paragraphs of the texts shown in `Text1` and in the profile question.
const QString absatz = QStringLiteral("\r\n\r\n");

} // namespace

void Form27::beschreibungZeigen()
{
    // Once the user has stepped through rows, the description is no longer replaced.
    if (importzustand().importübernahme == 1) return;
    int gewählt = 0;
    for (int c = 0; c < anzahlSpaltenwahlen; ++c)
        if (!Combo1[c].Text().isEmpty()) ++gewählt;
    // Recognised means at least that a date and an amount column were found.
    const bool datumUndBetrag = !Combo1[1].Text().isEmpty() && !Combo1[5].Text().isEmpty();
    // At least three entries means two titles plus the final empty entry. A chosen date and amount
    // column counts as recognised, which hides `VBUSoftButton6` and returns without calling
    // `Show`.
    if (Combo1[0].ListCount() >= 3 && gewählt >= 1 && datumUndBetrag) {
        VBUSoftButton6.setVisible(false);
        Text1.setText(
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
    VBUSoftButton6.setVisible(true);
    // When `optionenAnbieten` has taken over, neither the general text nor `Show` follows.
    if (optionenAnbieten()) return;
    Text1.setText(
        QStringLiteral("Eine ausführliche Beschreibung können Sie jederzeit über den 'Hilfe'-Button aufrufen.") + absatz
        + QStringLiteral("Sie können nun die Spaltenüberschriften der Importdatei (hier Spalte 2) den passenden "
                         "Eingabefeldern (Spalte 1) zuordnen. Das Programm hat hier - soweit möglich - bereits eine "
                         "Vor-Auswahl getroffen, die Sie in vielen Fällen übernehmen können! Die Zuordnung kann "
                         "nachträglich jederzeit geändert werden.")
        + absatz + QStringLiteral("Klicken Sie bitte auf 'Weiter', wenn Sie die Felder zugeordnet haben."));
    Show();
}

void Form27::profilspeichern()
{
    const auto& z = importzustand();
    const QString erster = QStringLiteral(
        "Das Programm speichert Ihre Import-Einstellungen in einem Profil ab. Das Profil wird automatisch geladen, "
        "wenn Sie eine eine ähnliche Datei importieren. ");
    const QString zweiter = QStringLiteral(
        "Möchten Sie zukünftig auch andere Formate importieren (beispielsweise von anderen Banken) vergeben Sie bitte "
        "nachfolgend einen Namen für das aktuelle Profil. ");
    const QString kurz = QStringLiteral("Das Programm speichert Ihre Import-Einstellungen in einem Profil ab.");
    QString frage;
    QString vorschlag;
    // The wording depends on the case. With no profile yet, "Profil 1" is suggested. When no
    // profile is named, the box starts empty. With one profile or more than one, the current name
    // is suggested with a longer or a shorter text.
    if (z.profilanzahl == 0) {
        frage = erster + absatz + zweiter + absatz
            + QStringLiteral("Wenn Sie immer das gleiche Format importieren möchten, ist eine Änderung des "
                             "Profilnamens 'Profil 1' nicht notwendig und Sie können auf 'OK' klicken.");
        vorschlag = QStringLiteral("Profil 1");
    } else if (z.profilname.isEmpty()) {
        frage = kurz + absatz + QStringLiteral("Vergeben Sie bitte nachfolgend einen Namen für das aktuelle Profil.");
    } else if (z.profilanzahl == 1) {
        frage = erster + absatz + zweiter + absatz
            + QStringLiteral("Wenn Sie immer das gleiche Format importieren möchten, ist eine Änderung des "
                             "Profilnamens nicht notwendig und Sie können auf 'OK' klicken.");
        vorschlag = z.profilname;
    } else {
        frage = kurz + absatz
            + QStringLiteral("Vergeben Sie bitte nachfolgend einen Namen für das aktuelle Profil oder übernemhen Sie "
                             "den aktuellen Namen, wenn es keine Änderung des Profils gab.");
        vorschlag = z.profilname;
    }
    // A name that cannot be a file of the data folder is refused and asked for again.
    for (;;) {
        const QString name = InputBox(frage, QStringLiteral("Import-Profil"), vorschlag);
        // An empty answer, whether cancelled or cleared, ends without writing anything.
        if (name.isEmpty()) return;
        if (profilnameZulässig(name)) {
            profilSchreiben(profilpfad(zustand().datenpfad, name));
            return;
        }
        MsgBox(QStringLiteral("Der Profilname darf nicht leer sein, nicht mit einem Punkt beginnen und keines der "
                              "folgenden Zeichen enthalten:\r\n\\ / : * ? \" < > |"),
               vbExclamation, QStringLiteral("Import-Profil"));
        // The box asks again with the refused name, so the user can correct it instead of retyping
        // it.
        vorschlag = name;
    }
}

// The profile keeps the file, the separator, the header settings and each list's position; it
// keeps positions only, not the titles.
void Form27::profilSchreiben(const QString& pfad)
{
    const auto& z = importzustand();
    Importprofil p;
    p.importdatei = z.importdatei;
    p.trenner = z.importtrenner[10];
    p.kopfzeile = z.kopfzeile;
    p.ohnekopfzeile = z.ohnekopfzeile;
    for (int i = 0; i < anzahlSpaltenwahlen; ++i) p.spalten[size_t(i)] = Combo1[i].ListIndex();
    // `dateiErsetzen` writes the profile's bytes at `pfad`, which `profilpfad` builds from the
    // data folder and the name.
    dateiErsetzen(pfad, profilBytes(p));
}
