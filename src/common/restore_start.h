#pragma once

#include <QString>

// The restore program's name as it is installed in the program folder.
inline QString sicherheitskopieProgramm() { return QStringLiteral("Sicherheitskopie"); }

// Starts the restore program from the program folder and leaves at once,
// without any unload handler.
[[noreturn]] void sicherheitskopieStartenUndBeenden();
