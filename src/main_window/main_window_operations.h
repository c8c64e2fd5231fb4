#pragma once
// What the other windows may ask of the main window. Only the main window's own
// files and the files that define its handlers include main_window.h (the build
// refuses any other); every other window goes through these operations.
// Each is defined once in main_window_operations.cpp, on top of a Form1 member.

#include "common/betrag.h"
#include "main_window/import_values.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace übersicht {
class Zeilen;
}

namespace hauptfenster {

// --- Life cycle
bool geladen();
// Loads the window (hidden) when it is not loaded.
void laden();
void zeigen();
// Unloads it; false when its unload handler refused.
bool entladen();
// After the start picture: the window shows with its summary panel shut.
void nachStartbildZeigen();

// --- The open book and the lists read from it
// Reads the open book anew into every list and the overview.
void buchEinlesen();
// Refills the overview grid, when the window is loaded.
void übersichtFüllen();
// The account, category, person and keyword lists of the overview and the entry
// tabs filled anew from the shared lists, when the window is loaded.
void kontenlistenFüllen();
void kategorienlisteFüllen(int art); // 0 expense, 1 income
void personenlistenFüllen(const QStringList& personen);
void stichwortlisteFüllen();
// The account editor opens or closes: while it is open the account choice leaves the filter list alone.
void kontenfensterOffen(bool offen);

// --- Tabs and entry tabs
// The tab on display: 0 overview, 1-3 the entry tabs for expenses, incomes, transfers.
int offenerTab();
void tabWählen(int tab);

// One import row into the open entry tab (see import_values.h).
void importzeileEintragen(const Importwerte& werte);
// The date of entry tab `k` (0 expense, 1 income, 2 transfer).
QDate eingabedatum(int k);

// --- Search results in the overview grid
void suchanzeigeBeginnen(const QString& titel);
void suchergebnisEintragen(übersicht::Zeilen zeilen);
// No hit: back to the overview.
void suchergebnisVerwerfen();
void suchergebnisZeigen(Betrag summe, int treffer);
// An open summary panel slides shut.
void miniReportZuschieben();

// --- Options
void übersichtsschriftSetzen(bool groß);
void währungsbeschriftungSetzen(const QString& währung);
// After new options: the entry tab on display lays out its extra fields anew, and a
// booking opened for overwriting on it is emptied as a new one.
void eingabeseitenNachOptionen();
// The overview's columns back to their standard widths.
void spaltenZurücksetzen();

} // namespace hauptfenster
