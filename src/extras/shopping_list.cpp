/*
 * Reads, writes and orders the shopping list's entries. eintrag and eintragLesen are inverses on
 * the " (n Mal)" ending. kommtVor is the single ordering used both for sorting whole lists and for
 * finding where one entry goes, so an inserted entry lands where a full sort would put it. The
 * files go through the shared item reader and writer.
 */
#include "extras/shopping_list.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/shared_state.h"

#include <QCollator>
#include <algorithm>

namespace einkauf {

namespace {

const QString endungAnfang = QStringLiteral(" (");
const QString endungSchluss = QStringLiteral(" Mal)");

bool kommtVor(const QString& a, const QString& b)
{
    // Built once on first use: German collation that ignores letter case.
    static const QCollator sortierung = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int vergleich = sortierung.compare(a, b);
    if (vergleich != 0) return vergleich < 0;
    // Strings the collator finds equal, such as "milch" and "Milch", are ordered by their code
    // units, so "Milch" comes first and no two different strings tie.
    return a < b;
}

} // namespace

QString artikeldateiPfad() { return zustand().datenpfad + QStringLiteral("/artikel.dat"); }
QString einkaufszettelPfad() { return zustand().datenpfad + QStringLiteral("/artikel1.dat"); }

QString eintrag(const QString& artikel, int anzahl)
{
    return artikel + endungAnfang + QString::number(anzahl) + endungSchluss;
}

Eintrag eintragLesen(const QString& text)
{
    if (text.endsWith(endungSchluss)) {
        const qsizetype ende = text.size() - endungSchluss.size();
        // The last " (" before the ending is taken, so "Brot (klein) (3 Mal)" splits into "Brot
        // (klein)" and 3.
        const qsizetype klammer = text.lastIndexOf(endungAnfang, ende - 1);
        if (klammer >= 0) {
            const QString ziffern = text.mid(klammer + endungAnfang.size(), ende - klammer - endungAnfang.size());
            bool ok =
                !ziffern.isEmpty() && std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c.isDigit(); });
            // Only digits pass; when toInt still fails, for a number too large for int, the whole
            // line is kept as an article counted once.
            const int anzahl = ok ? ziffern.toInt(&ok) : 0;
            if (ok) return {text.left(klammer), anzahl};
        }
    }
    return {text, 1};
}

int sortierteStelle(const QStringList& liste, const QString& text)
{
    int stelle = 0;
    while (stelle < liste.size() && !kommtVor(text, liste[stelle])) ++stelle;
    return stelle;
}

QStringList sortiert(QStringList liste)
{
    std::stable_sort(liste.begin(), liste.end(), kommtVor);
    return liste;
}

QStringList dateiLesen(const QString& pfad)
{
    ItemReader leser = ItemReader::ausDatei(pfad);
    QStringList items;
    while (!leser.amEnde()) {
        const QString item = leser.text();
        if (!item.isEmpty()) items << item;
    }
    return items;
}

void dateiSchreiben(const QString& pfad, const QStringList& zeilen)
{
    ItemWriter schreiber;
    for (const QString& zeile : zeilen) schreiber.item(zeile);
    schreiber.speichern(pfad);
}

QString artikelAusEingabe(const QString& eingabe)
{
    // The article is kept as it will read back.
    const QByteArray item = alsItem(eingabe.left(artikellänge));
    // Cut to artikellänge before it is turned into an item; input that yields an empty item gives
    // an empty string.
    return item.isEmpty() ? QString() : ItemReader(item).text();
}

} // namespace einkauf
