#include "exchange/bank_amount.h"

#include "common/betrag.h"

#include <QRegularExpression>

namespace {

bool gruppierung(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('\'') || c == QLatin1Char(' ')
        || c == QChar(0x00A0) || c == QChar(0x2019);
}

bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

std::optional<qint64> bankbetragCent(const QString& zelle)
{
    // Signs, currency signs and words stand before the first or after the last digit.
    qsizetype anfang = 0;
    while (anfang < zelle.size() && !ziffer(zelle[anfang])) ++anfang;
    qsizetype ende = zelle.size();
    while (ende > anfang && !ziffer(zelle[ende - 1])) --ende;
    if (anfang == ende) return std::nullopt;
    const QStringView zahl = QStringView(zelle).mid(anfang, ende - anfang);

    qsizetype komma = -1;
    for (qsizetype i = zahl.size() - 1; i >= 0 && zahl.size() - i <= 3; --i)
        if (zahl[i] == QLatin1Char('.') || zahl[i] == QLatin1Char(',')) {
            komma = i;
            break;
        }

    qint64 cent = 0;
    int stellen = 0;
    int nachkomma = -1; // digits after the decimal separator, -1 before it
    for (qsizetype i = 0; i < zahl.size(); ++i) {
        const QChar c = zahl[i];
        if (i == komma) {
            nachkomma = 0;
        } else if (ziffer(c)) {
            // Thirteen whole digits reach the largest amount the record holds; more is no amount.
            if (nachkomma < 0 && ++stellen > 13) return std::nullopt;
            if (nachkomma >= 0) ++nachkomma;
            cent = cent * 10 + (c.unicode() - u'0');
        } else if (!gruppierung(c)) {
            return std::nullopt;
        }
    }
    if (nachkomma < 0) nachkomma = 0;
    for (; nachkomma < 2; ++nachkomma) cent *= 10;
    return cent;
}

QString bankbetragText(const QString& zelle, QChar dezimaltrenner, QChar tausendertrenner, const QString& nullbetrag)
{
    const std::optional<qint64> cent = bankbetragCent(zelle);
    if (!cent || *cent == 0) return nullbetrag;
    return betragFormat(Betrag::ausCent(*cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

bool minuszeichen(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2212); }

bool bankbetragNegativ(const QString& zelle)
{
    qsizetype ende = zelle.size();
    while (ende > 0 && !ziffer(zelle[ende - 1])) --ende;
    if (ende > 0) {
        for (const QChar c : QStringView(zelle).mid(ende))
            if (minuszeichen(c)) return true;
        if (QStringView(zelle).mid(ende).contains(u'+')) return false;
    }
    return !zelle.isEmpty() && minuszeichen(zelle[0]);
}

bool bankbetragLesbar(const QString& zelle)
{
    static const QRegularExpression betrag(QStringLiteral(
        R"(^\s*[+\-\x{2212}]?\s*(?:€|¤|[A-Z]{3})?\s*[+\-\x{2212}]?\s*\d(?:[\d.,' \x{00A0}\x{2019}]*\d)?\s*[+\-\x{2212}]?\s*(?:€|¤|[A-Z]{3})?\s*[+\-\x{2212}]?\s*$)"));
    return betrag.match(zelle).hasMatch();
}
