#include "common/list_files.h"

#include "common/item_reader.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"

namespace {

QStringList items(const QString& pfad, int höchstens, bool mehrIstFehler)
{
    ItemReader r = ItemReader::ausDatei(pfad);
    QStringList liste;
    while (!r.amEnde()) {
        if (liste.size() == höchstens) {
            if (!mehrIstFehler) break;
            throw Laufzeitfehler(9, QStringLiteral("Index außerhalb des gültigen Bereichs"));
        }
        liste << r.text();
    }
    return liste;
}

} // namespace

QStringList kategoriedateiLesen(const QString& pfad) { return items(pfad, 80, true); }
QStringList stichwortdateiLesen(const QString& pfad) { return items(pfad, 5000, false); }

QString kategoriedateiPfad(int spalte)
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname
        + (spalte == 0 ? QStringLiteral("k_a.dat") : QStringLiteral("k_e.dat"));
}

QString stichwortdateiPfad() { return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QStringLiteral("st.dat"); }
