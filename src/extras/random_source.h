#pragma once
// Uniform random numbers in [0, 1) for the extras' typing delays and lottery
// draws. Windows hold one; tests put a scripted one in its place.

#include <functional>

using Zufallsquelle = std::function<double()>;

// A generator seeded from the clock.
Zufallsquelle zufallAusUhr();

// The whole part of (r × anzahl + ab): `anzahl` values from `ab` on.
inline int zufallszahl(double r, int anzahl, int ab) { return int(r * anzahl + ab); }
