/*
 * Maps tip numbers to the German hint texts shown to the user. All texts live in one ordered table
 * that texte() builds on its first use, and tipptext() is the only function outside the anonymous
 * namespace; it looks a number up there. Texts of several paragraphs are stored as separate parts
 * and joined by absätze() into one string, with a blank line between paragraphs and CR LF line
 * ends. A number without an entry gives an empty string rather than an error, so the gaps in the
 * numbering cost nothing at lookup.
 */
#include "startup/hint_texts.h"

#include <QStringList>
#include <map>

namespace {

// Joins the parts with an empty line between them in CR LF form: {"A", "B"} becomes A, CR LF, CR
// LF, B. A single part comes back unchanged, an empty list gives an empty string, and a list of
// three parts, as for tip 28, gets two such separators and no trailing one.
QString absätze(const QStringList& teile) { return teile.join(QStringLiteral("\r\n\r\n")); }

// Returns the one table by reference, so every lookup shares the same map and no caller receives a
// copy of it. The first call builds the table; every later call only returns it.
const std::map<int, QString>& texte()
{
    // A function-local static is constructed once, on the first call, and the language guarantees
    // that this construction runs only once even when several threads arrive at the same time;
    // every absätze join below therefore happens only on that first call. The keys are 1 to 19 and
    // 24 to 29, 25 entries in all, so 20 to 23 have no text. Each value is either one literal or
    // the joined paragraphs from absätze. Because std::map keeps its keys ordered, a lookup takes
    // logarithmic time, and a duplicate key in this list would keep only its first value.
    static const std::map<int, QString> tabelle = {
        {1,
         absätze(
             {QStringLiteral("Hallo, ich bin der Zelvora-Tipp."),
              QStringLiteral("Ich tauche - wenn Sie möchten - gelegentlich auf, wenn es eine interessante Info gibt."),
              QStringLiteral(
                  "Zu Beginn öfters, später seltener, gebe ich stets passend zum letzten Mausklick Tipps, wie "
                  "Sie mit dem Programm noch effektiver arbeiten können... (sehr empfohlen!)")})},
        {2,
         absätze(
             {QStringLiteral("Der Zeitraum kann durch Mausklick auf die Pfeiltasten gewählt werden."),
              QStringLiteral("Mit der linken Maustaste wird der Zeitraum jeweils um eine Zeiteinheit geändert, zum "
                             "Beispiel um einen Monat. Durch einen Klick mit der rechten(!) Maustaste auf denselben "
                             "Button um jeweils ein Jahr.")})},
        {3, QStringLiteral("Sounds und Klänge können Sie auf Wunsch im Menü 'Einstellungen'/ 'Optionen' abstellen.")},
        {4,
         absätze(
             {QStringLiteral("Wenn Sie mit der rechten Maustaste auf die Tabelle in der Übersicht klicken, öffnet sich "
                             "ein Kontextmenü."),
              QStringLiteral("Hier können Sie Buchungen erfassen, bearbeiten, löschen, kopieren, einfügen und "
                             "auswählen.")})},
        {5,
         QStringLiteral("Mit Hilfe des Zusatzfeldes 'Person' können Sie alle Einnahmen und Ausgaben beispielsweise "
                        "bestimmten Personen im Daridode zuordnen (nicht bei wem Sie etwas gekauft haben, da höchstens "
                        "100 verschiedene Personen-Namen erfasst werden können).")},
        {6,
         absätze(
             {QStringLiteral("Weitere Kategorien können Sie sehr einfach selbst erfassen, indem Sie auf das 'E' neben "
                             "den Eingabefeldern klicken. Es öffnet sich ein Fenster, in dem Sie Kategorien "
                             "hinzufügen, ändern und entfernen können."),
              QStringLiteral("Analog gilt das auch für Konten, Stichwörter und Personen.")})},
        {7,
         absätze(
             {QStringLiteral("Die Zusatzfelder sind zunächst ausgeblendet, da ohne sie die einfachste und schnellste "
                             "Erfassung von Daten möglich ist."),
              QStringLiteral("Möchten Sie Ihre Daten detaillierter auswerten, so empfiehlt sich die Erfassung von "
                             "Stichwörtern, Personen, Luxusklassen usw. Außerdem ist hier die Erfassung regelmäßiger "
                             "Einnahmen und Ausgaben möglich.")})},
        {8,
         absätze({QStringLiteral("Sie können im Menü 'Einstellungen'/Optionen' die Währung ändern."),
                  QStringLiteral("Dies muss vor der ersten Eingabe geschehen.")})},
        {9,
         absätze(
             {QStringLiteral("Sie benutzen recht viele Kategorien. Besser ist eine Unterteilung der Kategorien nach "
                             "Stichwörtern, z. B. Kategorie: 'Kfz-Kosten', Stichwörter: 'Reparatur', 'Tanken' usw."),
              QStringLiteral("Um eine hohe Übersichtlichkeit bei den Auswertungen zu gewährleisten, ist die Anzahl "
                             "der Kategorien auf 80 beschränkt.")})},
        {10,
         absätze(
             {QStringLiteral("Sie können Ihre Eingaben noch weiter automatisieren: Bei Auswahl einer Kategorie können "
                             "die Datenfelder 'Konto' und 'Betrag' automatisch mit dem letzten Eintrag gefüllt "
                             "werden, der in dieser Kategorie erfasst wurde."),
              QStringLiteral("Setzen Sie dazu im Menü 'Einstellungen'/'Optionen' das entsprechende Häkchen.")})},
        {11,
         absätze(
             {QStringLiteral("Datenverlust durch Abstürze, Viren oder Festplattenfehler ist nie auszuschließen, so "
                             "dass regelmäßige Sicherheitskopien auf externe Datenträger viel Ärger ersparen können."),
              QStringLiteral("Wenn Sie viele Daten erfasst haben und kein regelmäßiges Backup Ihrer Festplatte "
                             "machen, sollten Sie daher so oft wie möglich eine 'Sicherheitskopie speichern' (Menü "
                             "'Datei').")})},
        {12,
         absätze({QStringLiteral("Sie können sich die Anzahl der Buchungen, die sich momentan in der Übersichtstabelle "
                                 "befinden, anzeigen lassen."),
                  QStringLiteral("Aktivieren Sie dazu einfach die entsprechende Option im Menü 'Einstellungen' -> "
                                 "'Optionen'.")})},
        {13,
         QStringLiteral("Die Trennung der Datenfelder beim Export richtet sich nach der entsprechenden Einstellung im "
                        "Menü 'Einstellungen'/'Optionen'.")},
        {14,
         absätze({QStringLiteral("Wenn Sie mehrere Datenbanken angelegt haben, ist die Anzeige der "
                                 "Datenbank-Bezeichnung auf den Ausdrucken sinnvoll."),
                  QStringLiteral("Dies können Sie im Menü 'Einstellungen'/'Optionen' aktivieren.")})},
        {15,
         absätze({QStringLiteral("Sie können die Schrift in der Tabelle vergrößern."),
                  QStringLiteral("Rufen Sie dazu das Menü 'Einstellungen'/'Optionen' auf und wählen Sie bei 'Tabelle "
                                 "in der Übersicht': 'Große Schrift' aus.")})},
        {16,
         absätze(
             {QStringLiteral("Sie können sich Sicherheitskopien auch automatisch bei jedem Beenden des Programms in "
                             "ein frei wählbares Verzeichnis erstellen lassen (Menü 'Einstellungen'/'Optionen')."),
              QStringLiteral("So können Sie sich beispielsweise Kopien aller Haushaltsbuch-Daten in eine "
                             "Daten-Partition erstellen lassen, von der Sie regelmäßige Backups erstellen.")})},
        {17,
         QStringLiteral("Mit Klick auf das [S] links neben der Tabelle wird die Standardbreite wiederhergestellt.")},
        {18,
         absätze(
             {QStringLiteral("Im Gegensatz zu einigen anderen Auswahlfeldern können Sie Stichwörter auch direkt "
                             "eingeben."),
              QStringLiteral("Sie können diese aber auch wie Konten, Kategorien und Personen aus der Liste auswählen "
                             "(so weit schon vorhanden) bzw. mit Klick auf 'E' neben dem Eingabefeld hinzufügen, "
                             "ändern oder entfernen.")})},
        {19,
         QStringLiteral("Da bei der Sortierung der Tabellenspalten zwischen Groß- und Klein- buchstaben unterschieden "
                        "wird, sollten z. B. Konten, Kategorien, Stichwörter und Personen grundsätzlich mit einem "
                        "Großbuchstaben beginnen.")},
        {24,
         absätze(
             {QStringLiteral("Die Auswahl 'am Buchungstag' ist häufig ungünstig, da wiederkehrende Buchungen dieser "
                             "Option nachträglich nicht geändert werden können."),
              QStringLiteral("Wir empfehlen die Einstellung 'sofort', da sich diese Buchungsart flexibler handhaben "
                             "lässt (siehe Hilfe).")})},
        {25, QStringLiteral("Geben Sie das Datum der letzten Buchung mit Hilfe des Scrollbalkens ein.")},
        {26,
         absätze(
             {QStringLiteral("Eine Änderung (nur bei Buchungsart 'sofort' möglich) oder Löschung der Ursprungsbuchung "
                             "hat unmittelbaren Einfluss auf alle bereits gebuchten Datensätze, die aufgrund der "
                             "Ursprungsbuchung erstellt wurden."),
              QStringLiteral(
                  "Zur Änderung einer wiederkehrenden Buchung während der Laufzeit muss der bisherige "
                  "Datensatz begrenzt und ein neuer Datensatz erfasst werden (Näheres dazu in der Hilfe).")})},
        {27,
         QStringLiteral("Sie können den Tag des Kontostands im Minireport durch Auswahl einer Zeile in der "
                        "Übersichtstabelle bestimmen.")},
        {28,
         absätze({QStringLiteral("Mit diesem Häkchen veranlassen Sie eine wiederkehrende Buchung."),
                  QStringLiteral("Aktivieren Sie diese Option nur, wenn Sie möchten, dass die erfasste Buchung "
                                 "automatisch in bestimmten Abständen wiederholt werden soll."),
                  QStringLiteral("Weitere Informationen dazu erhalten Sie in der Hilfedatei unter 'Wiederkehrende "
                                 "Buchungen'.")})},
        {29, QStringLiteral("Sie können eine Buchung auch mit der Funktionstaste F12 auf Ihrer Tastatur speichern.")},
    };
    // The reference stays valid for the rest of the program, because the table is static and is
    // never changed after it is built.
    return tabelle;
}

} // namespace

// Accepts any int, including zero and negative numbers; these have no entry and fall through to
// the empty result.
QString tipptext(int nummer)
{
    // Both calls to texte() yield the same static map, so the iterator from find may be compared
    // with that map's end(). The second call does not rebuild anything.
    const auto it = texte().find(nummer);
    // A missing number gives a default-constructed QString, which is null and empty: tipptext(22)
    // returns it, while tipptext(3) returns the one-sentence text about switching sounds off in
    // the options menu. A found entry is returned by value, so the caller cannot change the text
    // in the table.
    return it == texte().end() ? QString() : it->second;
}
