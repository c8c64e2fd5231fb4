#include "common/booking_file_check.h"

#include "common/book_file_content.h"

#include "common/booking_file.h"
#include "common/booking_file_scan.h"
#include "common/parallel_parts.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <limits>

namespace {

constexpr qint64 keiner = std::numeric_limits<qint64>::max();

// Notes record `nummer` as foreign when no smaller number was noted.
void fremdMerken(std::atomic<qint64>& erster, qint64 nummer)
{
    qint64 bisher = erster;
    while (nummer < bisher && !erster.compare_exchange_weak(bisher, nummer)) {
    }
}

// Checks records `von` to `bis` (counted from 0) through `puffer` (room for a block);
// stops where a smaller foreign record is known already.
void bereichPrüfen(const QString& pfad, qint64 von, qint64 bis, char* puffer, std::atomic<qint64>& erster)
{
    if (von + 1 >= erster) return;
    buchungsdatei::bereichDurchlaufen(pfad, von, bis, puffer, buchungsdatei::Blockleser::sätzeJeBlock,
                                      [&](qint64 nummer, Satzansicht satz) {
                                          if (nummer >= erster) return false;
                                          if (buchungssatzSicher(satz.daten())) return true;
                                          fremdMerken(erster, nummer);
                                          return false;
                                      });
}

// Number of the first record no version of the program writes (0: none). A large
// file is read in parts side by side; records appended meanwhile are checked too.
qint64 ersterFremderSatz(const QString& pfad)
{
    const qint64 ganze = QFileInfo(pfad).size() / Buchungssatz::länge;
    std::atomic<qint64> erster = keiner;
    buchungsdatei::inTeilenLesen(pfad, ganze, leseteile(ganze * Buchungssatz::länge),
                                 [&](int, qint64 von, qint64 bis, char* block) {
                                     bereichPrüfen(pfad, von, bis, block, erster);
                                     return erster == keiner;
                                 });
    return erster == keiner ? 0 : qint64(erster);
}

} // namespace

Buchungsdateibefund buchungsdateiPrüfen(const QString& pfad)
{
    buchungsdatei::dateiartPrüfen(pfad);
    Buchungsdateibefund befund;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        befund.art = Buchungsdateibefund::fehlt;
        return befund;
    }
    befund.fremd = ersterFremderSatz(pfad);
    befund.sätze = befund.fremd;
    // The length after the pass: records appended meanwhile were read too.
    const qint64 länge = QFileInfo(pfad).size();
    if (befund.fremd > 0) befund.art = Buchungsdateibefund::fremderSatz;
    else if (länge % Buchungssatz::länge != 0) befund.art = Buchungsdateibefund::abgeschnitten;
    else if (länge == 0) befund.art = Buchungsdateibefund::leer;
    if (befund.art != Buchungsdateibefund::fremderSatz) befund.sätze = länge / Buchungssatz::länge;
    return befund;
}

Buchungsdateibefund buchungsdateiPrüfen(const QString& pfad, Kennungsvermerke& vermerke)
{
    const QString name = QFileInfo(pfad).fileName();
    const auto kennung = dateikennung(pfad);
    if (kennung && kennung->größe > 0 && kennung->größe % Buchungssatz::länge == 0
        && vermerke.vermerkt(name, {*kennung}))
        return {Buchungsdateibefund::heil, kennung->größe / Buchungssatz::länge};
    const Buchungsdateibefund befund = buchungsdateiPrüfen(pfad);
    // Noted as the file was before the pass, if it still is: it may have changed meanwhile.
    if (befund.art == Buchungsdateibefund::heil && kennung && unverwechselbar(*kennung)
        && dateikennung(pfad) == kennung)
        vermerke.vermerken(name, {*kennung});
    else vermerke.vergessen(name);
    return befund;
}

QString befundText(const Buchungsdateibefund& befund)
{
    switch (befund.art) {
    case Buchungsdateibefund::heil: return QStringLiteral("ist in Ordnung");
    case Buchungsdateibefund::fehlt: return QStringLiteral("fehlt");
    case Buchungsdateibefund::leer: return QStringLiteral("ist leer");
    case Buchungsdateibefund::abgeschnitten:
        return QStringLiteral("ist beschädigt: Sie endet mitten in Buchung %1").arg(befund.sätze + 1);
    case Buchungsdateibefund::fremderSatz:
        return QStringLiteral("ist beschädigt: Buchung %1 enthält Werte, die das Programm nie schreibt")
            .arg(befund.fremd);
    }
    return {};
}
