/*
 * Builds the overview grid's rows from booking records. Each Zeilen keeps a list of Zeile entries
 * and one byte store with satzbreite bytes per row; a Zeile finds its bytes through its lage
 * index. Cell text is made only when zelle reads a cell, decoding fields from Windows-1252 and
 * formatting the date, kind, luxury class and amount. Zeilenart decides whether columns 0 and 14
 * take the overview or the search form. The second anhängen copies another Zeilen's rows into this
 * store and renumbers their lage.
 */
#include "overview/booking_rows.h"

#include "common/betrag.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <QDate>
#include <cmath>

QString luxusklassentext(double wert)
{
    // Only the exact values 1, 2 and 3 have a text; any other value, including 0, gives "".
    if (wert == 1) return QStringLiteral("Notwendigkeit");
    if (wert == 2) return QStringLiteral("Standard");
    if (wert == 3) return QStringLiteral("Luxus");
    return QString();
}

QString luxusklassentext(const QString& luxusklasse) { return luxusklassentext(führendeZahl(luxusklasse)); }

namespace übersicht {

namespace {

QString artText(qint16 art)
{
    switch (art) {
    case Ausgabe: return QStringLiteral("Ausgabe");
    case Einnahme: return QStringLiteral("Einnahme");
    case Transfer: return QStringLiteral("Transfer");
    default: return QString();
    }
}

// Writes dd.mm.yy by hand. For example, 5 March 2024 gives "05.03.24". An invalid date gives "",
// and a negative two-digit year is written without its sign.
QString tagText(double datum)
{
    const QDate d = oledate::toQDate(datum);
    if (!d.isValid()) return QString();
    const int jahr = d.year() % 100;
    const char16_t zeichen[8] = {char16_t(u'0' + d.day() / 10),
                                 char16_t(u'0' + d.day() % 10),
                                 u'.',
                                 char16_t(u'0' + d.month() / 10),
                                 char16_t(u'0' + d.month() % 10),
                                 u'.',
                                 char16_t(u'0' + (jahr < 0 ? -jahr : jahr) / 10),
                                 char16_t(u'0' + (jahr < 0 ? -jahr : jahr) % 10)};
    return QString(reinterpret_cast<const QChar*>(zeichen), 8);
}

// The stored date value as a number: whole days without a fraction.
QString datumswert(double datum)
{
    // For example, 45000.0 gives "45000" and 45000.5 gives "45000.5". Whole values of 1e15 or more
    // use 15 significant digits instead.
    return datum == std::floor(datum) && std::abs(datum) < 1e15 ? QString::number(qint64(datum))
                                                                : QString::number(datum, 'g', 15);
}

QString luxusText(QByteArrayView feld)
{
    // Most classes are empty or one digit: those are read without decoding the field.
    const QByteArrayView klasse = ohneNachgestellteBlanks(feld);
    if (klasse.isEmpty()) return QString();
    // For example, the single byte '2' gives "Standard" and '0' gives "".
    if (klasse.size() == 1 && klasse[0] >= '0' && klasse[0] <= '9') return luxusklassentext(klasse[0] - '0');
    return luxusklassentext(cp1252::decode(klasse));
}

} // namespace

Zeilen::Zeilen(Zeilenart art, QChar dezimaltrenner, QChar tausendertrenner)
    : m_art(art), m_dezimaltrenner(dezimaltrenner), m_tausendertrenner(tausendertrenner)
{}

void Zeilen::reservieren(size_t anzahl)
{
    m_zeilen.reserve(anzahl);
    // Reserves room for the bytes of each reserved row.
    m_bytes.reserve(anzahl * satzbreite);
}

Zeile& Zeilen::anhängen(qint64 satznummer, const Satzansicht& satz)
{
    // The new row's index is also its place in the byte store, because rows and bytes are appended
    // together: the bytes start at lage × satzbreite.
    const size_t lage = m_zeilen.size();
    m_bytes.insert(m_bytes.end(), satz.daten(), satz.daten() + satzbreite);
    Zeile& z = m_zeilen.emplace_back();
    z.satznummer = satznummer;
    z.lage = qint32(lage);
    return z;
}

void Zeilen::anhängen(const Zeilen& weitere, size_t höchstens)
{
    // For example, with höchstens 100, 90 rows here and 30 in weitere, min(30, 100 − 90) = 10 rows
    // are taken. At or above höchstens, none are.
    const size_t anzahl = std::min(weitere.size(), höchstens - std::min(höchstens, size()));
    reservieren(size() + anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        // The copy keeps the source row's keys and colours; only lage changes, to point into this
        // store.
        Zeile z = weitere.m_zeilen[i];
        const char* bytes = weitere.m_bytes.data() + size_t(z.lage) * satzbreite;
        z.lage = qint32(m_zeilen.size());
        m_bytes.insert(m_bytes.end(), bytes, bytes + satzbreite);
        m_zeilen.push_back(z);
    }
}

QString Zeilen::zelle(size_t i, int spalte) const
{
    const Zeile& z = m_zeilen[i];
    const Satzansicht s = satz(z);
    const bool suche = m_art == Zeilenart::suche;
    switch (spalte) {
    case 0: return suche ? oledate::shortText(s.datum()) : tagText(s.datum());
    case 1: return QString::number(z.satznummer);
    case 2: return artText(s.art());
    case 3: return cp1252::decode(s.feld(Satzfeld::konto1));
    // Column 4 shows the second account when the record has one, otherwise the category.
    case 4: return cp1252::decode(s.konto2().isEmpty() ? s.feld(Satzfeld::kategorie) : s.feld(Satzfeld::konto2));
    case 5: return cp1252::decode(s.feld(Satzfeld::stichwort));
    case 6: return cp1252::decode(s.feld(Satzfeld::zusatzfeld1));
    case 7: return cp1252::decode(s.feld(Satzfeld::zusatzfeld2));
    case 8: return cp1252::decode(s.feld(Satzfeld::person));
    case 9: return luxusText(s.feld(Satzfeld::luxusklasse));
    case 10: return betragFormat(s.betrag(), betragsmusterTabelle, m_dezimaltrenner, m_tausendertrenner);
    case 11: return QString::number(s.wiederkehr());
    case 12: return QString::number(s.wiederkehrmodus());
    case 13: return cp1252::decode(ohneNachgestellteBlanks(s.feld(Satzfeld::letztebuchung)));
    // Search rows show the stored date value, and overview rows show their day key.
    case 14: return suche ? datumswert(s.datum()) : QString::number(z.tag);
    case 15: return QString::number(z.nummer);
    default: return QString();
    }
}

std::array<QString, spalten> Zeilen::zellen(size_t i) const
{
    std::array<QString, spalten> c;
    for (int spalte = 0; spalte < spalten; ++spalte) c[size_t(spalte)] = zelle(i, spalte);
    return c;
}

} // namespace übersicht
