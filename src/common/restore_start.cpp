/*
 * Starts the restore program, then ends this process with exit code 0; the abort keeps the
 * noreturn promise even if end() were to return.
 */
#include "common/restore_start.h"

#include "common/shared_procedures.h"
#include "platform/services.h"

#include <cstdlib>

void sicherheitskopieStartenUndBeenden()
{
    auto& dienste = platform::services();
    dienste.shell->startProgram(programmordner() + QLatin1Char('/') + sicherheitskopieProgramm());
    dienste.process->end(0);
    std::abort(); // end() does not return
}
