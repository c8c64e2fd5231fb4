/*
 * Uses the program folder when dateifehlt returns 0 for its dpf.dat; otherwise uses a folder named
 * like the program folder under AppData.
 */
#include "common/data_folder_rule.h"

#include "common/shared_procedures.h"
#include "platform/services.h"

#include <QFileInfo>

Datenordner datenordnerNachRegel()
{
    const QString programm = programmordner();
    if (dateifehlt(programm + QStringLiteral("/dpf.dat")) == 0) return {programm, true};
    return {spezialordner(platform::AppData) + QLatin1Char('/') + QFileInfo(programm).fileName(), false};
}
