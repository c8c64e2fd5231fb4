#include "exchange/export_file.h"

#include "common/booking_file.h"
#include "common/calendar_day.h"
#include "common/item_writer.h"
#include "common/parallel_parts.h"
#include "common/ole_date.h"
#include "common/windows1252.h"
#include "exchange/export_field.h"


#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

QByteArray exporttrenner(int exporttrennung)
{
    switch (exporttrennung) {
    case 1: return QByteArray("\t");
    case 2: return QByteArray(",");
    case 3: return QByteArray(";");
    default: return QByteArray();
    }
}

namespace {

void feldAnhängen(QByteArray& ziel, QByteArrayView feld, QByteArrayView trenner)
{
    const qsizetype länge = ziel.size();
    ziel.resize(länge + exportfeldregel::höchstlänge(feld.size()));
    char* ende = exportfeldregel::schreiben(ziel.data() + länge, feld, trenner);
    ziel.truncate(ende - ziel.constData());
}

// "dd.mm.yyyy" of the day oledate::toQDate gives (years 100 to 9999, so always four digits).
struct Datumstext {
    char zeichen[10];
};
Datumstext datumstext(double datum)
{
    const oledate::Kalendertag t = oledate::kalendertag(oledate::dayNumber(datum));
    const auto ziffern = [](char* ziel, int wert, int stellen) {
        for (int i = stellen - 1; i >= 0; --i, wert /= 10) ziel[i] = char('0' + wert % 10);
    };
    Datumstext text;
    ziffern(text.zeichen, t.tag, 2);
    text.zeichen[2] = '.';
    ziffern(text.zeichen + 3, t.monat, 2);
    text.zeichen[5] = '.';
    ziffern(text.zeichen + 6, t.jahr, 4);
    return text;
}

// Two decimals, no grouping, between double quotes; returns the end of what it wrote.
char* betragSchreiben(char* ziel, qint64 cent, char dezimal)
{
    char text[32];
    char* ende = text + sizeof text;
    char* p = ende;
    *--p = '"';
    quint64 rest = cent < 0 ? quint64(-(cent + 1)) + 1 : quint64(cent);
    *--p = char('0' + rest % 10);
    rest /= 10;
    *--p = char('0' + rest % 10);
    rest /= 10;
    *--p = dezimal;
    do {
        *--p = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (cent < 0) *--p = '-';
    *--p = '"';
    std::memcpy(ziel, p, size_t(ende - p));
    return ziel + (ende - p);
}

// The text field `f` of the record at `satz`, through the one-pass writer.
template <Satzfeld f>
char* textfeldSchreiben(char* ziel, const char* satz, const exportfeldregel::Satzfeldschreiber& schreiber)
{
    constexpr Feldlage lage = lageVon(Buchungssatz::lage, f);
    static_assert(lage.anfang + exportfeldregel::Satzfeldschreiber::blockbreite(lage.breite) <= Buchungssatz::länge,
                  "the writer's blocks stay within the record");
    return schreiber.schreiben<lage.breite>(ziel, satz + lage.anfang);
}

} // namespace

QByteArray exportfeld(QByteArrayView feld, QByteArrayView trenner)
{
    QByteArray ergebnis;
    feldAnhängen(ergebnis, feld, trenner);
    return ergebnis;
}

namespace {

// One line is at most 1200 bytes (every text quoted and protected with all its characters doubled);
// lines are written through a raw pointer into room made ahead.
constexpr qsizetype zeilengrenze = 1200;

// The line of one record.
class Zeilenbau {
public:
    Zeilenbau(QByteArrayView trenner, QChar dezimaltrenner)
        : m_trenner(trenner), m_feldschreiber(trenner), m_dezimal(cp1252::encodeChar(dezimaltrenner.unicode()))
    {}

    // Writes the line of `s` at `p` (room for zeilengrenze) and returns its end; a record
    // that is no live booking gives none.
    char* zeile(char* p, Satzansicht s)
    {
        const qint16 art = s.art();
        if (art < Ausgabe || art > Transfer) return p;
        auto trennen = [&] {
            if (m_trenner.size() == 1) *p++ = m_trenner[0];
            else
                for (char c : m_trenner) *p++ = c;
        };
        auto feld = [&](auto schreiben) {
            trennen();
            p = schreiben(p, s.daten(), m_feldschreiber);
        };
        *p++ = char('0' + art);
        trennen();
        if (s.datum() != m_letzterTag) {
            m_letzterTag = s.datum();
            m_tagtext = datumstext(m_letzterTag);
        }
        std::memcpy(p, m_tagtext.zeichen, sizeof m_tagtext.zeichen);
        p += sizeof m_tagtext.zeichen;
        feld(textfeldSchreiben<Satzfeld::kategorie>);
        feld(textfeldSchreiben<Satzfeld::konto1>);
        feld(textfeldSchreiben<Satzfeld::konto2>);
        feld(textfeldSchreiben<Satzfeld::stichwort>);
        feld(textfeldSchreiben<Satzfeld::zusatzfeld1>);
        feld(textfeldSchreiben<Satzfeld::zusatzfeld2>);
        feld(textfeldSchreiben<Satzfeld::person>);
        feld(textfeldSchreiben<Satzfeld::luxusklasse>);
        trennen();
        p = betragSchreiben(p, s.betrag().gerundeteCent(), m_dezimal);
        *p++ = '\r';
        *p++ = '\n';
        return p;
    }

private:
    QByteArrayView m_trenner;
    exportfeldregel::Satzfeldschreiber m_feldschreiber;
    char m_dezimal;
    double m_letzterTag = -1e300; // bookings come mostly in date order: one date text per day
    Datumstext m_tagtext = datumstext(m_letzterTag);
};

// Records read at once by a part: few enough that the lines are built while the records are in the cache.
constexpr qint64 sätzeJeLesen = 256;

// The lines of records `von` to `bis` (counted from 0) into `text`, read through `puffer`.
void bereichBauen(const QString& pfad, qint64 von, qint64 bis, char* puffer, Zeilenbau bau, QByteArray& text)
{
    qsizetype länge = 0;
    buchungsdatei::bereichDurchlaufen(pfad, von, bis, puffer, sätzeJeLesen, [&](qint64, Satzansicht satz) {
        if (text.size() - länge < zeilengrenze) text.resize(std::max(2 * text.size(), zeilengrenze));
        länge = bau.zeile(text.data() + länge, satz) - text.data();
        return true;
    });
    text.truncate(länge); // a missing file too
}

// The header line, then the lines of the whole file in parts built side by side: building
// costs several times what reading the file costs, and both spread over cores.
std::vector<QByteArray> exportteile(const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                                    const QString& zusatzname2, QChar dezimaltrenner)
{
    const QByteArray titel[] = {"Art",
                                "Datum",
                                "Kategorie",
                                "Konto1",
                                "Konto2",
                                "Stichwort",
                                cp1252::encode(zusatzname1),
                                cp1252::encode(zusatzname2),
                                "Person",
                                "Luxusklasse",
                                "Betrag"};
    std::vector<QByteArray> teile(1);
    for (int i = 0; i < 11; ++i) {
        if (i > 0) teile[0] += trenner;
        feldAnhängen(teile[0], titel[i], trenner);
    }
    teile[0] += "\r\n";

    buchungsdatei::dateiartPrüfen(pfad);
    const qint64 sätze = buchungsdatei::anzahl(pfad);
    const int anzahl = leseteile(sätze * Buchungssatz::länge);
    // Taken here: fresh memory in a helper thread costs a page fault every 4 KiB.
    const auto puffer = std::make_unique_for_overwrite<char[]>(size_t(anzahl * sätzeJeLesen * Buchungssatz::länge));
    teile.resize(size_t(anzahl) + 1);
    for (int teil = 0; teil < anzahl; ++teil)
        teile[size_t(teil) + 1].resize(std::min<qint64>(sätze / anzahl + 1, 50'000'000) * 100 + zeilengrenze);
    const Zeilenbau bau(trenner, dezimaltrenner);
    teileNebeneinander(anzahl, [&](int teil) {
        const auto [von, bis] = teilbereich(sätze, anzahl, teil);
        bereichBauen(pfad, von, bis, puffer.get() + teil * sätzeJeLesen * Buchungssatz::länge, bau,
                     teile[size_t(teil) + 1]);
    });
    return teile;
}

} // namespace

QByteArray exportText(const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                      const QString& zusatzname2, QChar dezimaltrenner)
{
    QByteArray text;
    for (const QByteArray& teil : exportteile(pfad, trenner, zusatzname1, zusatzname2, dezimaltrenner)) text += teil;
    return text;
}

void exportSchreiben(const QString& ziel, const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                     const QString& zusatzname2, QChar dezimaltrenner)
{
    const std::vector<QByteArray> teile = exportteile(pfad, trenner, zusatzname1, zusatzname2, dezimaltrenner);
    auto teil = teile.begin();
    dateiAusTeilenErsetzen(ziel, [&] {
        while (teil != teile.end() && teil->isEmpty()) ++teil; // an empty part would end the file
        return teil == teile.end() ? QByteArrayView() : QByteArrayView(*teil++);
    });
}
