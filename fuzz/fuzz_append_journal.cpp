// The journal of an append of many bookings met by the start: it may cut back only a
// torn append of the file it names, never more than that append wrote. The journal
// carries the booking file's real device and file number unless the input changes
// them, so the cut itself is reached; the input chooses the lengths and the name.

#include "fuzz_support.h"

#include "common/booking_file.h"
#include "common/file_identity.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 satz = 717;

qint64 zahl(fuzz::Wähler& wähler, int bytes)
{
    qint64 z = 0;
    for (int i = 0; i < bytes; ++i) z = z * 256 + wähler.byte();
    return z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wähler(data, size);
    const uint8_t wahl = wähler.byte();
    // The booking file's length: mostly whole records and a torn tail.
    const qint64 länge = zahl(wähler, 2) + (wahl & 1 ? 0 : zahl(wähler, 1) * satz);
    const QString ordner = fuzz::ordner();
    const QString buch = QDir(ordner).filePath(QStringLiteral("Fuzz_db.dat"));
    QFile datei(buch);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || !datei.resize(länge)) abort();
    datei.close();
    const std::optional<Dateikennung> kennung = dateikennung(buch);
    if (!kennung) abort();

    // Before and after the append: whole records before, or any number the input gives.
    const qint64 vorher = wahl & 2 ? zahl(wähler, 3) - 0x100 : zahl(wähler, 1) * satz;
    const qint64 nachher = wahl & 4 ? zahl(wähler, 3) - 0x100 : vorher + zahl(wähler, 2);
    // The identity of the file the append wrote, or another one's.
    const qint64 gerät = kennung->gerät + (wahl & 8 ? qint64(wähler.byte()) - 128 : 0);
    const qint64 knoten = kennung->knoten + (wahl & 16 ? qint64(wähler.byte()) - 128 : 0);
    // The name it gives: the booking file's, or the rest of the input.
    const QByteArray rest = fuzz::bytes(data, size);
    const QByteArray name = wahl & 32 ? rest : QByteArray("Fuzz_db.dat");
    QByteArray text = QByteArray::number(vorher) + ' ' + QByteArray::number(nachher) + ' ' + QByteArray::number(gerät)
        + ' ' + QByteArray::number(knoten) + '\n' + name + '\n';
    // Or the rest of the input after a well-formed journal.
    if (wahl & 64) text += rest;
    const QString journal = fuzz::alsDatei(QStringLiteral("Fuzz_db.anhang.journal"),
                                           reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
    try {
        buchungsdatei::abgebrocheneAnhängeZurücknehmen(ordner);
    } catch (const Laufzeitfehler&) {
    }
    // Only a torn append of this very file, told by a journal of the one form, goes,
    // and exactly its bytes.
    const bool zerrissen = (!(wahl & 64) || rest.isEmpty()) && gerät == kennung->gerät && knoten == kennung->knoten
        && name == "Fuzz_db.dat" && vorher >= 0 && vorher % satz == 0 && vorher < länge && länge < nachher;
    if (QFileInfo(buch).size() != (zerrissen ? vorher : länge)) abort();
    // The journal is done with.
    if (QFileInfo::exists(journal)) abort();
    return 0;
}
