#pragma once
// The head the evaluation printouts share: from the margin origin one empty
// line, the title underlined and bold in "MS SansSerif" 16 at its column, then
// "Courier New" 11 and two empty lines.

#include <QString>

namespace platform {
class Printer;
}

void auswertungskopfDrucken(platform::Printer& drucker, int randlinks, int randoben, int spalte, const QString& titel);
