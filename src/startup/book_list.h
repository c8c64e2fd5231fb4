#pragma once
// The book list `db.dat` and the file set of a book. A book is only a name that
// prefixes its files, so every name is checked against the other books' files
// and the shared files of the data folder before it is used; renaming and
// deleting touch only files that belong to the one book alone.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// `db.dat`: line 1 the book to open at the next start, then every book in the
// order of creation.
struct Buchliste {
    QString current;
    QStringList books;
};

QString bookListPath(); // <datenpfad>/db.dat

// Reads the list item by item; blank lines are no books. Error 53 when missing.
Buchliste readBookList(const QString& path);
// Replaces the whole file at once.
void writeBookList(const QString& path, const Buchliste& list);

// The suffixes of the seven `Buchdateien`, in the order they are renamed.
const std::array<QString, 7>& bookFileSuffixes();
// File names (without folder) of the book's seven files, in suffix order.
QStringList Buchdateien(const QString& name);

// Shared files of the data folder a book file must never coincide with; a name
// with '*' is a pattern (the import profiles).
const QStringList& sharedDataFiles();

enum class NameProblem {
    None,
    Empty,
    ForbiddenCharacter, // one of , . \ / : * ? " < > |
    OuterBlank,         // leading or trailing blank
    NotStorable,        // does not survive the Windows-1252 round trip
    NotAFileName,       // control character, device name or too long
    OverlapsSharedFile, // `conflict` names the shared file it would be
    OverlapsBook,       // `conflict` names the other book
};

struct NameCheck {
    NameProblem problem = NameProblem::None;
    QString conflict;
    explicit operator bool() const { return problem == NameProblem::None; }
};

bool hasForbiddenCharacter(const QString& name);
// Checks in the order of the enum. `otherBooks` are the listed books the name
// must stay apart from (when renaming: without the book being renamed); a name
// listed there overlaps that book.
// File names are compared without regard to letter case, as the file systems
// the data folder may live on do.
NameCheck checkBookName(const QString& name, const QStringList& otherBooks);
// The box text for the problems after ForbiddenCharacter.
QString refusalText(const QString& name, const NameCheck& check);

enum class NameVerdict { Accepted, Listed, Refused };
// Checks a name typed for a new or renamed book and shows the box that refuses it:
// a name listed in `otherBooks` ("Haushaltsbuch vorhanden"), forbidden characters
// (titled `forbiddenTitle`), any other problem (titled `refusalTitle`).
NameVerdict judgeBookName(const QString& name, const QStringList& otherBooks, const QString& forbiddenTitle,
                          const QString& refusalTitle);

// The book's files that belong to it alone: the seven names less any that is
// also a file of one of `otherBooks` or a shared file (possible only with
// lists written before names were checked).
QStringList ownBookFiles(const QString& name, const QStringList& otherBooks);

// First of the book's own existing files whose new name is taken already
// (another file there, not the same file under another letter case); "" when
// every target is free.
QString occupiedRenameTarget(const QString& folder, const QString& from, const QString& to,
                             const QStringList& otherBooks);

using FileRenamer = std::function<bool(const QString& from, const QString& to)>;

// Renames the book's own existing files to the new name, never overwriting.
// Raises error 58 (nothing changed) when a target is taken, and error 75 when a
// rename fails, after undoing the renames done so far.
void renameBookFiles(const QString& folder, const QString& from, const QString& to, const QStringList& otherBooks,
                     const FileRenamer& rename = {});

// Deletes the book's own existing files; returns the names deleted. Raises
// error 75 at the first file that cannot be deleted.
QStringList deleteBookFiles(const QString& folder, const QString& name, const QStringList& otherBooks);

// Copies the files of `from` with these suffixes to `to`, each only when it
// exists; an existing target is replaced.
void copyBookFiles(const QString& folder, const QString& from, const QString& to, const QStringList& suffixes);

// Creates the book's booking file empty; an existing one stays as it is.
void createBookingFile(const QString& folder, const QString& name);
