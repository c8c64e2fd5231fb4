/*
 * Reads one-item-a-line list files through ItemReader, either up to a limit or to the end, and
 * builds the category and keyword file paths from the shared state's data path and book name. It
 * also copies a category list into the shared slots.
 */
#include "common/list_files.h"

#include "common/item_reader.h"
#include "common/shared_state.h"

namespace {

QStringList items(const QString& pfad, int höchstens, bool leereÜberspringen)
{
    ItemReader r = ItemReader::ausDatei(pfad);
    QStringList liste;
    // A limit of -1 never equals the list's size, so the ...AlleLesen readers go on to the end of
    // the file.
    while (!r.amEnde() && liste.size() != höchstens) {
        const QString item = r.text();
        if (leereÜberspringen && item.isEmpty()) continue;
        liste << item;
    }
    return liste;
}

} // namespace

QStringList kategoriedateiLesen(const QString& pfad) { return items(pfad, kategorieHöchstzahl, false); }
QStringList kategoriedateiAlleLesen(const QString& pfad) { return items(pfad, -1, false); }
// An empty item (a typed keyword ending in a comma leaves one) would end every
// keyword list at its slot, so it is not taken.
QStringList stichwortdateiLesen(const QString& pfad) { return items(pfad, 5000, true); }
QStringList stichwortdateiAlleLesen(const QString& pfad) { return items(pfad, -1, true); }

QString kategoriedateiPfad(int spalte)
{
    // The file suffix follows the book name directly, with no separator.
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname
        + (spalte == 0 ? QStringLiteral("k_a.dat") : QStringLiteral("k_e.dat"));
}

QString stichwortdateiPfad()
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QStringLiteral("st.dat");
}

void kategorienEintragen(GemeinsamerZustand& z, int spalte, const QStringList& einträge)
{
    const auto k = size_t(spalte);
    for (int i = 1; i <= kategorieHöchstzahl; ++i) {
        const QString text = i <= einträge.size() ? einträge[i - 1] : QString();
        z.kategorienalle[size_t(i)][k] = text;
        // An inactive entry keeps its text in kategorienalle but leaves an empty slot in
        // kategorien.
        z.kategorien[size_t(i)][k] = istInaktiv(text) ? QString() : text;
    }
}
