#pragma once
// Removing a large file that has just been replaced. QtCore only.

#include <QString>

// Removes the file's name at once; a large file's blocks are given back to the file
// system by a helper thread, since that takes longer than writing its replacement
// did. A crash meanwhile loses nothing: the name is already gone, and the system
// frees a file without a name when its last handle closes.
void dateiEntfernenImHintergrund(const QString& pfad);
// Waits until every release the helper threads still have is done.
void hintergrundFreigabenAbwarten();
