#pragma once
// The state the windows share for the whole run: where the data are, the open book,
// its lists and settings, the entry panel's hand-over values and the hint flags.
// Everything starts as 0, "" or date zero.

#include "common/booking_record.h"
#include "common/file_identity.h"
#include "safety_net/left_behind.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct GemeinsamerZustand {
    // Data location and the open book
    QString datenpfad;      // without trailing separator
    QString vorlagenordner; // with trailing separator
    int externerdatenträger = 0;
    QString buchname;
    qint32 heute = 0;   // day number, taken when the main window loads
    qint32 letzterlauf = 0;
    int startphase = 0;
    int neuladen = 0;
    int fensterstatus = 0;
    int dezimalpunkt = 0; // 1 when the decimal separator is not ','
    QString nullbetrag;

    // Lists of the open book; slot 0 is never used
    std::array<std::array<QString, 2>, 81> kategorienalle; // [i][0] expense, [i][1] income
    std::array<std::array<QString, 2>, 81> kategorien;
    // Entries of a category file beyond the 80 slots: not offered, but kept in the file.
    std::array<QStringList, 2> kategorienüberzahl;
    std::array<QString, 101> kontenalle;
    std::array<QString, 101> konten;
    std::array<QString, 101> personen;
    std::array<QString, 5001> stichwörter;

    // Settings of the open book (settings file lines 202-237)
    int passwortmodus = 0;
    QString passwort;
    int währungsindex = 0;
    QString währung;
    int randlinks = 0;
    int randoben = 0;
    int exporttrennung = 0;
    int letztebuchungeinfügen = 0;
    int sounds = 0;
    int einkaufsschrift = 0;
    std::array<int, 4> zusatzfeldereinblenden{};
    int autosicherung = 0;
    QString sicherungsordner;
    int großeschrift = 0;
    QString kontovorauswahl;
    int buchnamedrucken = 0;
    int tippsanzeigen = 0;
    int farbdruck = 0;
    QString ausgabengrenze;
    QString mehrfachauswahl;
    QString gruppenname;
    int markierungsfarbe = 0;
    int anzahlzeigen = 0;
    std::array<int, 7> zusatzfeldaktiv{};  // 1 keyword, 2/3 extra fields, 4 person, 5 luxury class
    std::array<QString, 7> zusatzfeldname; // 2 and 3 used
    int zeitraumart = 0;
    int zeitraumlistenindex = -1; // selected entry of the main window's period list, written as line 234
    double freibeginn = 0;
    double freiende = 0;
    int letzteskonto = 0;

    // Hints
    std::array<int, 201> tippnichtmehr{};
    int tippnummer = 0;

    // Overview
    double zeitraumbeginn = 0;
    double zeitraumende = 0;
    QString sortierspalte; // header text of the column last sorted
    int sortierart = 0;
    int kopfzeilenklick = 0;
    int tabellesortiert = 0;

    // Snapshots: data files this run rebuilt or created because they were missing or
    // damaged (their snapshot copies are kept; later runs find them guarded in the
    // data folder), the data files this run removed or renamed itself (only their copies
    // go; until their copies follow a file of that name again), and whether a snapshot failure
    // was reported in this run.
    QStringList neuAngelegteDateien;
    QStringList vomProgrammEntfernt;
    // The data files this run gave another name, former and new name in turn: a snapshot copy under the
    // former name is the renamed file's, also where its notes were removed from outside.
    QList<std::pair<QString, QString>> umbenanntImLauf;
    bool sicherungsfehlerGemeldet = false;
    // Data folders whose notes of what the program left cannot be written, by path: their notes are held
    // here for the run (hinterlassen); and whether that was told in this run.
    QMap<QString, std::optional<QMap<QString, hinterlassen::Eintrag>>> notizenImSpeicher;
    // The notes of each data folder as this run last read or wrote them, up to the next exit (hinterlassen).
    QMap<QString, QByteArray> notizenDesLaufs;
    bool vermerkfehlerGemeldet = false;
};

GemeinsamerZustand& zustand();
// Notes a data file that this run rebuilt or created in place of a missing one, or
// found damaged; its snapshot copies stay guarded until the user saves into the book again.
void alsNeuAngelegtMerken(const QString& pfad);
// Back to the start values (for tests).
void zustandZurücksetzen();

// Marks a reload of the open book (read again without the password prompt)
// for its lifetime, so the flag does not stay set when reading fails.
class Neuladen {
public:
    Neuladen() { zustand().neuladen = 1; }
    ~Neuladen() { zustand().neuladen = 0; }
    Neuladen(const Neuladen&) = delete;
    Neuladen& operator=(const Neuladen&) = delete;
};
