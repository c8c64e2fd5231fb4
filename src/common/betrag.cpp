/*
 * Rounding, averaging, formatting and parsing of Betrag amounts, which are held as
 * ten-thousandths. All rounding to cents goes half away from zero. betragFormat builds its text
 * from the rounded cents and takes its separators from the locale service unless they are passed
 * in. centAusBetragstext reads such a text back into whole cents.
 */
#include "common/betrag.h"

#include "platform/services.h"

#include <cstdlib>
#include <cstring>

qint64 Betrag::gerundeteCent() const
{
    // Division truncates toward zero, so rest carries the sign: 12350 gives 124 and -12350 gives
    // -124.
    const qint64 cent = m_wert / 100;
    const qint64 rest = m_wert % 100;
    if (rest >= 50) return cent + 1;
    if (rest <= -50) return cent - 1;
    return cent;
}

Betrag centMittel(Betrag summe, qint64 anzahl)
{
    const qint64 teiler = anzahl * 100; // ten-thousandths per cent, times the count
    const qint64 wert = summe.zehntausendstel();
    const qint64 cent = wert / teiler;
    const qint64 rest = wert % teiler;
    const qint64 restBetrag = rest < 0 ? -rest : rest; // below teiler, so no overflow
    // Compares without doubling restBetrag: a sum of 100 over anzahl 2 gives teiler 200 and rest
    // 100, and 100 >= 100 rounds up to 1 cent.
    const bool aufrunden = restBetrag >= teiler - restBetrag;
    return Betrag::ausCent(aufrunden ? cent + (wert < 0 ? -1 : 1) : cent);
}

QString betragFormat(Betrag betrag, const char* muster, QChar dezimaltrenner, QChar tausendertrenner)
{
    const qint64 cent = betrag.gerundeteCent();
    const bool negativ = cent < 0;
    // Subtracting 1 before negating keeps the smallest qint64 from overflowing.
    const quint64 betragCent = negativ ? static_cast<quint64>(-(cent + 1)) + 1 : static_cast<quint64>(cent);
    const QString ganz = QString::number(betragCent / 100);
    const bool gruppiert = std::strchr(muster, ',') != nullptr;

    QString text;
    text.reserve(ganz.size() + ganz.size() / 3 + 4);
    if (negativ) text += QLatin1Char('-');
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three, so
        // 1234567 becomes 1.234.567.
        if (gruppiert && i > 0 && (ganz.size() - i) % 3 == 0) text += tausendertrenner;
        text += ganz.at(i);
    }
    const int rest = static_cast<int>(betragCent % 100);
    text += dezimaltrenner;
    text += QLatin1Char(char('0' + rest / 10));
    text += QLatin1Char(char('0' + rest % 10));
    return text;
}

QString betragFormat(Betrag betrag, const char* muster)
{
    auto* locale = platform::services().locale;
    return betragFormat(betrag, muster, locale->decimalSeparator(), locale->thousandsSeparator());
}

std::optional<qint64> centAusBetragstext(const QString& text, QChar dezimal, QChar tausender)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    bool negativ = false;
    // A sign is accepted only as the first character.
    if (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')) negativ = t[i++] == QLatin1Char('-');
    qint64 ganz = 0;
    int nachkomma = 0; // digits after the separator, scaled to thousandths
    int stellen = 0;
    bool ziffern = false, komma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            ziffern = true;
            const int ziffer = c.digitValue();
            if (!komma) {
                // Keeps ganz below 10^15, so ganz * 100 later still fits in 64 bits.
                if (ganz > 99'999'999'999'999LL) return std::nullopt;
                ganz = ganz * 10 + ziffer;
            } else if (stellen < 3) {
                nachkomma = nachkomma * 10 + ziffer;
                ++stellen;
            }
        } else if (c == dezimal && !komma) {
            komma = true;
        } else if (c == tausender && !komma) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // A text with only a sign or separators is no amount.
    if (!ziffern) return std::nullopt;
    while (stellen < 3) {
        nachkomma *= 10;
        ++stellen;
    }
    // The third decimal rounds the second: "1,235" gives 100 + 23 + 1 = 124 cents.
    qint64 cent = ganz * 100 + nachkomma / 10 + (nachkomma % 10 >= 5 ? 1 : 0);
    return negativ ? -cent : cent;
}
