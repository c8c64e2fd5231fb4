#pragma once
// The names and file sets of books. A book is only a name that prefixes its files
// (common/book_file_owner.h says whose file is whose), so every name is checked against the other books' files
// and the shared files of the data folder before it is used; renaming and
// deleting touch only files that belong to the one book alone.

#include "common/book_file_owner.h"
#include "common/book_list_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A file that opening a book would read or write and that belongs to another book lying there.
struct FremdeBuchdatei {
    QString datei;        // without folder
    QString buch;         // the book it belongs to
    bool gelistet = true; // whether the list names that book; a lost one is taken back first
};

// The first file of the book `name` that opening it reads or writes and that is another book's
// (buchDerDatei): its booking file, its settings and its three list files, and for a book in the
// old format also its old booking file and old options, read by its conversion. Nothing when the
// book can be opened; such a book is not opened, as it would read or overwrite the other's file.
std::optional<FremdeBuchdatei> fremdeDateiBeimÖffnen(const QString& ordner, const QString& name,
                                                     const QStringList& gelistete);

// Why the book `name` is not opened: its file is the other book's.
QString fremdeDateiGrund(const QString& ordner, const QString& name, const FremdeBuchdatei& fremd);
// How a lost other book is taken back, in the main window's menu; "" for a listed one.
QString fremdesBuchZurückholen(const FremdeBuchdatei& fremd, bool nochKeinBuchOffen);
// The box, once a book is open, that tells why the book `name` is not opened and how the
// two books are parted.
QString fremdeDateiText(const QString& ordner, const QString& name, const FremdeBuchdatei& fremd);

enum class Namensproblem {
    Keines,
    Leer,
    VerbotenesZeichen,     // one of , . \ / : * ? " < > |
    Randleerzeichen,       // leading or trailing blank
    NichtSpeicherbar,      // does not survive the Windows-1252 round trip
    KeinDateiname,         // control character or device name
    ZuLang,                // a file of the book, or a name it takes while written, too long for the file system
    TrifftGemeinsameDatei, // `konflikt` names the shared file it would be
    TrifftBuch,            // `konflikt` names the other book
};

struct Namensbefund {
    Namensproblem problem = Namensproblem::Keines;
    QString konflikt;
    explicit operator bool() const { return problem == Namensproblem::Keines; }
};

bool enthältVerbotenesZeichen(const QString& name);
// Checks in the order of the enum. `andereBücher` are the listed books the name
// must stay apart from (when renaming: without the book being renamed); a name
// listed there overlaps that book.
// File names are compared without regard to letter case, as the file systems
// the data folder may live on do.
Namensbefund buchnamenPrüfen(const QString& name, const QStringList& andereBücher);
// The box text for the problems after VerbotenesZeichen.
QString ablehnungstext(const QString& name, const Namensbefund& befund);

enum class Namensurteil { Angenommen, Gelistet, Abgelehnt };
// Checks a name typed for a new or renamed book and shows the box that refuses it:
// a name listed in `andereBücher` ("Haushaltsbuch vorhanden"), forbidden characters
// (titled `titelVerboten`), any other problem (titled `titelAbgelehnt`).
Namensurteil buchnamenBeurteilen(const QString& name, const QStringList& andereBücher, const QString& titelVerboten,
                                 const QString& titelAbgelehnt);

// The listed book's files that belong to it alone (buchDerDatei): the seven names less a
// shared file and any that is also a file of one of `andereBücher` (possible only with
// lists written before names were checked).
QStringList eigeneBuchdateien(const QString& ordner, const QString& name, const QStringList& andereBücher);

// First of the book's own existing files whose new name is taken already
// (another file there, not the same file under another letter case); "" when
// every target is free.
QString belegtesUmbenennungsziel(const QString& ordner, const QString& von, const QString& nach,
                                 const QStringList& andereBücher);

// A file a book gets anew: its suffix and its content.
struct NeueDatei {
    QString endung;
    QByteArray inhalt;
};
// The files a book needs to open (booking file, category and keyword lists, settings) that the
// listed book `von` lacks, as its files of those names are another book's: renamed to `nach`, it
// gets them anew, as a new book does: the lists and booking file empty, the settings as a first
// start has them. A book of the old format (its own old booking file, or its old settings without
// new ones, lie there) gets no booking file, which its conversion makes, and settings only where
// its old settings' name is another's. No settings where its own old or new settings lie there.
// A file of its own that is merely missing stays missing, for the opening to name.
QList<NeueDatei> fehlendeDateienNachDemUmbenennen(const QString& ordner, const QString& von, const QString& nach,
                                                  const QStringList& andereBücher);

using Dateiumbenenner = std::function<bool(const QString& von, const QString& nach)>;

// Renames the book's own existing files to the new name, never overwriting, makes those it
// lacks (fehlendeDateienNachDemUmbenennen) and writes `liste` as the book list, all in one
// switch (see umbenennenUndEinsetzen).
// Raises error 58 (nothing changed) when a target is taken, and error 75 when a
// rename fails, after undoing the renames done so far.
void buchdateienUmbenennen(const QString& ordner, const QString& von, const QString& nach,
                           const QStringList& andereBücher, const Buchliste& liste,
                           const Dateiumbenenner& umbenenner = {});

// Deletes the book's own existing files; returns the names deleted. Raises
// error 75 at the first file that cannot be deleted.
QStringList buchdateienLöschen(const QString& ordner, const QString& name, const QStringList& andereBücher);

// The start line of the list of `bücher` the book list writes: the book `offen`; while none is open
// (the start found no book that opens), the start book the list named, under its new name after
// a rename, else the first book. No list with a book gets an empty start line.
QString startzeile(const QStringList& bücher, const QString& offen, const QString& startbuch);

// Deletes the book: writes `liste`, the book list without it, then deletes its own files
// (buchdateienLöschen). A kill in between leaves a book no longer listed, which "Neues
// Haushaltsbuch" takes back, never a listed book whose files are gone.
QStringList buchLöschen(const QString& ordner, const QString& name, const QStringList& andereBücher,
                        const Buchliste& liste);

// Copies the files of `von` with these suffixes to `nach`, each only when it
// exists; an existing target is replaced.
void buchdateienKopieren(const QString& ordner, const QString& von, const QString& nach, const QStringList& endungen);

// Creates the book's booking file; one there already stays as it is (a book whose
// entry in the list was lost gets its bookings back).
void buchungsdateiAnlegen(const QString& ordner, const QString& name);

// The files of a book being created that did not exist before: removed again
// when the book cannot be created whole, so no file of a book the list lacks stays.
// A book of which a file of its own (see buchDerDatei) lies there already (its entry in
// the list was lost) is taken back whole: each of its files there stays as it is. One still in the old
// format (its old booking file, or its old settings without new ones, and no new booking file; or its
// old bookings beside an empty booking file) gets its booking file from its conversion, and its
// settings where its old options lie there and it has none of its own (altoptionenUmwandeln).
class NeueBuchdateien {
public:
    NeueBuchdateien(const QString& ordner, const QString& name, const QStringList& gelistete);
    // Whether the file with this suffix is made as for a new book: always for a new
    // book, for one taken back only when it lacks that file and its conversion does
    // not make it.
    bool anlegen(const QString& endung) const;
    // A book lies there under the name (any file of its own): it is taken back, never made anew.
    bool zurückgeholt() const { return m_zurückgeholt; }
    // The book lying there one of whose files would be a file of the book made; "" when none.
    // Such a name is refused. A book taken back is judged by the files it will read
    // (fremdeDateiBeimÖffnen), a new one by every name it will have (fremdesLiegendesBuch).
    const QString& fremdesBuch() const { return m_fremdesBuch; }
    // For a book taken back: its file that is another book's.
    const std::optional<FremdeBuchdatei>& fremdeDatei() const { return m_fremdeDatei; }
    // The book taken back keeps the settings file lying there: it must be readable.
    bool einstellungenBleiben() const;
    // The book lies there in the old format only, to be converted once created.
    bool altesFormat() const { return m_altesFormat; }
    // For a book taken back: the path of the booking file it reads (the old one, for a book in the
    // old format) where no readable one lies there; "" otherwise. No file is made in its place.
    const QString& fehlendeBuchungsdatei() const { return m_fehlendeBuchungsdatei; }
    void entfernen() const;

private:
    QString m_ordner, m_name, m_fremdesBuch, m_fehlendeBuchungsdatei;
    std::optional<FremdeBuchdatei> m_fremdeDatei;
    QStringList m_neu;
    bool m_zurückgeholt = false;
    bool m_altesFormat = false;
    bool m_altoptionen = false;
};

// The listed books whose file names a new book `name` keeps apart from (buchnamenPrüfen): all of
// them, but none where the name takes back a book lying there, as what its files hold says whose
// they are (fremdesLiegendesBuch checks those).
QStringList abzugrenzendeBücher(const QString& ordner, const QString& name, const QStringList& gelistete);

// The book lying in `ordner` that one of the files a book `name` would have belongs to
// (buchDerDatei), other than `name`; "" when none. Such a name is refused. A file not made yet
// counts where the files beside it show it to be that book's old booking file (the booking
// file a new K would make is a lost K_db's, whose settings lie there).
QString fremdesLiegendesBuch(const QString& ordner, const QString& name, const QStringList& gelistete);

// The same for the listed book `von` renamed to `nach`: its own files move with it.
QString fremdesBuchAmUmbenennungsziel(const QString& ordner, const QString& von, const QString& nach,
                                      const QStringList& andereBücher);

// Why the book `name`, made anew or taken back (`dateien`), cannot be: a file of it is another
// book's. For a new name, that name; for a book taken back, the file and how it comes back
// after all. "" when nothing is another's.
QString fremdesBuchText(const QString& ordner, const QString& name, const NeueBuchdateien& dateien);
// Refuses a name whose files would be those of the book `fremd` lying there, in a box
// naming that book (titled `titel`); true when refused, false when `fremd` is "".
bool fremdesBuchAblehnen(const QString& fremd, const QString& name, const QString& titel);
// Refuses such a book in a box (titled `titel`) with that text; true when refused.
bool fremdesBuchAblehnen(const QString& ordner, const QString& name, const NeueBuchdateien& dateien,
                         const QString& titel);
