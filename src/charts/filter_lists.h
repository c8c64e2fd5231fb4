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

// The same, record by record, for a scan that computes more on its way. A collector
// kept for the next pass decodes and sorts again only when the keywords differ: a
// book's thousands of keywords rarely change between two openings of a window.
class Stichwortsammler {
public:
    explicit Stichwortsammler(std::optional<QByteArray> kategorie);
    // Forgets which keywords the last pass saw; what was decoded and sorted stays.
    void neuerDurchlauf();
    // Inline: the scans call it for each of a book's records.
    void satz(const Satzansicht& s)
    {
        if (s.feld(Satzfeld::stichwort)[0] == 0) return; // a field never written
        const QByteArrayView stichwort = s.stichwort();
        if (stichwort.isEmpty() || (m_kategorie && s.kategorie() != *m_kategorie)) return;
        bool neu = false;
        const int nummer = m_bekannt.nummer(stichwort, neu);
        if (neu) neuesStichwort(stichwort);
        if (m_gesehenIn[size_t(nummer)] != m_durchlauf) {
            m_gesehenIn[size_t(nummer)] = m_durchlauf;
            ++m_gesehen;
        }
    }
    // The keyword filter list of this pass.
    QStringList liste();

private:
    // Only a keyword seen for the first time is decoded.
    void neuesStichwort(QByteArrayView stichwort);

    std::optional<QByteArray> m_kategorie;
    Feldverzeichnis m_bekannt;         // every keyword of every pass
    QStringList m_namen;               // decoded, by number
    std::vector<quint32> m_gesehenIn;  // by number: the last pass that saw it
    quint32 m_durchlauf = 1;
    qsizetype m_gesehen = 0;           // distinct keywords this pass saw
    std::optional<QStringList> m_alle; // the filter list of every known keyword, once made
};

// " Gesamt" followed by the names sorted without regard to case, each exactly once.
QStringList filterliste(QStringList namen);

} // namespace jahreswerte
