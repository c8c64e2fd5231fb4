#include "startup/twin_book_names.h"

#include "common/book_file_owner.h"
#include "startup/splash_reading.h"

#include <QDir>

namespace {

QString gefaltet(const QString& name) { return name.toCaseFolded(); }

// The names of what lies in `ordner` under one of the files of the book `name`, letter case aside
// or (`genau`) spelled as the book's files are, in the order of the book's suffixes.
QStringList liegendeDateien(const QString& ordner, const QString& name, bool genau)
{
    const QStringList vorhanden =
        QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList dateien;
    for (const QString& datei : Buchdateien(name))
        for (const QString& v : vorhanden)
            if (genau ? v == datei : gefaltet(v) == gefaltet(datei)) dateien << v;
    return dateien;
}

} // namespace

QString buchInAndererSchreibweise(const QString& name, const QStringList& gelistete)
{
    for (const QString& buch : gelistete)
        if (buch != name && gefaltet(buch) == gefaltet(name)) return buch;
    return {};
}

QString zwillingEntferntText(const QString& ordner, const QString& name, const QString& zwilling)
{
    const QStringList dateien = liegendeDateien(ordner, name, false);
    QString text = QStringLiteral("Der Eintrag '%1' wurde aus der Liste der Haushaltsbücher entfernt. ").arg(name);
    text += dateien.isEmpty() ? QStringLiteral("Unter seinem Namen liegt keine Datei.\r\n\r\n")
                              : QStringLiteral("Diese Dateien unter seinem Namen bleiben erhalten:\r\n")
            + dateien.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
    text += QStringLiteral("Die Liste nennt auch '%1', dessen Name sich nur in Groß- und Kleinschreibung "
                           "unterscheidet")
                .arg(zwilling);
    if (!dateien.isEmpty()) text += QStringLiteral(": Seine Dateien lassen sich von diesen nicht unterscheiden");
    return text + QStringLiteral(". '%1' bleibt in der Liste.").arg(zwilling);
}

QString zwillingNichtUmbenennenText(const QString& ordner, const QString& name, const QString& zwilling,
                                    const QString& offen, const QStringList& gelistete)
{
    const bool zwillingBleibt =
        liegendeDateien(ordner, name, true).isEmpty() && !liegendeDateien(ordner, zwilling, true).isEmpty();
    const QString bleibt = zwillingBleibt ? zwilling : name;
    const QString entfernt = zwillingBleibt ? name : zwilling;
    QString text =
        QStringLiteral("Das Haushaltsbuch '%1' erhält keinen neuen Namen: Die Liste der Haushaltsbücher nennt '%1' und "
                       "'%2', deren Namen sich nur in Groß- und Kleinschreibung unterscheiden. Ihre Dateien lassen "
                       "sich daher nicht auseinanderhalten, und keine von ihnen erhielte den neuen Namen.\r\n\r\n")
            .arg(name, zwilling);
    if (offen == name || offen == zwilling) {
        // The open book is neither deleted nor renamed; the one advised must open.
        QString anderes;
        for (const QString& buch : gelistete)
            if (buch != name && buch != zwilling && anderes.isEmpty() && buchÖffnetSich(ordner, buch, gelistete))
                anderes = buch;
        text += anderes.isEmpty()
            ? QStringLiteral("'%1' ist geöffnet. Legen Sie bitte zuerst mit 'Neues Haushaltsbuch' (Menü 'Datei') ein "
                             "weiteres Haushaltsbuch an; es wird dabei geöffnet. ")
                  .arg(offen)
            : QStringLiteral("'%1' ist geöffnet. Öffnen Sie bitte zuerst ein anderes Haushaltsbuch, etwa '%2' (Menü "
                             "'Datei', 'Haushaltsbuch öffnen'). ")
                  .arg(offen, anderes);
        text += QStringLiteral("Löschen Sie dann den Eintrag '%1' (Knopf 'Löschen'): ").arg(entfernt);
    } else {
        text += QStringLiteral("Löschen Sie bitte zuerst den Eintrag '%1' (Knopf 'Löschen'): ").arg(entfernt);
    }
    text += QStringLiteral("Dabei bleiben alle Dateien erhalten. Danach lässt sich '%1' mit seinen Dateien umbenennen.")
                .arg(bleibt);
    // Files spelled as both names lie there only where letter case tells files apart: those of the
    // entry deleted become a book no longer listed, taken back under its name once the other is renamed.
    if (!liegendeDateien(ordner, entfernt, true).isEmpty())
        text += QStringLiteral(" Die Dateien von '%1' bleiben dabei liegen: Mit 'Neues Haushaltsbuch' unter dem Namen "
                               "'%1' holen Sie es danach zurück.")
                    .arg(entfernt);
    return text;
}
