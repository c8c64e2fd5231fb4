/*
 * Gathers a booking file's sound, live bookings, keyed by their whole bytes with their identity as
 * the value. It then strikes out those found live in other files, or those whose identity is in a
 * given set. A missing file gives no bookings and strikes nothing. A read failure keeps what was
 * gathered or struck before it.
 */
#include "safety_net/booking_contents.h"

#include "common/book_file_content.h"
#include "common/booking_file.h"
#include "safety_net/booking_places.h"
#include "common/runtime_error.h"

#include <QFileInfo>

namespace kopienschutz {

quint64 satzinhalt(const char* satz) { return inhaltskennung(satz, Buchungssatz::länge, 0x0717); }

namespace {

bool lebendUndHeil(const Satzansicht& satz) { return satz.art() != Gelöscht && buchungssatzSicher(satz.daten()); }

} // namespace

OffeneBuchungen lebendeBuchungen(const QString& pfad)
{
    OffeneBuchungen buchungen;
    if (!QFileInfo(pfad).isFile()) return buchungen;
    try {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            // emplace keeps the first entry when two records have the same bytes, so such
            // duplicates count once.
            if (lebendUndHeil(satz)) buchungen.emplace(satzinhalt(satz.daten()), satzkennung(satz.daten()));
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    return buchungen;
}

void gehalteneStreichen(OffeneBuchungen& offen, const QString& pfad)
{
    if (offen.empty() || !QFileInfo(pfad).isFile()) return;
    try {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht) offen.erase(satzinhalt(satz.daten()));
            return !offen.empty();
        });
    } catch (const Laufzeitfehler&) {
    }
}

void kennungenStreichen(OffeneBuchungen& offen, const std::unordered_set<quint64>& kennungen)
{
    if (kennungen.empty()) return;
    // This matches the stored identity, not the content key.
    std::erase_if(offen, [&](const auto& buchung) { return kennungen.count(buchung.second) > 0; });
}

} // namespace kopienschutz
