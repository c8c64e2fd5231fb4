#pragma once
// One booking as it lies in the booking file: 717 bytes, little-endian, text fields
// in Windows-1252 padded with blanks. The old 215-byte record is read for the
// one-time conversion only.

#include "common/betrag.h"
#include "common/windows1252.h"

#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

inline QByteArrayView ohneNachgestellteBlanks(QByteArrayView v)
{
    // Sixteen bytes at a time first: the wide fields are mostly padding, and every scan
    // cuts it. In the last word with a non-blank byte the text ends where its leading
    // (highest, last in memory) blank bytes begin.
    constexpr quint64 achtBlanks = 0x2020202020202020ULL;
    const char* p = v.data();
    qsizetype n = v.size();
    for (; n >= 16; n -= 16)
        if ((qFromLittleEndian<quint64>(p + n - 16) ^ achtBlanks) | (qFromLittleEndian<quint64>(p + n - 8) ^ achtBlanks))
            break;
    for (; n >= 8; n -= 8)
        if (const quint64 anders = qFromLittleEndian<quint64>(p + n - 8) ^ achtBlanks)
            return v.first(n - std::countl_zero(anders) / 8);
    while (n > 0 && p[n - 1] == ' ') --n;
    return v.first(n);
}

// A fixed-width text field. Never assigned it holds zero bytes; assigned it holds
// the text cut to N characters and padded with blanks.
template <int N>
class Textfeld {
public:
    static constexpr int breite = N;

    Textfeld& operator=(const QString& text)
    {
        const QByteArray bytes = cp1252::encode(text);
        const qsizetype n = std::min<qsizetype>(bytes.size(), N);
        std::memcpy(m_bytes.data(), bytes.constData(), n);
        std::memset(m_bytes.data() + n, ' ', N - n);
        return *this;
    }

    // The field as readers take it: trailing blanks removed, zero bytes kept.
    QString text() const { return cp1252::decode(ohneBlanks()); }
    // The field with its trailing blanks, as the overview grid shows it.
    QString roh() const { return cp1252::decode(bytes()); }

    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), N); }
    QByteArrayView ohneBlanks() const { return ohneNachgestellteBlanks(bytes()); }

    void ausBytes(const char* quelle) { std::memcpy(m_bytes.data(), quelle, N); }
    void inBytes(char* ziel) const { std::memcpy(ziel, m_bytes.data(), N); }

    bool operator==(const Textfeld&) const = default;

private:
    std::array<char, N> m_bytes{};
};

enum Buchungsart : qint16 { Ausgabe = 1, Einnahme = 2, Transfer = 3, Gelöscht = 4 };

// Where a field lies in a record, in bytes.
struct Feldlage {
    int anfang;
    int breite;
};

// The fields in file order; the old record has the first twelve.
enum class Satzfeld : int {
    art,
    datum,
    kategorie,
    konto1,
    konto2,
    stichwort,
    person,
    luxusklasse,
    betrag,
    wiederkehr,
    wiederkehrmodus,
    letztebuchung,
    zusatzfeld1,
    zusatzfeld2,
    reserve1,
    reserve2,
    reserve3,
    reserve4
};

template <std::size_t N>
using Satzlage = std::array<Feldlage, N>;

template <std::size_t N>
constexpr Feldlage lageVon(const Satzlage<N>& lage, Satzfeld feld)
{
    return lage[static_cast<std::size_t>(feld)];
}

// The fields follow each other without a gap, so their widths in file order give the layout.
template <std::size_t N>
constexpr Satzlage<N> lageAusBreiten(const int (&breiten)[N])
{
    Satzlage<N> lage{};
    int anfang = 0;
    for (std::size_t i = 0; i < N; ++i) {
        lage[i] = {anfang, breiten[i]};
        anfang += breiten[i];
    }
    return lage;
}

template <std::size_t N>
constexpr int satzende(const Satzlage<N>& lage)
{
    return lage[N - 1].anfang + lage[N - 1].breite;
}

// The first twelve fields, alike in both layouts but for the keyword's width.
template <int Stichwortbreite>
struct Satzanfang {
    qint16 art = 0;
    double datum = 0;
    Textfeld<30> kategorie;
    Textfeld<30> konto1;
    Textfeld<30> konto2;
    Textfeld<Stichwortbreite> stichwort;
    Textfeld<30> person;
    Textfeld<13> luxusklasse;
    Betrag betrag;
    qint16 wiederkehr = 0;
    qint16 wiederkehrmodus = 0;
    Textfeld<30> letztebuchung;

    bool operator==(const Satzanfang&) const = default;
};

struct Buchungssatz : Satzanfang<100> {
    static constexpr int länge = 717;
    static constexpr Satzlage<18> lage =
        lageAusBreiten({2, 8, 30, 30, 30, 100, 30, 13, 8, 2, 2, 30, 100, 100, 100, 100, 30, 2});

    Textfeld<100> zusatzfeld1;
    Textfeld<100> zusatzfeld2;
    Textfeld<100> reserve1;
    Textfeld<100> reserve2;
    Textfeld<30> reserve3;
    qint16 reserve4 = 0;

    // Calls besuch(member, Satzfeld) for every field in file order.
    template <class Satz, class Besuch>
    static void felder(Satz& s, Besuch&& besuch);

    void ausBytes(const char* quelle);
    void inBytes(char* ziel) const;
    bool operator==(const Buchungssatz&) const = default;
};
static_assert(satzende(Buchungssatz::lage) == Buchungssatz::länge);

struct BuchungssatzAlt : Satzanfang<30> {
    static constexpr int länge = 215;
    static constexpr Satzlage<12> lage = lageAusBreiten({2, 8, 30, 30, 30, 30, 30, 13, 8, 2, 2, 30});

    template <class Satz, class Besuch>
    static void felder(Satz& s, Besuch&& besuch);

    void ausBytes(const char* quelle);
    bool operator==(const BuchungssatzAlt&) const = default;
};
static_assert(satzende(BuchungssatzAlt::lage) == BuchungssatzAlt::länge);

// The fields both layouts share, in file order.
template <class Satz, class Besuch>
void gemeinsameFelder(Satz& s, Besuch& besuch)
{
    besuch(s.art, Satzfeld::art);
    besuch(s.datum, Satzfeld::datum);
    besuch(s.kategorie, Satzfeld::kategorie);
    besuch(s.konto1, Satzfeld::konto1);
    besuch(s.konto2, Satzfeld::konto2);
    besuch(s.stichwort, Satzfeld::stichwort);
    besuch(s.person, Satzfeld::person);
    besuch(s.luxusklasse, Satzfeld::luxusklasse);
    besuch(s.betrag, Satzfeld::betrag);
    besuch(s.wiederkehr, Satzfeld::wiederkehr);
    besuch(s.wiederkehrmodus, Satzfeld::wiederkehrmodus);
    besuch(s.letztebuchung, Satzfeld::letztebuchung);
}

template <class Satz, class Besuch>
void Buchungssatz::felder(Satz& s, Besuch&& besuch)
{
    gemeinsameFelder(s, besuch);
    besuch(s.zusatzfeld1, Satzfeld::zusatzfeld1);
    besuch(s.zusatzfeld2, Satzfeld::zusatzfeld2);
    besuch(s.reserve1, Satzfeld::reserve1);
    besuch(s.reserve2, Satzfeld::reserve2);
    besuch(s.reserve3, Satzfeld::reserve3);
    besuch(s.reserve4, Satzfeld::reserve4);
}

template <class Satz, class Besuch>
void BuchungssatzAlt::felder(Satz& s, Besuch&& besuch)
{
    gemeinsameFelder(s, besuch);
}

// Sets the named text fields to all blanks; every other field keeps its bytes.
void textfelderLeeren(Buchungssatz& satz, std::initializer_list<Satzfeld> felder);

// The numbers of a record as stored, little-endian: inline, as every scan reads them.
namespace satzbytes {
inline qint16 ganzzahl(const char* p) { return qFromLittleEndian<qint16>(p); }
inline double datum(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}
inline qint64 währung(const char* p) { return qFromLittleEndian<qint64>(p); }
} // namespace satzbytes

// Read access to the few fields a scan needs, straight from the record bytes.
class Satzansicht {
public:
    explicit Satzansicht(const char* satz) : m_satz(satz) {}

    qint16 art() const { return ganzzahl(Satzfeld::art); }
    double datum() const { return satzbytes::datum(m_satz + lage(Satzfeld::datum).anfang); }
    Betrag betrag() const
    {
        return Betrag::ausZehntausendsteln(satzbytes::währung(m_satz + lage(Satzfeld::betrag).anfang));
    }
    qint16 wiederkehr() const { return ganzzahl(Satzfeld::wiederkehr); }
    qint16 wiederkehrmodus() const { return ganzzahl(Satzfeld::wiederkehrmodus); }
    QByteArrayView kategorie() const { return text(Satzfeld::kategorie); }
    QByteArrayView konto1() const { return text(Satzfeld::konto1); }
    QByteArrayView konto2() const { return text(Satzfeld::konto2); }
    QByteArrayView stichwort() const { return text(Satzfeld::stichwort); }
    QByteArrayView person() const { return text(Satzfeld::person); }
    QByteArrayView luxusklasse() const { return text(Satzfeld::luxusklasse); }
    // A whole text field, trailing blanks included.
    QByteArrayView feld(Satzfeld feld) const
    {
        return QByteArrayView(m_satz + lage(feld).anfang, lage(feld).breite);
    }
    const char* daten() const { return m_satz; }

private:
    static constexpr Feldlage lage(Satzfeld feld) { return lageVon(Buchungssatz::lage, feld); }
    qint16 ganzzahl(Satzfeld feld) const { return satzbytes::ganzzahl(m_satz + lage(feld).anfang); }
    // Trailing blanks removed.
    QByteArrayView text(Satzfeld feld) const { return ohneNachgestellteBlanks(this->feld(feld)); }

    const char* m_satz;
};
