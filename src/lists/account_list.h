#pragma once
// The account editor's rows: stored entries plus the standard mark on the
// standard account, and what they give for the settings (`kontenalle`,
// `konten`, `kontovorauswahl`). QtCore only.

#include <QString>
#include <QStringList>
#include <array>

using Kontoslots = std::array<QString, 101>; // slots 1 to 100

inline const QString standardmarke = QStringLiteral(" (Standard)");
inline constexpr int kontoHöchstzahl = 100;

bool hatStandardmarke(const QString& zeile);
QString ohneStandardmarke(const QString& zeile);

// Rows from the stored entries: slot order, the standard account (the name
// behind the mode character of `kontovorauswahl`) marked, then sorted.
QStringList kontozeilen(const Kontoslots& kontenalle, const QString& kontovorauswahl);

// Slots 1..n = the rows without mark, the rest "".
Kontoslots kontenalleAusZeilen(const QStringList& zeilen);
// The active entries in the same slots, "" for inactive ones.
Kontoslots aktiveKonten(const Kontoslots& kontenalle);
// The mode character followed by the marked row's name; "0" when no row is marked.
QString kontovorauswahlAusZeilen(const QStringList& zeilen, QChar modus);

// Whether a name is taken by another row than `ausgenommen` (-1: none): equal
// to a row's name without trailing blanks and mark, or to an inactive
// account's plain name.
bool kontonameVergeben(const QStringList& zeilen, const QString& name, int ausgenommen = -1);
