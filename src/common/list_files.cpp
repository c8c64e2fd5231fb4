#include "common/list_files.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"

namespace {

QStringList items(const QString& pfad, int höchstens, bool mehrIstFehler, bool leereÜberspringen)
{
    ItemReader r = ItemReader::ausDatei(pfad);
    QStringList liste;
    while (!r.amEnde()) {
        const QString item = r.text();
        if (leereÜberspringen && item.isEmpty()) continue;
        if (liste.size() == höchstens) {
            if (!mehrIstFehler) break;
            throw Laufzeitfehler(9, QStringLiteral("Index außerhalb des gültigen Bereichs"));
        }
        liste << item;
    }
    return liste;
}

} // namespace

QStringList kategoriedateiLesen(const QString& pfad) { return items(pfad, 80, true, false); }
// An empty item (a typed keyword ending in a comma leaves one) would end every
// keyword list at its slot, so it is not taken.
QStringList stichwortdateiLesen(const QString& pfad) { return items(pfad, 5000, false, true); }
QStringList stichwortdateiAlleLesen(const QString& pfad) { return items(pfad, -1, false, true); }

QString kategoriedateiPfad(int spalte)
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname
        + (spalte == 0 ? QStringLiteral("k_a.dat") : QStringLiteral("k_e.dat"));
}

QString stichwortdateiPfad()
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QStringLiteral("st.dat");
}
