#include "platform/modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace platform {

void* modulfunktion(const char* modul, const char* name)
{
    const QString datei = QStringLiteral("lib%1.so").arg(QLatin1String(modul));
    // Beside the program; programs of the build tree that are not in the program
    // folder (tests, benchmarks) find the modules in the build's program folder.
    const QStringList ordner{QCoreApplication::applicationDirPath(), QStringLiteral(ZLV_MODULE_DIR)};
    QString fehler;
    for (const QString& o : ordner) {
        QLibrary bibliothek(o + QLatin1Char('/') + datei); // stays loaded: QLibrary unloads only on request
        if (void* funktion = reinterpret_cast<void*>(bibliothek.resolve(name))) return funktion;
        if (fehler.isEmpty()) fehler = bibliothek.errorString();
    }
    qFatal("Der Programmteil %s fehlt oder ist beschädigt: %s", qPrintable(datei), qPrintable(fehler));
}

} // namespace platform
