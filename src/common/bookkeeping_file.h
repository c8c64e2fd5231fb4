#pragma once
// The program's own small bookkeeping files beside the data (journals, the guard
// lists, the notes on copies). They are read only where a regular file lies: a
// link is not followed, and a pipe, device or folder is never opened (a pipe
// would keep the start waiting for ever). QtCore only.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// At most `höchstens` bytes of the regular file `pfad`; nothing when it is missing,
// no regular file or cannot be read.
std::optional<QByteArray> verwaltungsdateiLesen(const QString& pfad, qint64 höchstens);

// At most `höchstens` bytes of the data file `pfad`, which must be a regular file: opened so that
// nothing can make the open wait (a pipe), read no further than the bound (a device). Raises
// error 53 when it is missing, and an access error for anything else that lies under its name.
QByteArray gewöhnlicheDateiLesen(const QString& pfad, qint64 höchstens);

// At most `höchstens` bytes from the open file `fd`, read to its end; nothing when a read fails.
std::optional<QByteArray> bisZumEndeLesen(int fd, qint64 höchstens);

// Replaces the file `pfad` whole with `inhalt` (dateiErsetzen), never writing through
// what lies under its name: a link, pipe or device there is removed first, itself,
// and the new file takes its place. Raises a Laufzeitfehler (also for a folder there).
void verwaltungsdateiSchreiben(const QString& pfad, const QByteArray& inhalt);
// Whether that write may replace what lies under the name `pfad` (by the file system's permissions and
// flags), without writing anything.
bool verwaltungsdateiSchreibbar(const QString& pfad);

// A list of names, one a line, in such a file: read (blank lines and repeats left out), and written whole,
// the file removed where no name is left. The write raises a Laufzeitfehler.
QStringList namenslisteLesen(const QString& pfad, qint64 höchstens);
void namenslisteSchreiben(const QString& pfad, const QStringList& namen);
// Puts the names of `ordner` on the disk: a file just named there survives a power cut.
void ordnernamenFestschreiben(const QString& ordner);
