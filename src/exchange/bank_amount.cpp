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

QString bankbetragText(const QString& zelle, QChar dezimaltrenner, QChar tausendertrenner, const QString& nullbetrag)
{
    // Signs, currency signs and words stand before the first or after the last digit.
    qsizetype anfang = 0;
    while (anfang < zelle.size() && !ziffer(zelle[anfang])) ++anfang;
    qsizetype ende = zelle.size();
    while (ende > anfang && !ziffer(zelle[ende - 1])) --ende;
    if (anfang == ende) return nullbetrag;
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
            if (nachkomma < 0 && ++stellen > 13) return nullbetrag;
            if (nachkomma >= 0) ++nachkomma;
            cent = cent * 10 + (c.unicode() - u'0');
        } else if (!gruppierung(c)) {
            return nullbetrag;
        }
    }
    if (nachkomma < 0) nachkomma = 0;
    for (; nachkomma < 2; ++nachkomma) cent *= 10;
    if (cent == 0) return nullbetrag;
    return betragFormat(Betrag::ausCent(cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

bool bankbetragLesbar(const QString& zelle)
{
    static const QRegularExpression betrag(QStringLiteral(
        R"(^\s*[+-]?\s*(?:€|¤|[A-Z]{3})?\s*[+-]?\s*\d(?:[\d.,' \x{00A0}\x{2019}]*\d)?\s*[+-]?\s*(?:€|¤|[A-Z]{3})?\s*[+-]?\s*$)"));
    return betrag.match(zelle).hasMatch();
}
