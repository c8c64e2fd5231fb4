#pragma once
// What the splash window reads before the main window loads: the open book's
// name from the book list and the leading lines of its settings file.

#include "startup/book_list.h"

#include <QString>
#include <optional>

// A failed read: the error number and text, and the file being read.
struct Startlesefehler {
    int nummer = 0;
    QString pfad;
    QString beschreibung;
};

// The start book the list names ("" for none), not opened as the list does not name it among its
// books, as `fremd`, a file of it, is another book's, or as a file its opening reads, `fehlend`
// (what a box calls it: `fehlendArt`, such as "Buchungsdatei"), is missing as spelled while the
// list names it also as `zwilling`, in other letters; `ersatz` is the listed book opened instead,
// "" when no listed book can be opened.
struct Startbuchersatz {
    QString buch;
    std::optional<FremdeBuchdatei> fremd;
    QString ersatz;
    QString zwilling;
    QString fehlend;
    QString fehlendArt;
};

// Why the start book is not opened, for the box that says so.
QString startbuchGrund(const QString& datenpfad, const Startbuchersatz& abgelehnt);

// The box when the listed book `ersatz` is opened in its place.
QString startbuchErsetztText(const QString& datenpfad, const Startbuchersatz& abgelehnt);
// The box when no listed book can be opened in its place either: why, and how the book list it
// shows (OK) leads on; Abbrechen ends the program.
QString keinStartbuchText(const QString& datenpfad, const Startbuchersatz& abgelehnt);

struct Startdaten {
    std::optional<Startlesefehler> fehler;
    std::optional<Startbuchersatz> ersatz;
};

// Reads `buchname` and the settings' accounts, persons and the options up to the
// extra-field switches into the shared state: lines 1-214 of the settings file,
// or lines 1-52 of the old one when the new one is missing. Values read before
// a failure stay; the failure is returned, not raised. A listed name that could
// lead out of the data folder counts as a damaged book list (error 53), and so does
// a list that is no regular file or larger than any list. A start book the list does not
// name among its books, or one of whose files is another book's, gives way to the first
// listed book that can be opened (none of its files another's, every file its opening reads
// there and read as the opening reads it, nothing written; the example book last); where
// none can, `buchname` stays empty and nothing is read. So does a start book listed also in other
// letters where any file its opening reads (its settings, booking file, category or keyword lists)
// is missing as its name spells it: its files lie there in the other spelling, and a restore would
// not bring them.
Startdaten startdatenLesen();

// Whether the listed book `buch` opens as judged for a book opened in place of the start book: none
// of its files another's, its settings read as a start reads them, every file its opening reads
// there and read as the opening reads it. Asked without writing; the shared state stays as it was.
bool buchÖffnetSich(const QString& datenpfad, const QString& buch, const QStringList& gelistete);
