#pragma once

// Starts the restore program from the program folder and leaves at once,
// without any unload handler.
[[noreturn]] void sicherheitskopieStartenUndBeenden();
