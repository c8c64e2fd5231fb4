/*
 * Checks the free period's two date texts. datum parses a box with today's year as reference,
 * prüfen runs the apply checks in a fixed order, and färbung picks the colours after one box
 * changes.
 */
#include "overview/free_period.h"

#include "common/ole_date.h"

namespace freierzeitraum {

namespace {

// Both bounds are inclusive.
bool jahrGültig(const QDate& d) { return d.year() >= 1900 && d.year() <= 2100; }

} // namespace

std::optional<QDate> datum(const QString& text, const QDate& heute) { return oledate::parse(text, heute.year()); }

Prüfung prüfen(const QString& von, const QString& bis, const QDate& heute)
{
    const auto a = datum(von, heute);
    if (!a) return Prüfung::vonUngültig;
    const auto b = datum(bis, heute);
    if (!b) return Prüfung::bisUngültig;
    if (!jahrGültig(*a)) return Prüfung::vonJahr;
    if (!jahrGültig(*b)) return Prüfung::bisJahr;
    // Equal dates pass, so a one-day period is valid.
    if (*b < *a) return Prüfung::reihenfolge;
    return Prüfung::gültig;
}

Färbung färbung(int geändert, const QString& von, const QString& bis, const QDate& heute)
{
    const auto eigenes = datum(geändert == 0 ? von : bis, heute);
    // An unreadable changed box turns red without the other box being looked at.
    if (!eigenes) return {true, false};
    const auto anderes = datum(geändert == 0 ? bis : von, heute);
    bool falsch = !jahrGültig(*eigenes);
    if (anderes) falsch = falsch || (geändert == 0 ? *anderes < *eigenes : *eigenes < *anderes);
    // Both boxes turn black only when the other box also parses.
    return falsch ? Färbung{true, false} : Färbung{false, anderes.has_value()};
}

} // namespace freierzeitraum
