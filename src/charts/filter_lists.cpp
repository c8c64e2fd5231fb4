#include "charts/filter_lists.h"

#include "charts/booking_filter.h"
#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/list_files.h"
#include "common/windows1252.h"
#include "lists/list_names.h"

#include <QSet>
#include <algorithm>

namespace übersicht {

QStringList filterliste(QStringList namen)
{
    // Exact duplicates go; names differing only in letter case stay apart.
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int ohneFall = QString::compare(a, b, Qt::CaseInsensitive);
        return ohneFall != 0 ? ohneFall < 0 : a < b;
    });
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    namen.prepend(gesamt);
    return namen;
}

QStringList kategorienNeuEinlesen(GemeinsamerZustand& z)
{
    QStringList namen;
    for (auto& zeile : z.kategorienalle) zeile = {};
    for (auto& zeile : z.kategorien) zeile = {};
    for (int spalte = 0; spalte <= 1; ++spalte) {
        const QStringList einträge = kategoriedateiLesen(kategoriedateiPfad(spalte));
        for (int i = 1; i <= einträge.size(); ++i) {
            const QString& text = einträge[i - 1];
            z.kategorienalle[i][spalte] = text;
            z.kategorien[i][spalte] = istInaktiv(text) ? QString() : text;
            const QString& aktiv = z.kategorien[i][spalte];
            if (!aktiv.isEmpty() && aktiv != anfangsbestandKategorie) namen << aktiv;
        }
    }
    return filterliste(namen);
}

QStringList stichwörterSammeln(const QString& buchungsdatei, const std::optional<QByteArray>& kategorie)
{
    QSet<QByteArray> gesehen;
    QStringList namen;
    buchungsdatei::durchlaufenSchnell(buchungsdatei, [&](qint64, const Satzansicht& s) {
        if (s.daten()[100] == 0) return true; // a field never written
        const QByteArrayView stichwort = s.stichwort();
        if (stichwort.isEmpty() || (kategorie && s.kategorie() != *kategorie)) return true;
        // The lookup borrows the record's bytes; only a new keyword is copied.
        if (!gesehen.contains(QByteArray::fromRawData(stichwort.data(), stichwort.size()))) {
            gesehen.insert(stichwort.toByteArray());
            namen << cp1252::decode(stichwort);
        }
        return true;
    });
    return filterliste(namen);
}

} // namespace übersicht
