/*
 * Returns the full path of the first of four calculator programs found on the executable search
 * path, tried in a fixed order, or an empty string.
 */
#include "overview/calculator.h"

#include <QStandardPaths>

QString taschenrechner()
{
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!pfad.isEmpty()) return pfad;
    }
    return {};
}
