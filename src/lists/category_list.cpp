#include "lists/category_list.h"

#include "common/list_files.h"
#include "common/shared_state.h"
#include "lists/list_file.h"
#include "lists/list_names.h"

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

void kategorienSpeichern(int spalte, const QStringList& zeilen)
{
    auto& z = zustand();
    listendateiSchreiben(kategoriedateiPfad(spalte), zeilen);
    for (int i = 1; i <= kategorieHöchstzahl; ++i) {
        const QString text = i <= zeilen.size() ? zeilen[i - 1] : QString();
        z.kategorienalle[i][spalte] = text;
        z.kategorien[i][spalte] = istInaktiv(text) ? QString() : text;
    }
}
