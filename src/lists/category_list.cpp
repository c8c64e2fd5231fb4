#include "lists/category_list.h"

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/shared_state.h"
#include "lists/booking_name_scans.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/list_names.h"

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

namespace {

// The list file of column k: the rows, then an overlong file's rest.
QByteArray kategoriedateiInhalt(int spalte, const QStringList& zeilen)
{
    return listendateiInhalt(zeilen + zustand().kategorienüberzahl[spalte]);
}

} // namespace

void kategorienSpeichern(int spalte, const QStringList& zeilen)
{
    dateiErsetzen(kategoriedateiPfad(spalte), kategoriedateiInhalt(spalte, zeilen));
    kategorienEintragen(zustand(), spalte, zeilen);
}

void kategorieÄndern(int spalte, const Listenänderung& änderung)
{
    QStringList zeilen = änderung.zeilen;
    textSortieren(zeilen);
    listenscan::kategorieUmbenennen(buchungsdatei::pfad(), spalte == 0 ? Ausgabe : Einnahme, änderung.alt, änderung.neu,
                                    {{kategoriedateiPfad(spalte), kategoriedateiInhalt(spalte, zeilen)}});
    kategorienEintragen(zustand(), spalte, zeilen);
}
