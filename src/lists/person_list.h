#pragma once
// The persons of the open book: slots 1 to 100 of the settings file. QtCore only.

#include <QStringList>
#include <functional>

inline constexpr int personenHöchstzahl = 100;

// Slots 1..n = the rows, the rest "", and the settings file rewritten (by
// `schreiben` when given); when that fails, the slots stay what the file holds.
void personenSpeichern(const QStringList& zeilen, const std::function<void()>& schreiben = {});

struct Listenänderung;
// A changed person name into the list and every booking: the settings file and
// the booking file replaced together.
void personÄndern(const Listenänderung& änderung);
