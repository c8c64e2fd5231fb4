#pragma once
// The persons of the open book: slots 1 to 100 of the settings file. QtCore only.

#include <QStringList>

inline constexpr int personenHöchstzahl = 100;

// Slots 1..n = the rows, the rest "", and the settings file rewritten.
void personenSpeichern(const QStringList& zeilen);

struct Listenänderung;
// A changed person name into the list and every booking, in the order that is
// safe at every moment. `vorher`: the rows before.
void personÄndern(const QStringList& vorher, const Listenänderung& änderung);
