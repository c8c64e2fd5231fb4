#include "extras/savings_interest.h"

#include "common/amount_key_filter.h"

#include <cmath>

namespace sparzins {

namespace {
constexpr int tasteRücktaste = 8;
}

QString gruppiert(double wert, QChar dezimaltrenner, QChar tausendertrenner)
{
    QString ziffern = QString::number(std::fabs(wert), 'f', 2);
    const bool negativ = wert < 0 && ziffern != QLatin1String("0.00");
    QString ganz = ziffern.left(ziffern.size() - 3);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, tausendertrenner);
    return (negativ ? QStringLiteral("-") : QString()) + ganz + dezimaltrenner + ziffern.right(2);
}

QString berechnung1(float monatsbetrag, int prozent, int jahre, const QString& währung, QChar dezimaltrenner,
                    QChar tausendertrenner)
{
    const double a = monatsbetrag;
    const double q = 1 + prozent / 100.0;
    // Twelve deposits at the start of each month, compounded once a year; the sum is
    // kept in single precision, which the results were always shown in.
    const float endwert = float((std::pow(q, jahre) - 1) * 100 / prozent * ((12 + 13.0 / 2 * prozent / 100) * a));
    const float eingezahlt = float(jahre) * monatsbetrag * 12.0f;
    const float zinsanteil = endwert - eingezahlt;
    const QString zeile = QStringLiteral("in Höhe von ") + gruppiert(endwert, dezimaltrenner, tausendertrenner)
        + QLatin1Char(' ') + währung + QStringLiteral(" (Zinsanteil = ")
        + gruppiert(zinsanteil, dezimaltrenner, tausendertrenner) + QLatin1Char(' ') + währung + QStringLiteral(").");
    if (zeile.size() < 78 && std::isfinite(endwert)) return zeile;
    return QStringLiteral("Bitte verringern sie Ihre Angaben!");
}

Betragstaste kpress1(Betragstaste e)
{
    const bool ziffer = e.taste >= '0' && e.taste <= '9';
    if (!ziffer && e.taste != tasteRücktaste && e.taste != ',') {
        e.taste = 0;
        return e;
    }
    const int rest = int(e.text.size()) - e.cursor;
    if (ziffer && rest > 2) {
        // In the whole part: at most four digits.
        if (e.cursor > 5) return e; // left to the box
        if (e.cursor == 5) {
            e.text = e.text.left(4) + QChar(char16_t(e.taste)) + e.text.right(3);
            e.cursor += 1;
            e.taste = 0;
            return e;
        }
    }
    // Otherwise as the shared filter with the comma as separator.
    return kpress(e, 0);
}

} // namespace sparzins
