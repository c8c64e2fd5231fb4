/*
 * Builds the message box text for a book whose delete stopped after the book list dropped it: the
 * failure, the book's own files still in the data folder, a warning for each such name that is a
 * folder, and how to take the book back.
 */
#include "startup/partial_delete.h"

#include "common/book_file_owner.h"
#include "startup/book_list.h"

#include <QDir>
#include <QFileInfo>

QString halbGelöschtText(const QString& ordner, const QString& name, const QStringList& andereBücher,
                         const Laufzeitfehler& fehler)
{
    QStringList verbliebene = eigeneBuchdateien(ordner, name, andereBücher);
    // Drops the names under which nothing lies any more, so the text lists only what the delete
    // left behind.
    verbliebene.removeIf([&](const QString& datei) { return !dateiLiegtDort(QDir(ordner).filePath(datei)); });
    QString text =
        QStringLiteral("Das Haushaltsbuch '%1' wurde nur zum Teil gelöscht:\r\n%2\r\n\r\nEs steht nicht "
                       "mehr in der Liste der Haushaltsbücher. Von ihm liegen noch im Datenordner:\r\n%3\r\n\r\n")
            .arg(name, fehler.meldung(), verbliebene.join(QStringLiteral("\r\n")));
    // A folder under a file's name is what no delete removes; a take-back would fail on it too.
    for (const QString& datei : std::as_const(verbliebene)) {
        const QFileInfo info(QDir(ordner).filePath(datei));
        // A link to a folder is not reported as a folder.
        if (info.isDir() && !info.isSymLink())
            text += QStringLiteral("Unter dem Namen '%1' liegt ein Ordner, keine Datei: Benennen Sie ihn bitte zuerst "
                                   "um oder entfernen Sie ihn.\r\n")
                        .arg(datei);
    }
    return text
        + QStringLiteral(
              "Mit 'Neues Haushaltsbuch' unter dem Namen '%1' holen Sie das Haushaltsbuch mit seinen übrigen "
              "Dateien zurück.")
              .arg(name);
}
