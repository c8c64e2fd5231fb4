#pragma once
// Currency amounts: exact 64-bit counts of ten-thousandths, as the booking file stores them.

#include <QString>
#include <compare>
#include <optional>
#include <cstdint>
#include <limits>

class Betrag {
public:
    constexpr Betrag() = default;
    static constexpr Betrag ausZehntausendsteln(qint64 wert) { return Betrag(wert); }
    static constexpr Betrag ausCent(qint64 cent) { return Betrag(gesättigt(cent, 100)); }

    constexpr qint64 zehntausendstel() const { return m_wert; }
    constexpr bool istNull() const { return m_wert == 0; }
    double alsDouble() const { return static_cast<double>(m_wert) / 10000.0; }
    // Whole cents, rounded half away from zero.
    qint64 gerundeteCent() const;

    // Results beyond the 64-bit range stop at its ends (hostile files can hold any value).
    constexpr Betrag operator-() const { return Betrag(m_wert == kleinster ? größter : -m_wert); }
    constexpr Betrag operator+(Betrag b) const
    {
        qint64 summe = 0;
        if (!__builtin_add_overflow(m_wert, b.m_wert, &summe)) return Betrag(summe);
        return Betrag(b.m_wert > 0 ? größter : kleinster);
    }
    constexpr Betrag operator-(Betrag b) const
    {
        qint64 differenz = 0;
        if (!__builtin_sub_overflow(m_wert, b.m_wert, &differenz)) return Betrag(differenz);
        return Betrag(b.m_wert < 0 ? größter : kleinster);
    }
    constexpr Betrag& operator+=(Betrag b) { return *this = *this + b; }
    constexpr Betrag& operator-=(Betrag b) { return *this = *this - b; }
    constexpr auto operator<=>(const Betrag&) const = default;

private:
    static constexpr qint64 kleinster = std::numeric_limits<qint64>::min();
    static constexpr qint64 größter = std::numeric_limits<qint64>::max();
    static constexpr qint64 gesättigt(qint64 a, qint64 b)
    {
        qint64 produkt = 0;
        if (!__builtin_mul_overflow(a, b, &produkt)) return produkt;
        return (a < 0) != (b < 0) ? kleinster : größter;
    }
    constexpr explicit Betrag(qint64 wert) : m_wert(wert) {}
    qint64 m_wert = 0;
};

// The mean sum / anzahl in whole cents, rounded half away from zero; anzahl above 0.
Betrag centMittel(Betrag summe, qint64 anzahl);

// The display patterns in use; both grouped patterns give the same text.
inline constexpr const char* betragsmusterTabelle = "##,###,##0.00"; // grids, balances, evaluations
inline constexpr const char* betragsmusterEingabe = "#,###,##0.00";  // amount boxes
inline constexpr const char* betragsmusterSchlicht = "0.00";

// Two decimals with the locale's separators; grouped when the pattern holds a ','.
QString betragFormat(Betrag betrag, const char* muster = betragsmusterTabelle);
QString betragFormat(Betrag betrag, const char* muster, QChar dezimaltrenner, QChar tausendertrenner);

// Reads an amount text with the given separators: thousands separators skipped, one
// decimal separator, optional sign; whole cents, rounded half away from zero.
// nullopt when the text is no amount.
std::optional<qint64> centAusBetragstext(const QString& text, QChar dezimaltrenner, QChar tausendertrenner);
