#pragma once
// Where a recurring series ends, read from its origin's `letztebuchung`: the
// date in the first ten characters, when the first two read as a number above
// 0. The overview's generator and the entry tab's origin read it alike.

#include <QDate>
#include <QString>
#include <optional>

std::optional<QDate> serienende(const QString& letztebuchung, int laufendesJahr);
