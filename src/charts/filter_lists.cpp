#include "charts/filter_lists.h"

#include "charts/booking_filter.h"
#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/list_files.h"
#include "common/windows1252.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jahreswerte {

QStringList filterliste(QStringList namen)
{
    // Without regard to case, then exactly: exact duplicates go, names differing only in
    // letter case stay apart. Each name is folded once instead of at every comparison;
    // a name with a surrogate pair (never decoded from a data file) is folded per
    // character by the comparison itself.
    const bool paarlos = std::none_of(namen.cbegin(), namen.cend(), [](const QString& name) {
        return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSurrogate(); });
    });
    if (paarlos) {
        std::vector<std::pair<QString, QString>> gefaltet; // folded, as written
        gefaltet.reserve(size_t(namen.size()));
        for (QString& name : namen) {
            QString f(name.size(), Qt::Uninitialized);
            for (qsizetype i = 0; i < name.size(); ++i) f[i] = name[i].toCaseFolded();
            gefaltet.emplace_back(std::move(f), std::move(name));
        }
        std::sort(gefaltet.begin(), gefaltet.end());
        namen.clear();
        for (auto& [f, name] : gefaltet)
            if (namen.isEmpty() || namen.constLast() != name) namen << std::move(name);
    } else {
        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
            const int ohneFall = QString::compare(a, b, Qt::CaseInsensitive);
            return ohneFall != 0 ? ohneFall < 0 : a < b;
        });
        namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    }
    namen.prepend(gesamt);
    return namen;
}

QStringList kategorienNeuEinlesen(GemeinsamerZustand& z)
{
    QStringList namen;
    for (int spalte = 0; spalte <= 1; ++spalte) {
        kategorienEintragen(z, spalte, kategoriedateiLesen(kategoriedateiPfad(spalte)));
        for (int i = 1; i <= kategorieHöchstzahl; ++i) {
            const QString& aktiv = z.kategorien[size_t(i)][size_t(spalte)];
            if (!aktiv.isEmpty() && aktiv != anfangsbestandKategorie) namen << aktiv;
        }
    }
    return filterliste(namen);
}

Stichwortsammler::Stichwortsammler(std::optional<QByteArray> kategorie) : m_kategorie(std::move(kategorie)) {}

void Stichwortsammler::neuerDurchlauf()
{
    ++m_durchlauf;
    m_gesehen = 0;
}

void Stichwortsammler::neuesStichwort(QByteArrayView stichwort)
{
    m_namen << cp1252::decode(stichwort);
    m_gesehenIn.push_back(0);
    m_alle.reset();
}

QStringList Stichwortsammler::liste()
{
    if (m_gesehen == m_namen.size()) { // every keyword known: the pass saw the same ones as the last
        if (!m_alle) m_alle = filterliste(m_namen);
        return *m_alle;
    }
    QStringList namen;
    for (qsizetype i = 0; i < m_namen.size(); ++i)
        if (m_gesehenIn[size_t(i)] == m_durchlauf) namen << m_namen[i];
    return filterliste(namen);
}

QStringList stichwörterSammeln(const QString& buchungsdatei, const std::optional<QByteArray>& kategorie)
{
    Stichwortsammler sammler(kategorie);
    buchungsdatei::durchlaufenSchnell(buchungsdatei, [&](qint64, const Satzansicht& s) {
        sammler.satz(s);
        return true;
    });
    return sammler.liste();
}

} // namespace jahreswerte
