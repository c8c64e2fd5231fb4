#pragma once
// The shopping list on paper: a heading with today's date and one entry a line.

#include <QStringList>

// Raises platform::PrinterError when there is no printer.
void einkaufszettelDrucken(const QStringList& einträge);
