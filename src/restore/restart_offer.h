#pragma once
// The question every successful restore ends with. QtCore only.

#include <QString>

namespace Sicherheitskopie {

// Asks whether to start the household book and leave. Yes starts `zlv8` from
// the program folder (whether or not it starts) and returns true; the caller
// then unloads its windows, which ends the program. No returns false.
bool neustartanbieten(const QString& titel, const QString& ersteZeile);

} // namespace Sicherheitskopie
