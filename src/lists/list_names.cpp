/*
 * Adds and strips the inactive marker and defines each list's name rules with their messages,
 * which nameprüfen applies in a fixed order. The rule sets differ in length limit and wording;
 * only the account rules add reserved names and a reserved ending.
 */
#include "lists/list_names.h"

#include "lists/account_list.h"
#include "platform/services.h"

using namespace platform;

// E.g. "Bank" becomes "[Bank" followed by the marker.
QString inaktivSetzen(const QString& name) { return QLatin1Char('[') + name + inaktivMarke; }

QString reaktivieren(const QString& eintrag)
{
    QString text = eintrag;
    // Removing the marker from "[Bank" plus marker leaves "[Bank"; mid(1) then drops the bracket,
    // giving "Bank".
    text.remove(inaktivMarke);
    return text.mid(1);
}

// Active entries pass unchanged.
QString klarname(const QString& eintrag) { return istInaktiv(eintrag) ? reaktivieren(eintrag) : eintrag; }

namespace {

Meldung ohneSymbol(const char* text) { return {QString::fromUtf8(text), vbOKOnly, QString()}; }

} // namespace

Namensregeln kategorieRegeln(bool ändern)
{
    // Fields follow the Namensregeln order: length limit, duplicate, comma, leading blank, too
    // long. ändern only switches the wording of the comma message.
    return {30,
            {QStringLiteral("Die eingegebene Kategorie ist bereits vorhanden. Bitte ändern Sie die Eingabe ab."),
             vbCritical, QString()},
            ändern ? ohneSymbol("Bitte geben Sie eine Bezeichnung ohne Kommatas ein.")
                   : ohneSymbol("Bitte geben Sie eine Bezeichnung ohne Kommas ein."),
            ohneSymbol("Eine Kategorie darf nicht mit einem Leerzeichen beginnen."),
            ohneSymbol("Die Bezeichnung einer Kategorie darf höchstens 30 Zeichen lang sein. Bitte berichtigen Sie "
                       "Ihre Eingabe entsprechend.")};
}

Namensregeln personRegeln()
{
    return {30,
            {QStringLiteral("Die eingegebene Person ist bereits vorhanden. Bitte ändern Sie die Eingabe ab."),
             vbCritical, QString()},
            ohneSymbol("Bitte geben Sie keine Kommatas ein."),
            ohneSymbol("Der Name einer Person darf nicht mit einem Leerzeichen beginnen."),
            ohneSymbol("Der Name einer Person darf höchstens 30 Zeichen lang sein. Bitte berichtigen Sie Ihre "
                       "Eingabe entsprechend.")};
}

Namensregeln stichwortRegeln()
{
    // Keywords allow up to 100 characters, against 30 for the other rule sets.
    return {100,
            {QStringLiteral("Das eingegebene Stichwort ist bereits vorhanden. Bitte ändern Sie die Eingabe ab."),
             vbCritical, QString()},
            ohneSymbol("Bitte geben Sie eine Bezeichnung ohne Kommatas ein."),
            ohneSymbol("Ein Stichwort darf nicht mit einem Leerzeichen beginnen."),
            ohneSymbol("Ein Stichwort darf höchstens 100 Zeichen lang sein. Bitte berichtigen Sie Ihre Eingabe "
                       "entsprechend.")};
}

Namensregeln kontoRegeln()
{
    // The only rule set with reserved names and a reserved ending, which the account lists use
    // themselves.
    return {30,
            {QStringLiteral("Die eingegebene Kontobezeichnung ist bereits vorhanden. Bitte ändern Sie die Eingabe."),
             vbCritical, QStringLiteral("Konto vorhanden")},
            ohneSymbol("Bitte geben Sie eine Bezeichnung ohne Kommas ein."),
            ohneSymbol("Eine Kontobezeichnung darf nicht mit einem Leerzeichen beginnen."),
            ohneSymbol("Die Kontobezeichnung darf höchstens 30 Zeichen lang sein."),
            {alleKontenEintrag, mehrfachauswahlEintrag},
            standardmarke,
            ohneSymbol("Die Kontenlisten verwenden 'Alle Konten', 'Konto: Mehrfachauswahl' und den Zusatz '(Standard)' "
                       "am Ende einer Bezeichnung selbst. Bitte geben Sie eine andere Kontobezeichnung ein.\r\n\r\nDas "
                       "Standardkonto bestimmen Sie im Fenster 'Konten bearbeiten' mit 'Markiertes Konto zum Standard "
                       "machen'.")};
}

std::optional<Meldung> nameprüfen(const QString& name, const Namensregeln& regeln, const QStringList& vorhandene,
                                  const QString& bisher)
{
    // The duplicate check runs first and compares each stored entry with its trailing blanks
    // removed; case counts.
    for (const QString& eintrag : vorhandene)
        if (ohneNachgestellteLeerzeichen(eintrag) == name) return regeln.vorhanden;
    // A comma, a leading double quote or the inactive marker would change how the item reads back,
    // so all three share the comma message.
    if (name.contains(QLatin1Char(',')) || name.startsWith(QLatin1Char('"')) || name.contains(inaktivMarke))
        return regeln.komma;
    // A name equal to bisher skips this check, so an entry that already holds a reserved name can
    // keep it.
    if (name != bisher
        && (regeln.eigeneNamen.contains(name) || (!regeln.eigeneEndung.isEmpty() && name.endsWith(regeln.eigeneEndung))))
        return regeln.eigenerName;
    // Order decides the message: " a,b" gets the comma message, not the leading-blank one.
    if (name.startsWith(QLatin1Char(' '))) return regeln.leerzeichen;
    // Length counts QString characters; e.g. 31 characters against the limit 30 is refused.
    if (name.size() > regeln.höchstlänge) return regeln.zuLang;
    return std::nullopt;
}
