/*
 * Reads and writes the book list: the current book's name first, then the other books. Reading
 * checks first that a regular file no larger than `buchlisteHöchstgröße` lies at the path, then
 * reads it and parses its text items. Writing puts the items back in the same order and replaces
 * the whole file.
 */
#include "common/book_list_file.h"

#include "common/bookkeeping_file.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"

#include <QDir>
#include <QFileInfo>

QString buchlistePfad() { return zustand().datenpfad + QStringLiteral("/db.dat"); }

QString buchlisteUnbrauchbar(const QString& pfad)
{
    const QFileInfo info(pfad);
    // A missing path also gives "": a reason is only given for something that lies there but
    // cannot be read as a list.
    if (!info.exists()) return {};
    if (!info.isFile()) return QStringLiteral("ist keine gewöhnliche Datei.");
    if (info.size() > buchlisteHöchstgröße)
        return QStringLiteral("ist größer als jede Liste von Haushaltsbüchern (mehr als %1 MB).")
            .arg(buchlisteHöchstgröße / (1024 * 1024));
    return {};
}

QByteArray buchlistenInhaltLesen(const QString& pfad)
{
    // A list that cannot be read as one counts as missing: no reading waits on a pipe or
    // reads a device for ever.
    const auto alsFehlend = [&pfad](const QString& grund) {
        return Laufzeitfehler(Laufzeitfehler::DateiNichtGefunden,
                              QStringLiteral("Die Liste der Haushaltsbücher %1 %2")
                                  .arg(QDir::toNativeSeparators(pfad), grund));
    };
    if (const QString grund = buchlisteUnbrauchbar(pfad); !grund.isEmpty()) throw alsFehlend(grund);
    // Checked again as it is read: it may have changed since.
    const QByteArray inhalt = gewöhnlicheDateiLesen(pfad, buchlisteHöchstgröße + 1);
    if (inhalt.size() > buchlisteHöchstgröße) throw alsFehlend(buchlisteUnbrauchbar(pfad));
    return inhalt;
}

Buchliste buchlisteLesen(const QString& pfad) { return buchlisteAusInhalt(buchlistenInhaltLesen(pfad)); }

Buchliste buchlisteAusInhalt(const QByteArray& inhalt)
{
    ItemReader leser(inhalt);
    Buchliste liste;
    bool ersteZeile = true;
    while (!leser.amEnde()) {
        QString name;
        try {
            name = leser.text();
        } catch (const Laufzeitfehler& fehler) {
            // Only running past the end ends the loop early; any other read error is passed on.
            if (fehler.nummer() != Laufzeitfehler::EinlesenHinterDateiende) throw;
            break; // only blanks after the last line
        }
        // The first item becomes `aktuell` even when it is empty; only later empty items are
        // dropped.
        if (ersteZeile) liste.aktuell = name;
        else if (!name.isEmpty()) liste.bücher.append(name);
        ersteZeile = false;
    }
    return liste;
}

QByteArray buchlisteInhalt(const Buchliste& liste)
{
    ItemWriter schreiber;
    schreiber.text(liste.aktuell);
    for (const QString& buch : liste.bücher) schreiber.text(buch);
    return schreiber.bytes();
}

void buchlisteSchreiben(const QString& pfad, const Buchliste& liste) { dateiErsetzen(pfad, buchlisteInhalt(liste)); }

bool buchGelistet(const QString& datenpfad, const QString& buchname)
{
    try {
        // Any Laufzeitfehler, such as a missing, oversized or unreadable list, makes the answer
        // false.
        const Buchliste liste = buchlisteLesen(QDir(datenpfad).filePath(QStringLiteral("db.dat")));
        return liste.aktuell == buchname || liste.bücher.contains(buchname);
    } catch (const Laufzeitfehler&) {
        return false;
    }
}
