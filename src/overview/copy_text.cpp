/*
 * Builds the tab-separated clipboard text of the overview's marked rows. kopiertext starts from
 * kopfzeile's header and adds one CR LF line per marked row, reading the row's cells by column
 * index and reformatting the amount with the given separators.
 */
#include "overview/copy_text.h"

#include "common/shared_procedures.h"

#include <QStringList>

namespace kopie {

QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2)
{
    return QStringList{QStringLiteral("Art"),
                       QStringLiteral("Datum"),
                       QStringLiteral("Kategorie"),
                       QStringLiteral("Konto1"),
                       QStringLiteral("Konto2"),
                       QStringLiteral("Stichwort"),
                       zusatzfeld1,
                       zusatzfeld2,
                       QStringLiteral("Person"),
                       QStringLiteral("Luxusklasse"),
                       QStringLiteral("Betrag")}
        .join(QLatin1Char('\t'));
}

QString kopiertext(const übersicht::Tabellenzeilen& zeilen, const QString& zusatzfeld1, const QString& zusatzfeld2,
                   QChar dezimaltrenner, QChar tausendertrenner)
{
    QString text = kopfzeile(zusatzfeld1, zusatzfeld2);
    for (const übersicht::Tabellenzeile& z : zeilen) {
        if (!z.markiert) continue;
        const QString art = ohneFührendeLeerzeichen(z.art());
        if (art.isEmpty()) break;
        const auto feld = [&](int spalte) { return ohneFührendeLeerzeichen(z.zellen[size_t(spalte)]); };
        // Transfer rows put column 4 under Konto2 and leave Kategorie empty; other types put it
        // under Kategorie and leave Konto2 empty. Column 3 always goes under Konto1.
        const bool transfer = art == QLatin1String("Transfer");
        // Column 10 is parsed with the same separators it is written back with, so the plain
        // amount pattern replaces the grid's display form.
        const Betrag betrag = betragwert(z.zellen[10], dezimaltrenner, tausendertrenner);
        const QStringList felder = {art,
                                    feld(0),
                                    transfer ? QString() : feld(4),
                                    feld(3),
                                    transfer ? feld(4) : QString(),
                                    feld(5),
                                    feld(6),
                                    feld(7),
                                    feld(8),
                                    feld(9),
                                    betragFormat(betrag, betragsmusterSchlicht, dezimaltrenner, tausendertrenner)};
        text += QStringLiteral("\r\n");
        // Every field, the last one included, is followed by a TAB, so a row line ends in TAB
        // while the header line does not.
        for (const QString& f : felder) text += f + QLatin1Char('\t');
    }
    // The header alone is 71 characters plus the two extra-field names, so with both names empty a
    // copy without marked rows stays below the limit.
    if (text.size() < 75) return QString();
    return text;
}

} // namespace kopie
