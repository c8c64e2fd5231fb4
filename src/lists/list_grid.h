#pragma once
// The one-column lists of the editors: set up, filled from rows, read back.

#include "lists/list_edit_flow.h"

#include <QStringList>

namespace platform {
class FlexGrid;
class SoftButton;
} // namespace platform

// One left-aligned column of the given width; `kopf` adds a fixed header row.
void listengitterEinrichten(platform::FlexGrid& gitter, int spaltenbreite, const QString& kopf = QString());
// The rows below the header; the current row stays when it still exists.
void listengitterFüllen(platform::FlexGrid& gitter, const QStringList& zeilen);
QStringList listengitterZeilen(const platform::FlexGrid& gitter);
// Index into the rows of the current row, -1 when there is none.
int gewählteZeile(const platform::FlexGrid& gitter);
// Makes row `index` of the rows current (-1: none selected).
void zeileWählen(platform::FlexGrid& gitter, int index);
// Makes the row with this text current (none such: as index -1).
void zeileMitTextWählen(platform::FlexGrid& gitter, const QString& text);
// The rows and the current one, as the editors' dialogues take them.
Listenstand listenstand(const platform::FlexGrid& gitter);
// "<markiert> reaktivieren" while the current row is inactive, else "<markiert> inaktiv setzen".
void inaktivKnopfBeschriften(platform::SoftButton& knopf, const platform::FlexGrid& gitter, const QString& markiert);
