#pragma once
// Flat copies of a folder's data files (*.dat lying directly in it), shared by
// the household book's snapshots and backups and the restore program. QtCore only.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
#endif

// The path with symbolic links, "." and ".." resolved; the part that does not
// exist yet is kept as written. Separators are '/'.
QString canonicalFolder(const QString& path);

bool isSameFolder(const QString& a, const QString& b);
// True when `path` is `folder` itself or lies anywhere below it.
bool isSameOrInsideFolder(const QString& path, const QString& folder);

// Names of the regular files matching *.dat directly in `folder` (no subfolders,
// no links, no pipes or devices; letter case ignored as Windows does), sorted.
// Empty when the folder does not exist.
QStringList datFileNames(const QString& folder);

// One file to copy: its name in the source folder and the name it gets in the target.
struct FileCopy {
    QString sourceName;
    QString targetName;
};

// Copies every file under a temporary name into the existing folder `target`,
// and only when all copies succeeded puts them in place, replacing files of the
// same name. Any failure leaves the target's files as they were: what was already
// put in place is put back. A copy is always writable by its owner. Only a
// regular file is copied; a link is not followed. Raises a Laufzeitfehler naming
// the file.
// For snapshot folders only: a file whose namesake in `sameContentFolder` holds the
// same bytes (by `sameContent`, sameFileContent unless given) is hard-linked from there
// instead of copied. Snapshot copies are only ever replaced whole by a rename, never
// written in place, so two copies of the same bytes may share one file; a folder whose
// files are written in place (the data folder) must never get a link.
using SameContent = std::function<bool(const QString& file, const QString& copy)>;
void copyFilesThenSwitch(const QString& source, const QString& target, const QList<FileCopy>& files,
                         const QString& sameContentFolder = QString(), const SameContent& sameContent = {});

// A new content for a file of a folder: the parts `teile` hands out in turn until an
// empty one (each valid until the next call).
struct NeuerInhalt {
    QString name;
    std::function<QByteArrayView()> teile;
};
// Replaces files of `folder` together, as copyFilesThenSwitch puts its copies in
// place: each new content is written whole and flushed under a temporary name, then
// all are switched at once. A failure leaves every file as it was; a crash leaves
// all old or, after the next start's clean-up, all new. `vorDemUmschalten` runs once every content
// is written, just before the switch; `nachDemUmschalten` once the switch is on disk, before the
// replaced files' blocks are given back (a flush meanwhile would wait for that).
void inhalteGemeinsamEinsetzen(const QString& folder, const QList<NeuerInhalt>& dateien,
                               const std::function<void()>& vorDemUmschalten = {},
                               const std::function<void()>& nachDemUmschalten = {});

// A file of a folder that gets another name in the same folder.
struct Umbenennung {
    QString von;
    QString nach;
};
using Umbenenner = std::function<bool(const QString& von, const QString& nach)>;
// Renames files of `folder` (never onto an existing file) and puts the new contents
// in place in one switch: a failure leaves every file as it was, a crash all old
// or, after the next start's clean-up, all new. `umbenenner` stands in for the
// file system's rename of a file (for tests).
void umbenennenUndEinsetzen(const QString& folder, const QList<Umbenennung>& umbenennungen,
                            const QList<NeuerInhalt>& dateien, const Umbenenner& umbenenner = {});

// Finishes a switch into `folder` that a crash interrupted, in the direction it
// had taken (forward once every copy was complete, else back), and removes the
// temporary and previous files left behind, also those of an interrupted
// whole-file replace.
void unterbrocheneUmschaltungBeenden(const QString& folder);
// The same for the data folder and its two snapshot folders, and an append of many
// bookings that a crash cut off is taken back; at each start of either program,
// before anything reads them.
void datenordnerAufräumen(const QString& datenpfad);

// The names a file of the name `name` takes for a while when it is replaced whole
// or switched in.
QStringList zwischennamen(const QString& name);

// True when `a` and `b` are two regular files, neither a link nor two names of one
// file, holding the same bytes.
bool sameFileContent(const QString& a, const QString& b);
