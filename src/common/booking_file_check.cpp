#include "common/booking_file_check.h"

#include "common/booking_file.h"
#include "common/ole_date.h"

#include <QFileInfo>

bool satzMöglich(Satzansicht satz)
{
    const qint16 art = satz.art();
    if (art == 0) return satz.datum() == 0; // a gap left by writing past the end
    return art >= Ausgabe && art <= Gelöscht && oledate::isDate(satz.datum());
}

Buchungsdateibefund buchungsdateiPrüfen(const QString& pfad)
{
    buchungsdatei::dateiartPrüfen(pfad);
    Buchungsdateibefund befund;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        befund.art = Buchungsdateibefund::fehlt;
        return befund;
    }
    befund.sätze = buchungsdatei::durchlaufenSchnell(pfad, [&](qint64 nummer, Satzansicht satz) {
        if (satzMöglich(satz)) return true;
        befund.fremd = nummer;
        return false;
    });
    // The length after the pass: records appended meanwhile were read too.
    const qint64 länge = QFileInfo(pfad).size();
    if (befund.fremd > 0) befund.art = Buchungsdateibefund::fremderSatz;
    else if (länge % Buchungssatz::länge != 0) befund.art = Buchungsdateibefund::abgeschnitten;
    else if (länge == 0) befund.art = Buchungsdateibefund::leer;
    if (befund.art != Buchungsdateibefund::fremderSatz) befund.sätze = länge / Buchungssatz::länge;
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
