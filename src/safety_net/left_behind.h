#pragma once
// What the program last left in each booking file of a data folder. Kept in the data folder itself
// (hinterlassen.txt: no *.dat, so never copied, restored or kept aside), so that a file changed from
// outside is told apart from the program's own work even where the snapshot folders are gone.
// A file is read only where its identity cannot tell: a remembered length and checksum serve.
// Notes removed from outside during a run: the run goes on with what it last read or wrote of them, up to
// its exit, which writes them again (laufBeendet). QtCore only.

#include "safety_net/booking_places.h"
#include "common/file_identity.h"

#include <QString>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

namespace hinterlassen {

// A file's content in two figures. A file that is not there (or no regular file) has length -1.
struct Stand {
    qint64 länge = -1;
    quint64 prüfsumme = 0;
    bool operator==(const Stand&) const = default;
};
// Reads the file once, in large blocks.
Stand standVon(const QString& pfad);
// The same of bytes about to be written, fed in file order: a write knows what it leaves without
// reading the file back. Every block but the last holds whole records.
class Standrechnung {
public:
    Standrechnung() = default;
    // Going on after the `sätze` whole records whose content is `bisher`.
    Standrechnung(const Stand& bisher, qint64 sätze) : m_stand(bisher), m_nummer(sätze) {}
    void weiter(const char* daten, qint64 länge);
    // The whole record `nummer` reckoned so far was `alt` and is now `neu`.
    void ersetzt(qint64 nummer, const char* alt, const char* neu);
    Stand stand() const { return m_stand; }

private:
    Stand m_stand{0, 0};
    qint64 m_nummer = 0;
};
Stand standVonBytes(const char* daten, qint64 länge);

// One record a write replaces (`vorher`: its identity before) or appends, by its place and identities
// (kopienschutz::satzkennung).
struct Satzwechsel {
    qint64 nummer = 0;
    std::optional<quint64> vorher;
    quint64 nachher = 0;
    bool gelöscht = false; // the new record is a deleted one
    bool operator==(const Satzwechsel&) const = default;
};
// The record `nummer` was `alt` (nullptr for one appended) and is `neu`.
Satzwechsel satzwechsel(qint64 nummer, const char* alt, const char* neu);
// At most this many records of one write of the whole file are noted by identity, the first ones.
constexpr qsizetype höchstensSatzwechsel = 5000;

// What is known of one booking file.
struct Eintrag {
    Stand hinterlassen;            // what the program last left in it
    std::optional<Stand> gesehen;  // a content from outside whose loss was judged already
    std::optional<Dateikennung> kennung; // the file's identity when last found as one of those two
    bool kennungSicher = false;    // a later write must change that identity (unverwechselbar)
    bool entfernt = false;         // the program removed the file itself
    bool mitDemBuch = false;       // ... deleting its book, not giving it another name
    // The program has left bookings in it once (a book of the new format, converted or made so), though
    // it may hold none now: its old file is never converted again.
    bool gebucht = false;
    // Where the book was renamed since the snapshots' copies were made: the name they lie under there.
    QString kopienname;
    // ... in start/ only: an exit's copies followed it since, and ende/ holds its copy under its own name.
    bool nurStartUnterKopienname = false;
    // What a write of the program's under way leaves: a run killed before it noted the write finds
    // the file as its own.
    std::optional<Stand> unterwegs;
    // ... and the records it writes, noted as the program's own writes once the file is found so.
    QList<Satzwechsel> unterwegsSätze;
    // The records the program replaced or deleted in place since the snapshots' copies last followed and
    // no change from outside was found, each by its place and its identity before
    // (kopienschutz::satzkennung): an older copy's booking there is the user's own change, no loss. The
    // first ones only: one forgotten is kept aside needlessly, never lost.
    kopienschutz::Ersetzte ersetzt;
    // Contents whose every booking is accounted for in the file as it is: the ones the program left before,
    // changed since by its own writes alone, and copies found held by the file. A change from outside
    // starts them anew.
    QList<Stand> gedeckt;
    // Contents of files the program removed with their book under this name: copies holding them lose
    // nothing the user did not delete.
    QList<Stand> gelöscht;
    // Contents a book renamed away from this name took along: copies holding them are that book's, and
    // lose nothing only while its file holds them.
    QList<Stand> mitgenommen;
    // ... and the name that book took then: a copy holding none of those contents may still be its own.
    QString umbenanntIn;
    // The records the program itself replaced or deleted, by their identity (kopienschutz::satzkennung), the
    // latest last, whatever happened to the file since: a copy's booking among them is the user's own
    // change. One a change from outside brought back (`wiederDa`) is the user's once more when the program
    // leaves it at an exit.
    QList<quint64> selbstGeändert;
    QList<quint64> wiederDa;
    // The live records the program wrote since the snapshots' copies last followed the file, by identity
    // (the first ones only), until a change from outside that lost them is judged: one that such a change
    // lost lies in no copy, yet its loss is told.
    QList<quint64> neuGeschrieben;
    // Bookings of those a change from outside lost with no copy to hold them: told at the next opening.
    qint64 ohneKopieVerloren = 0;
    // Kept folders (by name) whose loss the book's last box told, noted in one write with the losses above,
    // before their marks go: a run killed in between tells none of them again.
    QStringList gemeldeteOrdner;
};
std::optional<Eintrag> eintrag(const QString& datenpfad, const QString& name);
// The name the copy of the booking file `name` lies under in start/ (`imStart`) or ende/.
QString snapshotname(const Eintrag& e, const QString& name, bool imStart);
// The path of that copy in the data folder `datenpfad`.
QString snapshotpfad(const QString& datenpfad, const Eintrag& e, const QString& name, bool imStart);
// What is known of every booking file of the folder, by name.
QMap<QString, Eintrag> einträge(const QString& datenpfad);
// The notes of the folder cannot be written (hinterlassen.txt): this run holds them in memory, begun empty.
bool nurImSpeicher(const QString& datenpfad);
// The booking files of the folder known here, also those no longer there.
QStringList bekannte(const QString& datenpfad);

enum class Lage {
    unbekannt,       // nothing known (a folder of an earlier version, a file the program removed)
    wieHinterlassen, // as the program left it
    schonGesehen,    // changed from outside, its loss judged already
    fremd            // changed from outside since (moc reads no umlaut in an enum)
};
struct Befund {
    Lage lage = Lage::unbekannt;
    Stand jetzt; // the file as it lies now (read only where the identity could not tell)
    std::optional<Eintrag> eintrag;
};
// Judges the booking file `name` of `datenpfad`. A file found as left again after a change from
// outside (a copy loaded back) forgets that change. With `auffrischen`, an identity read anew is
// noted, so that the next look need not read the file; a look just before a write leaves that to
// the write.
Befund prüfen(const QString& datenpfad, const QString& name, bool auffrischen = true);

// The program wrote the booking file `pfad` (or found it at the start with nothing known of it):
// it is what the program left.
void geschrieben(const QString& pfad);
// The same where the write knows what it left.
void geschrieben(const QString& pfad, const Stand& stand);
// Just before a write that replaces the whole file or appends to it: what it will leave, so that a run
// killed between the write and its note finds the file as its own; nothing where the write failed. `wechsel`:
// the records it replaces, noted as the user's change with it.
void vorgemerkt(const QString& pfad, const std::optional<Stand>& stand, const QList<Satzwechsel>& wechsel = {});
// What the program left in the booking file `pfad`, where its identity `jetzt` proves the file still
// holds it; else nothing.
std::optional<Stand> bekannterStand(const QString& pfad, const std::optional<Dateikennung>& jetzt);
// What the append of whole records `sätze` at record `nummer` of the booking file `pfad` (whose identity
// was `vorher` just before) leaves, where what the program left there is known; else nothing.
std::optional<Stand> nachAnhang(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                                const QByteArray& sätze);
// The same for the one record `nummer` the program wrote into the booking file `pfad`, whose identity
// was `vorher` just before, `alt` its bytes before (nullptr for a record appended) and `neu` after:
// where what the program left before is known to have lain there, the checksum follows the record
// without reading the file.
void satzGeschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                     const char* neu);
// Just before that write: notes what it will leave, where that is known without reading the file.
void satzVorgemerkt(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                    const char* neu);
// The same with the whole records `sätze` a write left, noted as written by the program, and the records
// `wechsel` it replaced in place: those it replaced or deleted are the user's own change, whatever happens
// to the file later.
void geschrieben(const QString& pfad, const Stand& stand, const QByteArray& sätze,
                 const QList<Satzwechsel>& wechsel = {});
// A change from outside lost the records `verloren` the program wrote, which no copy holds: their loss is told at
// the book's next opening (`ohneKopieVerloren`).
void ohneKopieVerloren(const QString& datenpfad, const QString& name, const QList<quint64>& verloren);
// A box of the booking file `name` told its losses: those without a copy (`ohneKopie`) and the losses of the kept
// folders `ordner` (by name), noted as told in one write.
void gemeldet(const QString& datenpfad, const QString& name, bool ohneKopie, const QStringList& ordner);
// Whether a box noted the loss of the kept folder `ordner` (by name) as told.
bool alsGemeldetVermerkt(const QString& datenpfad, const QString& ordner);
// The kept folder `ordner` (by name) holds a loss to tell anew.
void wiederZuMelden(const QString& datenpfad, const QString& ordner);
// A change from outside was judged: its content `jetzt` is not judged again.
void gesehen(const QString& datenpfad, const QString& name, const Stand& jetzt);
// The program removed the file (`mitDemBuch`: deleting its book), or gave it another name (`umbenanntIn`, where
// known); `inhalte`: contents that went with it, where its notes are gone.
void entfernt(const QString& datenpfad, const QString& name, bool mitDemBuch = false, const QList<Stand>& inhalte = {},
              const QString& umbenanntIn = {});
// Before the file `von` takes the name `nach`: what is known of it moves to `nach`, and `von` keeps nothing.
// Nothing known of it, `nach` learns at least the name its copies lie under.
// Returns the contents that go with it, for `entfernt` under `von` once the file is gone.
QList<Stand> umbenannt(const QString& datenpfad, const QString& von, const QString& nach);
// A rename a kill cut short after its switch, the book list naming the book by its new name
// (`gelisteteBücher`): the former name is noted as removed with what the book took along.
void umbenennungenAbschließen(const QString& datenpfad, const QStringList& gelisteteBücher);
// Copies of the files `namen` were made under these names in the snapshot folders. `beide`: the start's,
// after which both folders hold what the program wrote before; the exit's leave start/ without this run's
// writes, so they stay noted for a judgement against it.
void kopienGefolgt(const QString& datenpfad, const QStringList& namen, bool beide);
// Every booking of the content `stand` was found in the booking file `name` as it is (or the program
// itself changed it since): a copy holding it may go.
void gedecktMerken(const QString& datenpfad, const QString& name, const Stand& stand);
// What a snapshot copy holds, noted where it was made from a file of known content and read from the note
// while the copy keeps its identity (a copy is only ever replaced by a rename, which gives it another).
void kopieGemacht(const QString& datenpfad, const QString& kopie, const Stand& gehalten);
std::optional<Stand> kopienstand(const QString& datenpfad, const QString& kopie);
// The copies of the booking file `name` the program made outside the data folder (the automatic backup)
// that are still as it made them.
QStringList kopienAußerhalb(const QString& datenpfad, const QString& name);
// The exit left the booking files as they are: bookings a change from outside brought back are the user's.
void amEndeGelassen(const QString& datenpfad);
// The exit is done: notes removed from outside during the run are written again from what it knows of them,
// and a later look (the restore program's too) knows only what the notes hold.
void laufBeendet(const QString& datenpfad);
// The files the program itself removed, in this run or an earlier one that ended before its exit.
QStringList vomProgrammEntfernt(const QString& datenpfad);
// An exit dropped the copies of the files the program removed: a mark ends where no copy of its name
// lies in the snapshots any more (`kopien`), or where a file of that name lies in the folder again
// (`dateien`: the program wrote it anew), so that a later loss of that file is judged as any. A booking
// file's mark stays while other files of the book deleted with it lie there, or the automatic backup
// holds a copy of it.
void entfernungenAbgeschlossen(const QString& datenpfad, const QStringList& dateien, const QStringList& kopien);

} // namespace hinterlassen
