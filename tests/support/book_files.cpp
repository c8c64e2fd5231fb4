#include "support/book_files.h"

#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/settings_file.h"
#include "common/shared_state.h"

namespace {

void liste(const QString& pfad, const QStringList& einträge)
{
    ItemWriter w;
    for (const QString& e : einträge) w.text(e);
    w.speichern(pfad);
}

} // namespace

void buchdateienSchreiben(const Buchinhalt& inhalt)
{
    auto& z = zustand();
    liste(kategoriedateiPfad(0), inhalt.ausgaben);
    liste(kategoriedateiPfad(1), inhalt.einnahmen);
    liste(stichwortdateiPfad(), inhalt.stichwörter);
    for (int i = 1; i <= 100; ++i) {
        z.kontenalle[i] = i <= inhalt.konten.size() ? inhalt.konten[i - 1] : QString();
        z.personen[i] = i <= inhalt.personen.size() ? inhalt.personen[i - 1] : QString();
    }
    if (z.kontovorauswahl.isEmpty()) z.kontovorauswahl = QStringLiteral("0");
    opt_speichern();
}
