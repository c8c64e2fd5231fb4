#pragma once
// The checks of the free period's two date boxes ("dd.mm.yy"). QtCore only.

#include <QDate>
#include <QString>
#include <optional>

namespace freierzeitraum {

// The boxes' text: day, month and two-digit year at fixed places.
inline const QString feldmuster = QStringLiteral("dd.MM.yy");

// The box's date, nullopt when its text is no valid date.
std::optional<QDate> datum(const QString& text, const QDate& heute);

// The checks of "Übernehmen", in the order they run.
enum class Prüfung { gültig, vonUngültig, bisUngültig, vonJahr, bisJahr, reihenfolge };
Prüfung prüfen(const QString& von, const QString& bis, const QDate& heute);

// Colours after a change of box `geändert` (0 from, 1 to): the changed box turns
// red, or both boxes turn black. While the other box holds no valid date, the
// order is not tested and that box keeps its red.
struct Färbung {
    bool rot = false;          // the changed box turns red
    bool beideSchwarz = false; // both boxes turn black
};
Färbung färbung(int geändert, const QString& von, const QString& bis, const QDate& heute);

} // namespace freierzeitraum
