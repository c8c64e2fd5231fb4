#pragma once
// Reading the book's category lists and keyword list (one item a line), the
// mark of an inactive entry in them and in the account list, and the account
// filters' own entries.

#include <QString>
#include <QStringList>

struct GemeinsamerZustand;

// Slots of a category list; a longer file keeps the rest, which is not offered.
inline constexpr int kategorieHöchstzahl = 80;

// An inactive entry reads "[" + name + "] - inaktiv -"; it counts as inactive when
// it holds the marker anywhere.
inline const QString inaktivMarke = QStringLiteral("] - inaktiv -");
inline bool istInaktiv(const QString& eintrag) { return eintrag.contains(inaktivMarke); }

// An account filter lists these around the accounts and compares its text with them.
inline const QString alleKontenEintrag = QStringLiteral("Alle Konten");
inline const QString mehrfachauswahlEintrag = QStringLiteral("Konto: Mehrfachauswahl");

// Category column `spalte` (0 expenses, 1 incomes) of the shared lists from the
// list's entries: slots 1 to 80 hold every entry (kategorienalle) and the active
// ones (kategorien); slots past the list are emptied.
void kategorienEintragen(GemeinsamerZustand& z, int spalte, const QStringList& einträge);

// The first 80 items of a category file; raises error 53 when it is missing.
QStringList kategoriedateiLesen(const QString& pfad);
// Every item of a category file, also those beyond 80.
QStringList kategoriedateiAlleLesen(const QString& pfad);
// At most the first 5000 items of the keyword file, empty items skipped; error 53
// when it is missing.
QStringList stichwortdateiLesen(const QString& pfad);
// Every non-empty item of the keyword file, also those beyond 5000.
QStringList stichwortdateiAlleLesen(const QString& pfad);

QString kategoriedateiPfad(int spalte); // 0 expenses (k_a), 1 incomes (k_e)
QString stichwortdateiPfad();
