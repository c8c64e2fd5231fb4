#pragma once
// The dialogues every list editor runs over its rows: add, change, remove and
// set inactive. Each asks and refuses with the list's own boxes and returns the
// rows as they are to be stored; the editor stores them (and renames the
// bookings) its own way. QtCore and the services only.

#include "lists/booking_name_scans.h"
#include "lists/name_prompt.h"

#include <functional>
#include <optional>

// An editor's rows and the index of the current one (-1: none).
struct Listenstand {
    QStringList zeilen;
    int zeile = -1;
};

// The rows after a dialogue and the entry to select among them; `alt` and
// `neu` name the changed entry (after a change) or the removed one (`alt`).
struct Listenänderung {
    QStringList zeilen;
    QString gewählt;
    QString alt;
    QString neu;
};

// What one list's dialogues say and check.
struct Listenart {
    int höchstzahl = 0; // the add dialogue refuses at this many rows; 0: no check
    QString voll;       // that refusal, a box without title
    QString hinzufügenFrage;
    QString hinzufügenTitel;
    Namensregeln hinzufügenRegeln;
    QString ändernFrage;
    QString ändernTitel;
    Namensregeln ändernRegeln;
    bool ändernGegenVorhandene = false; // a changed name must differ from every row (itself included)
    QString inaktivÄndern;              // refusal to change an inactive entry (title: ändernTitel)
    Meldung verwendet;                  // refusal to remove an entry the bookings use
    QString löschfrage;                 // "%1" is the entry's name
    bool nachEntfernenLetzte = false;   // after a removal the last row is selected, else none
    // The name of a row as the bookings hold it; empty: the row itself.
    std::function<QString(const QString& zeile)> name;
    // How the bookings use an entry (needed to remove one); the example book keeps every name a live booking holds.
    std::function<listenscan::Nutzung(const QString& name)> nutzung;
};

// Shows the full-list refusal; true when the list is full.
bool listeVoll(const QStringList& zeilen, const Listenart& art);
// Shows the refusal to change an inactive entry; true when it is inactive.
bool inaktivNichtÄndern(const QString& zeile, const Listenart& art);
// The refusal when the bookings use the entry, else the user's "Ja" to its removal.
bool entfernenBestätigt(const QString& name, listenscan::Nutzung nutzung, const Listenart& art);

// The rows with a new entry (`neu`); none when the list is full or the user gave no name.
std::optional<Listenänderung> eintragHinzufügen(const QStringList& zeilen, const Listenart& art);
// The current row renamed (`alt` to `neu`); none without a current row, for an
// inactive one, or when the user gave no name.
std::optional<Listenänderung> eintragÄndern(const Listenstand& stand, const Listenart& art);
// The rows without the current one (`alt`: its name); none when it stays.
std::optional<Listenänderung> eintragEntfernen(const Listenstand& stand, const Listenart& art);
// The current row set inactive or active again.
std::optional<Listenänderung> eintragUmschalten(const Listenstand& stand);
