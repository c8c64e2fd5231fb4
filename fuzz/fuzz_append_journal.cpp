// The journal of an append of many bookings met by the start: it may cut back only a
// torn append of the file it names, never more than that append wrote.

#include "fuzz_support.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wähler(data, size);
    // The first two bytes give the booking file's length.
    const qint64 länge = qint64(wähler.byte()) * 256 + wähler.byte();
    const QString ordner = fuzz::ordner();
    const QString buch = QDir(ordner).filePath(QStringLiteral("Fuzz_db.dat"));
    QFile datei(buch);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || !datei.resize(länge)) abort();
    datei.close();
    fuzz::alsDatei(QStringLiteral("Fuzz_db.anhang.journal"), data, size);
    try {
        buchungsdatei::abgebrocheneAnhängeZurücknehmen(ordner);
    } catch (const Laufzeitfehler&) {
    }
    // Only a torn append's bytes go: the file never grows, and a cut leaves whole records.
    const qint64 danach = QFileInfo(buch).size();
    if (danach > länge || (danach < länge && danach % 717 != 0)) abort();
    return 0;
}
