#pragma once

#include <QString>

// Text of hint n; "" for a number without text.
QString tipptext(int nummer);
