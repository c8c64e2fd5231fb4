#pragma once
// The stored ticks of the overview's multiple account selection: 100 characters
// "0"/"1", one per position of the list. QtCore only.

#include <QList>
#include <QString>

inline constexpr int mehrfachauswahlLänge = 100;

// "1" for every ticked entry, "0" for the others, padded with "0" to 100 characters.
QString mehrfachauswahlAusHaken(const QList<bool>& haken);
// Whether entry `eintrag` (from 0) was ticked; positions beyond the text are not.
bool mehrfachauswahlHaken(const QString& mehrfachauswahl, int eintrag);
