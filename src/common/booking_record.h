#pragma once
// One booking as it lies in the booking file: 717 bytes, little-endian, text fields
// in Windows-1252 padded with blanks. The old 215-byte record is read for the
// one-time conversion only.

#include "common/betrag.h"
#include "common/windows1252.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstring>

inline QByteArrayView ohneNachgestellteBlanks(QByteArrayView v)
{
    qsizetype n = v.size();
    while (n > 0 && v[n - 1] == ' ') --n;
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

struct Buchungssatz {
    static constexpr int länge = 717;

    qint16 art = 0;
    double datum = 0;
    Textfeld<30> kategorie;
    Textfeld<30> konto1;
    Textfeld<30> konto2;
    Textfeld<100> stichwort;
    Textfeld<30> person;
    Textfeld<13> luxusklasse;
    Betrag betrag;
    qint16 wiederkehr = 0;
    qint16 wiederkehrmodus = 0;
    Textfeld<30> letztebuchung;
    Textfeld<100> zusatzfeld1;
    Textfeld<100> zusatzfeld2;
    Textfeld<100> reserve1;
    Textfeld<100> reserve2;
    Textfeld<30> reserve3;
    qint16 reserve4 = 0;

    void ausBytes(const char* quelle);
    void inBytes(char* ziel) const;
    bool operator==(const Buchungssatz&) const = default;
};

struct BuchungssatzAlt {
    static constexpr int länge = 215;

    qint16 art = 0;
    double datum = 0;
    Textfeld<30> kategorie;
    Textfeld<30> konto1;
    Textfeld<30> konto2;
    Textfeld<30> stichwort;
    Textfeld<30> person;
    Textfeld<13> luxusklasse;
    Betrag betrag;
    qint16 wiederkehr = 0;
    qint16 wiederkehrmodus = 0;
    Textfeld<30> letztebuchung;

    void ausBytes(const char* quelle);
    bool operator==(const BuchungssatzAlt&) const = default;
};

// Read access to the few fields a scan needs, straight from the record bytes.
class Satzansicht {
public:
    explicit Satzansicht(const char* satz) : m_satz(satz) {}

    qint16 art() const { return ganzzahl(0); }
    double datum() const;
    Betrag betrag() const;
    qint16 wiederkehr() const { return ganzzahl(251); }
    QByteArrayView kategorie() const { return text(10, 30); }
    QByteArrayView konto1() const { return text(40, 30); }
    QByteArrayView konto2() const { return text(70, 30); }
    QByteArrayView stichwort() const { return text(100, 100); }
    QByteArrayView person() const { return text(200, 30); }
    QByteArrayView luxusklasse() const { return text(230, 13); }
    const char* daten() const { return m_satz; }

private:
    qint16 ganzzahl(int offset) const;
    // Trailing blanks removed.
    QByteArrayView text(int offset, int breite) const
    {
        return ohneNachgestellteBlanks(QByteArrayView(m_satz + offset, breite));
    }

    const char* m_satz;
};
