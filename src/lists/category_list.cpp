#include "lists/category_list.h"

#include "common/booking_file.h"
#include "common/list_files.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_names.h"
#include "lists/name_change.h"

#include <algorithm>

QStringList kategoriezeilen(int spalte)
{
    const auto& z = zustand();
    QStringList zeilen;
    for (int i = 1; i <= kategorieHöchstzahl; ++i)
        if (!ohneNachgestellteLeerzeichen(z.kategorienalle[i][spalte]).isEmpty())
            zeilen.append(z.kategorienalle[i][spalte]);
    textSortieren(zeilen);
    return zeilen;
}

int kategorieplätze(int spalte)
{
    return std::max(0, kategorieHöchstzahl - int(zustand().kategorienüberzahl[spalte].size()));
}

void kategorienSpeichern(int spalte, const QStringList& zeilen)
{
    auto& z = zustand();
    listendateiSchreiben(kategoriedateiPfad(spalte), zeilen + z.kategorienüberzahl[spalte]);
    kategorienEintragen(z, spalte, zeilen);
}

void kategorieÄndern(int spalte, const QStringList& vorher, const Listenänderung& änderung)
{
    namenÄndern({vorher, änderung.zeilen, änderung.alt, änderung.neu, kategorieplätze(spalte),
                 [spalte](const QStringList& einträge) {
                     QStringList sortiert = einträge;
                     textSortieren(sortiert);
                     kategorienSpeichern(spalte, sortiert);
                 },
                 [&] {
                     listenscan::kategorieUmbenennen(buchungsdatei::pfad(), spalte == 0 ? Ausgabe : Einnahme,
                                                     änderung.alt, änderung.neu);
                 }});
}
