/*
 * Runs the list editors' name prompts and their message boxes. nameErfragen repeats the input box
 * until the check passes or the answer is empty. melden shows a Meldung through MsgBox. The two
 * example-book helpers detect the book "_Beispiel_" and build its notice.
 */
#include "lists/name_prompt.h"

#include "common/shared_state.h"
#include "platform/services.h"

using namespace platform;

QString nameErfragen(const QString& frage, const QString& titel, const QString& vorgabe, const Namensprüfung& prüfen)
{
    for (;;) {
        const QString name = ohneNachgestellteLeerzeichen(InputBox(frage, titel, vorgabe));
        // An answer of only blanks trims to empty here, so it ends the loop like Cancel and never
        // reaches the check.
        if (name.isEmpty()) return {};
        const std::optional<Meldung> fehler = prüfen(name);
        if (!fehler) return name;
        // The box reopens with the same vorgabe, not with the rejected text.
        melden(*fehler);
    }
}

int melden(const Meldung& meldung) { return MsgBox(meldung.text, meldung.stil, meldung.titel); }

Meldung beispielbuchMeldung()
{
    return {QStringLiteral("Momentan ist das Haushaltsbuch '_Beispiel_' geladen. Sie können mit diesen Beispieldaten "
                           "Funktionen des Programms testen, ohne erst selbst Eingaben erfassen zu müssen. In dieses "
                           "Haushaltsbuch können jedoch keine Änderungen gespeichert werden.\r\n\r\nUm eigene Daten zu "
                           "erfassen, rufen Sie bitte ein neues Haushaltsbuch auf (Menü 'Datei'/'Neues "
                           "Haushaltsbuch')."),
            vbInformation | vbOKOnly, QStringLiteral("Eigene Daten erfassen")};
}

bool beispielbuchGeladen() { return zustand().buchname == QLatin1String("_Beispiel_"); }
