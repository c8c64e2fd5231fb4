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
// The program itself removed the data file `pfad` or gave it another name (a book deleted or
// renamed, an import profile deleted or put aside; `mitDemBuch`: its book deleted): the snapshots may
// drop its copies.
void alsVomProgrammEntferntMerken(const QString& pfad, bool mitDemBuch = false);
// Every write of the program into a booking file passes these steps. The booking file `pfad` is about to
// be written: a change from outside since the program left it is kept aside first
// (kopienschutz::verlustSichern), so the write does not make it the program's own.
void vorDemSchreibenPrüfen(const QString& pfad);
// Just before a write replacing or extending the whole file lands: what it will leave; nothing where
// the write failed, which leaves the file as it was.
void schreibenVormerken(const QString& pfad, const std::optional<hinterlassen::Stand>& stand);
// A booking was written into the booking file `pfad`: it is what the program left (`stand` where the
// write knows it, else the file is read), and its book's files may replace their snapshot copies again.
// `sätze`: the whole records the write added, the program's own; `wechsel`: the records it replaced in place.
void buchGespeichertMerken(const QString& pfad, const std::optional<hinterlassen::Stand>& stand = std::nullopt,
                           const QByteArray& sätze = {}, const QList<hinterlassen::Satzwechsel>& wechsel = {});
// The booking file `pfad` was created empty in place of a missing one: what the program left, its
// copies still guarded (alsNeuAngelegtMerken).
void leerAngelegtMerken(const QString& pfad);
// Just before the one record `nummer` is written (see hinterlassen::satzVorgemerkt).
void satzSchreibenVormerken(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                            const char* alt, const char* neu);
// The same for one record `nummer` written (see hinterlassen::satzGeschrieben).
void satzGespeichertMerken(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                           const char* alt, const char* neu);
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
