#include "common/book_file_content.h"

#include "common/booking_file_check.h"
#include "common/booking_record.h"
#include "common/bookkeeping_file.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Enough for the first dozens of old records and the first handful of new ones.
constexpr qint64 kopflänge = 16 * 1024;

enum class Lesart { passt, passtNicht, sagtNichts };

// How the whole records of `länge` bytes in `kopf` read; a tail after them is left out, as a
// torn append leaves one. A record of zero bytes only is a gap left by writing past the end: it
// tells nothing, and as it always lies before a record written, a file (`ganz`: all of it in
// `kopf`) never ends in one. Any other record must start as a record the program writes (type and
// date sit at the same place in the old and the new record).
Lesart sätzeLesen(const QByteArray& kopf, qsizetype länge, bool ganz)
{
    bool gesagt = false, lücke = false;
    for (qsizetype anfang = 0; anfang + länge <= kopf.size(); anfang += länge) {
        const QByteArrayView satz(kopf.constData() + anfang, länge);
        lücke = std::all_of(satz.begin(), satz.end(), [](char c) { return c == '\0'; });
        if (lücke) continue;
        const Satzansicht ansicht(satz.data());
        if (ansicht.art() == 0 || !satzMöglich(ansicht)) return Lesart::passtNicht;
        gesagt = true;
    }
    if (!gesagt) return Lesart::sagtNichts;
    return ganz && lücke ? Lesart::passtNicht : Lesart::passt;
}

} // namespace

Dateiinhalt dateiinhalt(const QString& pfad)
{
    const std::optional<QByteArray> kopf = verwaltungsdateiLesen(pfad, kopflänge);
    if (!kopf || kopf->isEmpty()) return Dateiinhalt::unbestimmt;
    // Every record holds zero bytes (the high byte of its type); text never does, nor does it start with
    // the low byte of a record's type, as the first byte of a torn record does.
    const auto erstes = static_cast<unsigned char>(kopf->front());
    const bool wieEinSatz = erstes >= Ausgabe && erstes <= Gelöscht;
    if (!kopf->contains('\0') && !wieEinSatz) return Dateiinhalt::Text;
    // Where a second old record would start, a new record holds its person field and what follows:
    // text, or zero bytes on to its amount, never the start of a record. So new bookings do not read
    // as old ones, while three old records fill one new one: the old reading goes first.
    const qint64 länge = QFileInfo(pfad).size();
    const bool ganz = länge <= kopf->size();
    const Lesart alt = sätzeLesen(*kopf, BuchungssatzAlt::länge, ganz);
    if (alt == Lesart::passt) return Dateiinhalt::alteBuchungen;
    const Lesart neu = sätzeLesen(*kopf, Buchungssatz::länge, ganz);
    if (neu == Lesart::passt) return Dateiinhalt::Buchungen;
    // Whole new records that do not read are a damaged booking file, not something else.
    if (neu == Lesart::passtNicht && länge % Buchungssatz::länge == 0) return Dateiinhalt::Buchungen;
    return Dateiinhalt::unbestimmt;
}
