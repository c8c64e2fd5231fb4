#pragma once
// The one-column lists of the editors: set up, filled from rows, read back.

#include <QStringList>

namespace platform {
class FlexGrid;
}

// One left-aligned column of the given width; `kopf` adds a fixed header row.
void listengitterEinrichten(platform::FlexGrid& gitter, int spaltenbreite, const QString& kopf = QString());
// The rows below the header; the current row stays when it still exists.
void listengitterFüllen(platform::FlexGrid& gitter, const QStringList& zeilen);
QStringList listengitterZeilen(const platform::FlexGrid& gitter);
// Index into the rows of the current row, -1 when there is none.
int gewählteZeile(const platform::FlexGrid& gitter);
// Makes row `index` of the rows current (-1: none selected).
void zeileWählen(platform::FlexGrid& gitter, int index);
