#pragma once
// The notices from the project's notice page: the schedule file m2.dat, the page
// text and its notices, which of them apply, the cache m1.dat and the error log
// err.dat. The page is only ever read as text.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace meldungen {

// This program's version as the page's version ranges write it (8.04).
inline constexpr int programmversion = 804;
// Entries of the Help menu that can show a notice.
inline constexpr int menüplätze = 7;

QString planPfad();      // m2.dat
QString speicherPfad();  // m1.dat
QString protokollPfad(); // err.dat

// m2.dat: fetch interval (0 never, 1 every start, N every N-th start), start
// counter, number of the notice shown last.
struct Plan {
    int intervall = 0;
    int zähler = 0;
    int zuletzt = 0;
};
// Missing lines at the end read as 0; raises error 53 when the file is missing.
Plan planLesen(const QString& pfad);
void planSchreiben(const QString& pfad, const Plan& plan);

struct Planschritt {
    bool abrufen = false;
    bool schreiben = false; // the counter moved: the plan is to be written
};
// Counts this start.
Planschritt start(Plan& plan);

// The served document as lines: the line markers become line ends and the
// wrapping a browser would add is removed.
QString seiteReinigen(const QString& dokument);
// Only a text with the start of the first notice's header counts as a page.
bool istMeldungsseite(const QString& gereinigt);

struct Meldung {
    QString kopf;
    QString text;
    // Header field 0-6, "" when missing.
    QString feld(int nummer) const;
};
// Header and text lines in turn.
std::vector<Meldung> zerlegen(const QString& gereinigt);

// m1.dat holds the last page text as one item; rewritten only when the text
// differs. Returns whether it was written.
bool speicherAktualisieren(const QString& pfad, const QString& gereinigt);

// Text, date and version range allow the notice today.
bool gilt(const Meldung& meldung, const QDate& heute, int version = programmversion);

struct Angebot {
    std::vector<int> menü;       // notice indexes for the menu entries, highest index first
    std::optional<int> anzeigen; // the notice to show at once
};
// Every notice is examined, from the highest index down; the first applying one
// with a number above `zuletztGezeigt` is shown at once.
Angebot anbieten(const std::vector<Meldung>& liste, const QDate& heute, int zuletztGezeigt);

int nummer(const Meldung& meldung);
// The box's text: "|CRLF|" is a paragraph break, "§" a comma.
QString anzeigetext(const Meldung& meldung);
// Field 6 when it is an address the box may offer to open (an absolute http(s)
// address longer than five characters), else "".
QString verweis(const Meldung& meldung);
// The update stage of field 5 (its digits), when above 0.
std::optional<int> updatestufe(const Meldung& meldung);

// One entry appended to err.dat: date, procedure, number, description, two empty lines.
void protokollieren(const QString& pfad, const QString& datum, const QString& prozedur, int nummer,
                    const QString& beschreibung);

} // namespace meldungen
