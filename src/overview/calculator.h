#pragma once
// The desktop's calculator program stands in for the Windows calculator.

#include <QString>

// Full path of the first calculator found on the search path
// (gnome-calculator, kcalc, galculator, xcalc), "" when there is none.
QString taschenrechner();
