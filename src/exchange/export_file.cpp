#include "exchange/export_file.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/windows1252.h"
#include "exchange/export_field.h"

#include <QDate>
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

// "dd.mm.yyyy"; empty for a date outside the calendar.
QByteArray datumstext(double datum)
{
    const QDate d = oledate::toQDate(datum);
    if (!d.isValid()) return QByteArray();
    return QByteArray::number(d.day()).rightJustified(2, '0') + '.'
        + QByteArray::number(d.month()).rightJustified(2, '0') + '.'
        + QByteArray::number(d.year()).rightJustified(4, '0');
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
    QByteArray tagtext;
    const bool einfacherTrenner = trenner.size() == 1;
    const char t = einfacherTrenner ? trenner[0] : '\0';
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht s) {
        const qint16 art = s.art();
        if (art < Ausgabe || art > Transfer) return true;
        if (text.size() - länge < zeilengrenze) text.resize(text.size() * 2);
        char* p = text.data() + länge;
        auto trennen = [&] {
            if (einfacherTrenner) *p++ = t;
            else
                for (char c : trenner) *p++ = c;
        };
        auto feld = [&](QByteArrayView f) {
            trennen();
            p = exportfeldregel::schreiben(p, f, trenner);
        };
        *p++ = char('0' + art);
        trennen();
        if (s.datum() != letzterTag) {
            letzterTag = s.datum();
            tagtext = datumstext(letzterTag);
        }
        std::memcpy(p, tagtext.constData(), size_t(tagtext.size()));
        p += tagtext.size();
        feld(s.kategorie());
        feld(s.konto1());
        feld(s.konto2());
        feld(s.stichwort());
        feld(ohneNachgestellteBlanks(s.feld(Satzfeld::zusatzfeld1)));
        feld(ohneNachgestellteBlanks(s.feld(Satzfeld::zusatzfeld2)));
        feld(s.person());
        feld(s.luxusklasse());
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
