#pragma once
// The 32 × 32 face symbols beside the savings commentary's lines.

#include "extras/savings_commentary.h"

#include <QPixmap>

QPixmap gesichtsbild(sparticker::Gesicht gesicht);
