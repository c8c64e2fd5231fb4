#pragma once
// The book list `db.dat`: line 1 the book to open at the next start, then every book in
// the order of creation. QtCore only.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Buchliste {
    QString aktuell;
    QStringList bücher;
};

QString buchlistePfad(); // <datenpfad>/db.dat

// Far above any list: a thousand books of the longest names take a quarter of it.
inline constexpr qint64 buchlisteHöchstgröße = 1024 * 1024;

// Reads the list item by item; blank lines are no books. Error 53 when missing, and
// also when no regular file lies under its name or one larger than any list (see
// buchlistenInhaltLesen).
Buchliste buchlisteLesen(const QString& pfad);
// Why what lies under the list's name is not read as a list: no regular file, or larger than
// `buchlisteHöchstgröße`; "" for a list that can be read, or none there.
QString buchlisteUnbrauchbar(const QString& pfad);
// The list's bytes: only those of a regular file no larger than `buchlisteHöchstgröße`.
QByteArray buchlistenInhaltLesen(const QString& pfad);
Buchliste buchlisteAusInhalt(const QByteArray& inhalt);
// The list as its file holds it.
QByteArray buchlisteInhalt(const Buchliste& liste);
// Replaces the whole file at once.
void buchlisteSchreiben(const QString& pfad, const Buchliste& liste);
// Whether the list of the data folder `datenpfad` names the book `buchname` (false where it cannot be read).
bool buchGelistet(const QString& datenpfad, const QString& buchname);
