#pragma once
// The one-time conversion of an old 215-byte booking file into the 717-byte form.

#include <QString>

// Writes every whole old record as the record of the same number in the new file
// (keywords padded to 100 characters, new fields zero bytes). The old file stays.
void altesBuchungsformatUmwandeln(const QString& altPfad, const QString& neuPfad);
