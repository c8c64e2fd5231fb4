// The list of guarded copies kopienschutz.txt, read and changed as the snapshots and a restore do.

#include "fuzz_support.h"

#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const QString ordner = fuzz::ordner();
    fuzz::alsDatei(QFileInfo(kopienschutz::listenpfad(ordner)).fileName(), data, size);
    try {
        const QStringList namen = kopienschutz::gemerkt(ordner);
        kopienschutz::merken(ordner, QStringLiteral("Fuzz_db.dat"));
        kopienschutz::freigeben(ordner, namen.mid(0, 2));
        kopienschutz::buchGespeichert(ordner, QStringLiteral("Fuzz"));
    } catch (const Laufzeitfehler&) {
    }
    return 0;
}
