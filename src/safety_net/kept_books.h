#pragma once
// The copies kept aside after bookings were lost from outside. Each loss gets a folder of its own
// below aufbewahrt/, holding the files of the one book whose bookings were at stake and a note of
// which book, how many bookings, when and why. A mark in the folder says that its loss is still to
// be told at the book's next opening. Folder, note and mark appear together: they are made under a
// temporary name and then renamed into place, so a kill leaves all or nothing. QtCore only.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kopienschutz {

// Why the bookings were kept.
enum class Verlustgrund { weniger, schadhaft, entfernt, anders }; // moc reads no umlaut in an enum

struct AufbewahrtesBuch {
    QString ordner;
    QString buchname;
    qint64 buchungen = 0; // whole, live bookings (buchungenZählen)
    QDateTime zeit;
    Verlustgrund grund = Verlustgrund::anders;
    bool zuMelden = false; // the loss is not told yet
    QString umbenennungIn; // the name of a rename of the book under way (see umbenennungVormerken)
};

// The note in a kept folder; the restore program loads such a folder as one book's copy.
QString aufbewahrungsnotiz();
// The book a folder holds; nothing for a folder without a note (an earlier version kept whole
// snapshots).
std::optional<AufbewahrtesBuch> aufbewahrtesBuch(const QString& ordner);
// The kept folders of `buchname` (file names compared as the file system does), oldest first.
QList<AufbewahrtesBuch> aufbewahrteBücher(const QString& datenpfad, const QString& buchname);

// The names of the book `buchname`'s files in `ordner`: its booking file and the lists and
// settings that belong to it (whose file a file is asks the data folder's book list).
QStringList buchdateienIn(const QString& datenpfad, const QString& ordner, const QString& buchname);

// The book whose booking file (of the new form, or an old one) is `buchungsdatei`.
QString buchDerBuchungsdatei(const QString& buchungsdatei);
// Keeps the booking file `buchungsdatei` of the snapshot folder `quelle` aside with the other files of
// its book there, and marks the loss to be told. Where a kept folder of the book holds the same
// booking file already, that folder is marked again and named, and nothing new is made. A new folder
// is the one neuerAufbewahrungsordner names at `zeit`. Returns the folder. Raises a Laufzeitfehler;
// nothing is left half made. `kopienname` is the booking file's name in `quelle` where the book was
// renamed since: its files are kept under the book's name now.
QString buchAufbewahren(const QString& datenpfad, const QString& quelle, const QString& buchungsdatei,
                        Verlustgrund grund, const QDateTime& zeit, const QString& kopienname = {});
// The kept folder that holds the bytes of `kopie` as the booking file `buchungsdatei` (by default the
// copy's own name), else the one of fewest bookings that holds every booking of the copy at its place;
// empty for none.
QString ordnerMitDenBuchungen(const QString& datenpfad, const QString& kopie, const QString& buchungsdatei = {});

// The loss of a kept folder is told; its mark goes.
void gemeldet(const QString& ordner);
// A box of the booking file `name` told its losses without a copy (`ohneKopie`) and those of the kept folders
// `verluste`: noted in one write before their marks go, so that a run killed in between tells none again.
void meldungGezeigt(const QString& datenpfad, const QString& name, bool ohneKopie,
                    const QList<AufbewahrtesBuch>& verluste);
// A book the program renames carries its untold losses to the new name: noted in its kept folders
// before the switch of its files, done after it, forgotten where the switch failed. A start completes a
// rename a kill cut short as the book list has it (umbenennungenNachholen), in the notes of what the program
// left too.
void umbenennungVormerken(const QString& datenpfad, const QString& von, const QString& nach);
void meldungenUmbenennen(const QString& datenpfad, const QString& von, const QString& nach);
void umbenennungVergessen(const QString& datenpfad, const QString& von);
void umbenennungenNachholen(const QString& datenpfad);
// A book the program deletes has no loss left to tell.
void meldungenVergessen(const QString& datenpfad, const QString& buchname);

// The whole, live bookings of a booking file: its sound records that are no deleted bookings.
qint64 buchungenZählen(const QString& pfad);

} // namespace kopienschutz
