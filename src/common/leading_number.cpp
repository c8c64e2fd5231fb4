#include "common/leading_number.h"

#include <climits>
#include <cmath>

double führendeZahl(const QString& text)
{
    QByteArray zahl;
    bool ziffern = false; // a digit or the point was read: no sign any more
    bool punkt = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') continue;
        if (u >= u'0' && u <= u'9') {
            zahl += char(u);
            ziffern = true;
        } else if (u == u'.' && !punkt) {
            zahl += '.';
            punkt = ziffern = true;
        } else if ((u == u'-' || u == u'+') && !ziffern && zahl.isEmpty()) {
            zahl += char(u);
        } else {
            break;
        }
    }
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    return ok ? wert : 0;
}

int führendeGanzzahl(const QString& text)
{
    const double wert = std::nearbyint(führendeZahl(text));
    // Values beyond int are clamped, so "1e10" reads 1 and "99999999999" gives INT_MAX.
    if (wert >= double(INT_MAX)) return INT_MAX;
    if (wert <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(wert);
}
