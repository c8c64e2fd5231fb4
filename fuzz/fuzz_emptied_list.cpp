// The record of files the program emptied itself, geleert.txt, read as every snapshot reads it.

#include "fuzz_support.h"

#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const QString ordner = fuzz::ordner();
    // An emptied file the record may name.
    QFile leer(QDir(ordner).filePath(QStringLiteral("artikel1.dat")));
    if (leer.open(QIODevice::WriteOnly | QIODevice::Truncate)) leer.close();
    fuzz::alsDatei(QFileInfo(kopienschutz::leerlistenpfad(ordner)).fileName(), data, size);
    (void)kopienschutz::vomProgrammGeleert(ordner);
    kopienschutz::leerGeschrieben(leer.fileName());
    return 0;
}
