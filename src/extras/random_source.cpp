/*
 * Returns a function drawing from a clock-seeded generator held by a shared pointer, so every copy
 * of that function draws from the same sequence.
 */
#include "extras/random_source.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <memory>

Zufallsquelle zufallAusUhr()
{
    auto generator = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [generator] { return generator->generateDouble(); };
}
