#include "common/book_file_content.h"

#include "common/booking_record.h"
#include "common/bookkeeping_file.h"
#include "common/ole_date.h"

#include <QFileInfo>

#include <algorithm>
#include <type_traits>

namespace {

// Enough for the first dozens of old records and the first handful of new ones.
constexpr qint64 kopflänge = 16 * 1024;

// The largest amount the program takes in anywhere (a bank's import, 9 999 999 999 999,99), in
// ten-thousandths. Blanks or text where an amount should lie read as far more.
constexpr qint64 größterBetrag = 100'000'000'000'000'000;

enum class Lesart { passt, passtNicht, sagtNichts };

bool nurNullbytes(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// Type and date as the program writes them, which lie at the same place in the old and the new record.
bool anfangWieEinSatz(const char* satz)
{
    const Satzansicht ansicht(satz);
    return ansicht.art() >= Ausgabe && ansicht.art() <= Gelöscht && oledate::isDate(ansicht.datum());
}

// Whether every field of fixed form reads as the program writes it: type and date, an amount a
// household book can hold and a recurrence mode (-1 where none was chosen). The first fields of
// an old record read the keyword of a new one as its amount and mode, and fail. So does a new record
// zeroed from inside its keyword on, read as an old one: an old text field holds a value padded with
// blanks or, never assigned, zero bytes only, never text ending in zero bytes. A new record zeroed
// from inside a text field on fails the same way.
template <class Satz>
bool satzSicher(const char* satz)
{
    const auto feld = [&](Satzfeld f) { return satz + lageVon(Satz::lage, f).anfang; };
    const qint64 betrag = satzbytes::währung(feld(Satzfeld::betrag));
    const qint16 modus = satzbytes::ganzzahl(feld(Satzfeld::wiederkehrmodus));
    if constexpr (std::is_same_v<Satz, Buchungssatz>) {
        for (const Satzfeld f :
             {Satzfeld::kategorie, Satzfeld::konto1, Satzfeld::konto2, Satzfeld::stichwort, Satzfeld::person,
              Satzfeld::luxusklasse, Satzfeld::letztebuchung, Satzfeld::zusatzfeld1, Satzfeld::zusatzfeld2,
              Satzfeld::reserve1, Satzfeld::reserve2, Satzfeld::reserve3}) {
            // Text taken in may hold a zero byte, but the blanks after it never end in one.
            const QByteArrayView text(feld(f), lageVon(Satz::lage, f).breite);
            if (text.back() == '\0' && !nurNullbytes(text)) return false;
        }
    }
    if constexpr (std::is_same_v<Satz, BuchungssatzAlt>) {
        for (const Satzfeld f : {Satzfeld::kategorie, Satzfeld::konto1, Satzfeld::konto2, Satzfeld::stichwort,
                                 Satzfeld::person, Satzfeld::luxusklasse, Satzfeld::letztebuchung}) {
            const QByteArrayView text(feld(f), lageVon(Satz::lage, f).breite);
            if (!nurNullbytes(text) && text.contains('\0')) return false;
        }
        // The same padding run on into the amount and ending in zero bytes: a new record zeroed inside its
        // keyword, where the old amount lies. No amount of whole cents has these bytes.
        const QByteArrayView betragsbytes(feld(Satzfeld::betrag), lageVon(Satz::lage, Satzfeld::betrag).breite);
        if (feld(Satzfeld::betrag)[-1] == ' ' && betragsbytes.front() == ' ' && betragsbytes.back() == '\0') {
            qsizetype i = 0;
            while (i < betragsbytes.size() && betragsbytes[i] == ' ') ++i;
            if (nurNullbytes(betragsbytes.sliced(i))) return false;
        }
    }
    return anfangWieEinSatz(satz) && betrag >= -größterBetrag && betrag <= größterBetrag && modus >= -1 && modus <= 1;
}

// How the records of type `Satz` in `kopf` read. A record of zero bytes only is a gap left by
// writing past the end, or the room a crash grew the file by: it tells nothing, wherever it lies.
// Any other whole record must be sure. A tail after the whole records that holds a type and a date
// must start as a record, as a torn append writes one.
template <class Satz>
Lesart sätzeLesen(QByteArrayView kopf)
{
    constexpr qsizetype länge = Satz::länge;
    const qsizetype ganze = kopf.size() / länge * länge;
    bool gesagt = false;
    for (qsizetype anfang = 0; anfang < ganze; anfang += länge) {
        if (nurNullbytes(kopf.sliced(anfang, länge))) continue;
        if (!satzSicher<Satz>(kopf.data() + anfang)) return Lesart::passtNicht;
        gesagt = true;
    }
    const QByteArrayView schwanz = kopf.sliced(ganze);
    constexpr qsizetype typUndDatum = 10;
    if (schwanz.size() >= typUndDatum && !nurNullbytes(schwanz) && !anfangWieEinSatz(schwanz.data()))
        return Lesart::passtNicht;
    return gesagt ? Lesart::passt : Lesart::sagtNichts;
}

} // namespace

bool buchungssatzSicher(const char* satz) { return satzSicher<Buchungssatz>(satz); }
bool alterBuchungssatzSicher(const char* satz) { return satzSicher<BuchungssatzAlt>(satz); }

Dateiinhalt dateiinhalt(const QString& pfad)
{
    const std::optional<QByteArray> kopf = verwaltungsdateiLesen(pfad, kopflänge);
    if (!kopf || kopf->isEmpty()) return Dateiinhalt::unbestimmt;
    // Every record holds zero bytes (the high byte of its type); text never does, nor does it start with
    // the low byte of a record's type, as the first byte of a torn record does.
    const auto erstes = static_cast<unsigned char>(kopf->front());
    const bool wieEinSatz = erstes >= Ausgabe && erstes <= Gelöscht;
    if (!kopf->contains('\0') && !wieEinSatz) return Dateiinhalt::Text;
    // Three old records fill one new one, so old files can read as new: the old reading goes first.
    const Lesart alt = sätzeLesen<BuchungssatzAlt>(*kopf);
    if (alt == Lesart::passt) return Dateiinhalt::alteBuchungen;
    const Lesart neu = sätzeLesen<Buchungssatz>(*kopf);
    if (neu == Lesart::passt) return Dateiinhalt::Buchungen;
    // Whole new records that do not read are a damaged booking file, not something else.
    const qint64 länge = QFileInfo(pfad).size();
    if (neu == Lesart::passtNicht && länge % Buchungssatz::länge == 0) return Dateiinhalt::Buchungen;
    return Dateiinhalt::unbestimmt;
}
