#pragma once
// Contents of the overviews' filter lists: categories from the category files,
// keywords from the booking file. Each list is sorted without regard to case,
// holds every name once and begins with " Gesamt". QtCore only.

#include "common/booking_record.h"
#include "common/field_index.h"
#include "common/shared_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace jahreswerte {

// Reads both category files again into the shared slots, one slot a line as the
// book loader stores them, and returns the category filter list: every active
// category once, without "Anfangsbestand".
QStringList kategorienNeuEinlesen(GemeinsamerZustand& zustand);

// Every keyword of the booking file (deleted slots and transfers included; empty and
// never-written fields left out), only of bookings of `kategorie` when one is given.
QStringList stichwörterSammeln(const QString& buchungsdatei, const std::optional<QByteArray>& kategorie);

// The same, record by record, for a scan that computes more on its way.
class Stichwortsammler {
public:
    explicit Stichwortsammler(std::optional<QByteArray> kategorie);
    void satz(const Satzansicht& satz);
    // The keyword filter list.
    QStringList liste() const;

private:
    std::optional<QByteArray> m_kategorie;
    Feldverzeichnis m_gesehen;
    QStringList m_namen; // each keyword once, in the order first seen
};

// " Gesamt" followed by the names sorted without regard to case, each exactly once.
QStringList filterliste(QStringList namen);

} // namespace jahreswerte
