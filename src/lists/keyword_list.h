#pragma once
// The keyword list of a book: entries "<owner><keyword>" where the owner is a
// category name or "Transfer", with no separator. The editor files an entry
// under exactly one owner: the longest category name (or "Transfer") that
// begins it, so "AutoversicherungX" belongs to "Autoversicherung", not to
// "Auto". QtCore only.

#include "lists/booking_name_scans.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

using Stichwortslots = std::array<QString, 5001>; // slots 1 to 5000

inline constexpr int stichwortHöchstzahl = 5000;

// The owner of an entry among the given names ("" when none begins it).
QString stichwortEigner(const QString& eintrag, const QStringList& eigner);

// The keywords whose owner is exactly `eigner`, sorted as the editor lists them.
// Entries are taken from slot 1 up to the first empty slot.
QStringList stichwörterVon(const Stichwortslots& liste, const QString& eigner, const QStringList& alleEigner);

// Every name that can own a keyword listed on the editor's tab (0 expense,
// 1 income, 2 transfer): "Transfer" and the plain names of the tab's categories,
// active or not; on the transfer tab those of both kinds. An expense keyword is
// never taken for an income category's only because that name is longer.
QStringList stichwortEignerAusKategorien(const std::array<std::array<QString, 2>, 81>& kategorienalle, int tab);

// The filled slots in order (slot 1 up to the first empty one).
QStringList stichworteinträge(const Stichwortslots& liste);
// Slots 1.. get the entries (at most 5000), the rest "".
void stichwortslotsSetzen(Stichwortslots& liste, const QStringList& einträge);

// The entries once the category `alt` is called `neu` (both without trailing
// blanks): each entry that `alt` owns among `eignerVorher` is filed under `neu`.
// When `alt` still owns keywords afterwards (a category of the other kind, or
// "Transfer", of that name), the entry stays and one under `neu` is added, unless
// the list holds it already.
QStringList stichworteinträgeFürKategorienamen(const QStringList& einträge, const QString& alt, const QString& neu,
                                               const QStringList& eignerVorher, bool altBleibt);

// Changes of the keyword file. Each works on every entry of the file (also those
// beyond the 5000 that are kept in memory), rewrites it whole and returns the
// file's entries afterwards. Empty items are dropped.
QStringList stichworteinträgeUmbenennen(const QString& pfad, const QString& alt, const QString& neu);
QStringList stichworteinträgeEntfernen(const QString& pfad, const QString& eintrag);
// An entry renamed in the file and in the bookings: `buchungenUmbenennen` renames
// them, replacing the booking file together with the given keyword file.
QStringList stichworteintragÄndern(const QString& pfad, const QString& alt, const QString& neu,
                                   const std::function<void(const listenscan::Listendateien&)>& buchungenUmbenennen);
