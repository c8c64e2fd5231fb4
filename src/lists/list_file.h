#pragma once
// The editors' list order and their whole-file list writes. QtCore only.

#include <QString>
#include <QStringList>

// Ascending by the text's Windows-1252 bytes (capital before small letters),
// stable: the order of the editors' grids.
void textSortieren(QStringList& liste);

// Replaces the file with one line per entry, each ended by CR LF, in Windows-1252.
// An entry that the item reader would take apart (a comma, a leading blank or
// double quote) is written quoted so it reads back as it is.
void listendateiSchreiben(const QString& pfad, const QStringList& einträge);
// The bytes that write, for a write together with other files.
QByteArray listendateiInhalt(const QStringList& einträge);
