#pragma once
// The booking rows of the overview grid and of the search result as a scan keeps
// them: per row the bytes of its record the grid shows, its colours and keys. A
// cell's text is made from them only when it is read: the grid shows a screenful
// of up to 21,000 rows. QtCore only.

#include "common/booking_record.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace übersicht {

inline constexpr int spalten = 16;

// Colours as BGR integers.
inline constexpr int schwarz = 0;
inline constexpr int rot = 255;
inline constexpr int grün = 32768;
inline constexpr int grau = 8421504;

// How the day column (0) and the key columns (14, 15) of a row are written.
enum class Zeilenart {
    übersicht, // 14: the day number, 15: the record number
    suche,     // 14: the stored date value, 15: the hit number
};

struct Zeile {
    qint64 tag = 0;             // the overview's sort keys: day, then `nummer`
    qint64 nummer = 0;          // column 15: the record number (overview) or the hit number (search)
    qint64 satznummer = 0;      // column 1: the record's number in the booking file
    int textfarbe = schwarz;    // columns 0 to 9
    int betragsfarbe = schwarz; // column 10
    bool ursprung = false;      // origin of a recurring series: column 2 bold
    qint32 lage = 0;            // where its bytes lie in the rows' store
};

class Zeilen {
public:
    // The bytes of a record the grid shows: every field up to the second extra field.
    static constexpr int satzbreite = lageVon(Buchungssatz::lage, Satzfeld::zusatzfeld2).anfang
        + lageVon(Buchungssatz::lage, Satzfeld::zusatzfeld2).breite;

    explicit Zeilen(Zeilenart art = Zeilenart::übersicht, QChar dezimaltrenner = QLatin1Char(','),
                    QChar tausendertrenner = QLatin1Char('.'));

    void reservieren(size_t anzahl);
    // A row for record `satznummer`, its shown bytes copied; colours and keys are the caller's.
    Zeile& anhängen(qint64 satznummer, const Satzansicht& satz);
    // The rows of `weitere` (of the same kind) behind these, as long as they stay below `höchstens`.
    void anhängen(const Zeilen& weitere, size_t höchstens);

    size_t size() const { return m_zeilen.size(); }
    bool empty() const { return m_zeilen.empty(); }
    const Zeile& operator[](size_t i) const { return m_zeilen[i]; }
    auto begin() const { return m_zeilen.begin(); }
    auto end() const { return m_zeilen.end(); }

    // The record a row shows (its fields up to the second extra field).
    Satzansicht satz(const Zeile& zeile) const { return Satzansicht(m_bytes.data() + size_t(zeile.lage) * satzbreite); }

    // Stable sort; most books are booked in order, so the rows only move when some row is out of order.
    template <class Früher>
    void ordnen(Früher früher)
    {
        if (!std::is_sorted(m_zeilen.begin(), m_zeilen.end(), früher))
            std::stable_sort(m_zeilen.begin(), m_zeilen.end(), früher);
    }

    // Cell `spalte` of row `i` as the grid shows it: the one place a row's texts are made.
    QString zelle(size_t i, int spalte) const;
    std::array<QString, spalten> zellen(size_t i) const;

private:
    std::vector<Zeile> m_zeilen;
    std::vector<char> m_bytes; // `satzbreite` bytes per row, in the order the rows were added
    Zeilenart m_art;
    QChar m_dezimaltrenner;
    QChar m_tausendertrenner;
};

} // namespace übersicht

// "Notwendigkeit", "Standard" or "Luxus" for a luxury class of value 1, 2 or 3, else "".
QString luxusklassentext(const QString& luxusklasse);
// The same for the class number read already.
QString luxusklassentext(double wert);
