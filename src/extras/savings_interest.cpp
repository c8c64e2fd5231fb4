#include "extras/savings_interest.h"

#include "common/shared_state.h"
#include "entry/amount_input.h"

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

void kpress1()
{
    auto& z = zustand();
    int& taste = z.betragtaste;
    const bool ziffer = taste >= '0' && taste <= '9';
    if (!ziffer && taste != tasteRücktaste && taste != ',') {
        taste = 0;
        return;
    }
    const int rest = int(z.betragtext.size()) - z.betragcursor;
    if (ziffer && rest > 2) {
        // In the whole part: at most four digits.
        if (z.betragcursor > 5) return; // left to the box
        if (z.betragcursor == 5) {
            z.betragtext = z.betragtext.left(4) + QChar(char16_t(taste)) + z.betragtext.right(3);
            z.betragcursor += 1;
            taste = 0;
            return;
        }
    }
    // Otherwise as the shared filter with the comma as separator.
    const int dezimalpunkt = z.dezimalpunkt;
    z.dezimalpunkt = 0;
    kpress();
    z.dezimalpunkt = dezimalpunkt;
}

} // namespace sparzins
