#include "exchange/export_file.h"

#include "common/booking_file.h"
#include "common/booking_file_readahead.h"
#include "common/calendar_day.h"
#include "common/ole_date.h"
#include "common/windows1252.h"
#include "exchange/export_field.h"

#include <algorithm>
#include <cstring>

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

QByteArray exportText(const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                      const QString& zusatzname2, QChar dezimaltrenner)
{
    QByteArray text;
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
    for (int i = 0; i < 11; ++i) {
        if (i > 0) text += trenner;
        feldAnhängen(text, titel[i], trenner);
    }
    text += "\r\n";

    const char dezimal = cp1252::encodeChar(dezimaltrenner.unicode());
    // One line is at most 1200 bytes (every text quoted and protected with all its characters doubled);
    // lines are written through a raw pointer into room made ahead.
    constexpr qsizetype zeilengrenze = 1200;
    qsizetype länge = text.size();
    text.resize(
        std::max<qsizetype>(länge + zeilengrenze, std::min<qint64>(buchungsdatei::anzahl(pfad), 50'000'000) * 100));
    double letzterTag = -1e300; // bookings come mostly in date order: one date text per day
    Datumstext tagtext = datumstext(letzterTag);
    const bool einfacherTrenner = trenner.size() == 1;
    const char t = einfacherTrenner ? trenner[0] : '\0';
    const exportfeldregel::Satzfeldschreiber feldschreiber(trenner);
    // Reading the file costs about as much as building its lines: the next block is read meanwhile.
    buchungsdatei::durchlaufenVorauslesend(pfad, [&](qint64, Satzansicht s) {
        const qint16 art = s.art();
        if (art < Ausgabe || art > Transfer) return true;
        if (text.size() - länge < zeilengrenze) text.resize(text.size() * 2);
        char* p = text.data() + länge;
        auto trennen = [&] {
            if (einfacherTrenner) *p++ = t;
            else
                for (char c : trenner) *p++ = c;
        };
        auto feld = [&](auto schreiben) {
            trennen();
            p = schreiben(p, s.daten(), feldschreiber);
        };
        *p++ = char('0' + art);
        trennen();
        if (s.datum() != letzterTag) {
            letzterTag = s.datum();
            tagtext = datumstext(letzterTag);
        }
        std::memcpy(p, tagtext.zeichen, sizeof tagtext.zeichen);
        p += sizeof tagtext.zeichen;
        feld(textfeldSchreiben<Satzfeld::kategorie>);
        feld(textfeldSchreiben<Satzfeld::konto1>);
        feld(textfeldSchreiben<Satzfeld::konto2>);
        feld(textfeldSchreiben<Satzfeld::stichwort>);
        feld(textfeldSchreiben<Satzfeld::zusatzfeld1>);
        feld(textfeldSchreiben<Satzfeld::zusatzfeld2>);
        feld(textfeldSchreiben<Satzfeld::person>);
        feld(textfeldSchreiben<Satzfeld::luxusklasse>);
        trennen();
        p = betragSchreiben(p, s.betrag().gerundeteCent(), dezimal);
        *p++ = '\r';
        *p++ = '\n';
        länge = p - text.data();
        return true;
    });
    text.truncate(länge);
    return text;
}
