#pragma once
// The savings interest calculator: a monthly deposit at a yearly rate over a
// number of years, and the key filter of its amount box.

#include "common/amount_key_filter.h"

#include <QChar>
#include <QString>

namespace sparzins {

// The line "in Höhe von <sum> <currency> (Zinsanteil = <interest> <currency>)."
// computed in single precision as the calculator always did, or the request to
// lower the values when the line would not fit (78 characters or more).
QString berechnung1(float monatsbetrag, int prozent, int jahre, const QString& währung, QChar dezimaltrenner,
                    QChar tausendertrenner);

// A number with two decimals and grouped thousands, of any size.
QString gruppiert(double wert, QChar dezimaltrenner, QChar tausendertrenner);

// The amount box's key filter: like the shared amount filter, but only digits,
// backspace and the comma pass, the comma is always the separator and the whole
// part never grows beyond four digits.
Betragstaste kpress1(Betragstaste eingabe);

} // namespace sparzins
