#include "common/book_file_content.h"

#include "common/booking_file_check.h"
#include "common/booking_record.h"
#include "common/bookkeeping_file.h"

#include <QFileInfo>

namespace {

// Enough for the first dozens of old records and the first handful of new ones.
constexpr qint64 kopflänge = 16 * 1024;

// Whether each whole record of `länge` bytes in `kopf` starts as a record the program writes:
// type and date sit at the same place in the old and the new record.
bool sätzeMöglich(const QByteArray& kopf, qsizetype länge)
{
    if (kopf.size() < länge) return false;
    for (qsizetype anfang = 0; anfang + länge <= kopf.size(); anfang += länge)
        if (!satzMöglich(Satzansicht(kopf.constData() + anfang))) return false;
    return true;
}

} // namespace

Dateiinhalt dateiinhalt(const QString& pfad)
{
    const std::optional<QByteArray> kopf = verwaltungsdateiLesen(pfad, kopflänge);
    if (!kopf || kopf->isEmpty()) return Dateiinhalt::unbestimmt;
    // Every record holds zero bytes (the high byte of its type); text never does.
    if (!kopf->contains('\0')) return Dateiinhalt::Text;
    const qint64 länge = QFileInfo(pfad).size();
    if (länge % BuchungssatzAlt::länge == 0 && sätzeMöglich(*kopf, BuchungssatzAlt::länge))
        return Dateiinhalt::alteBuchungen;
    // A torn append leaves a tail behind whole records.
    if (länge % Buchungssatz::länge == 0 || sätzeMöglich(*kopf, Buchungssatz::länge)) return Dateiinhalt::Buchungen;
    return Dateiinhalt::unbestimmt;
}
