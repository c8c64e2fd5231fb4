#include "entry/name_rules.h"

#include "common/runtime_error.h"
#include "common/windows1252.h"

#include <QFile>
#include <algorithm>
#include <vector>

QStringList stichwörterMitPräfix(const Stichwortliste& liste, const QString& präfix)
{
    QStringList rest;
    for (int i = 1; i < int(liste.size()) && !liste[i].isEmpty(); ++i)
        if (liste[i].startsWith(präfix)) rest << liste[i].mid(präfix.size());
    return rest;
}

QString stichwortVervollständigen(const QStringList& einträge, const QString& getippt)
{
    QString text = getippt;
    const qsizetype l = getippt.size();
    if (l == 0) return text;
    for (const QString& eintrag : einträge)
        if (eintrag.left(text.size()) == text) text = eintrag;
    return text.left(stichwortLänge);
}

QString stichwortFehler(const QString& text)
{
    if (text.startsWith(QLatin1Char(' ')))
        return QStringLiteral("Ein Stichwort darf nicht mit einem Leerzeichen beginnen.");
    if (text.startsWith(QLatin1Char('\''))) return QStringLiteral("Ein Stichwort darf nicht mit einem ' beginnen.");
    if (text.startsWith(QLatin1Char('-'))) return QStringLiteral("Ein Stichwort darf nicht mit einem - beginnen.");
    return QString();
}

Stichwortstand stichwortLernen(Stichwortliste& liste, const QString& eintrag)
{
    for (int i = 1; i < int(liste.size()); ++i) {
        if (liste[i] == eintrag) return Stichwortstand::Bekannt;
        if (liste[i].isEmpty()) {
            liste[i] = eintrag;
            return Stichwortstand::Neu;
        }
    }
    return Stichwortstand::ListeVoll;
}

void stichwortAnhängen(const QString& pfad, const QString& eintrag)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const QByteArray zeile = cp1252::encode(eintrag) + "\r\n";
    if (datei.write(zeile) != zeile.size() || !datei.flush()) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
}

QString standardkonto(const QString& tabkonto, int letzteskonto, const QString& kontovorauswahl)
{
    if (!tabkonto.isEmpty() && letzteskonto == 1) return tabkonto;
    return kontovorauswahl.mid(1);
}

std::optional<Buchungssatz> letzteBuchungDerKategorie(const QString& pfad, const QString& kategorie, qint16 art,
                                                      int höchstens)
{
    QFile datei(pfad);
    if (!datei.exists()) return std::nullopt;
    if (!datei.open(QIODevice::ReadOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const qint64 n = datei.size() / Buchungssatz::länge;
    const qint64 erster = std::max<qint64>(1, n - höchstens + 1);
    if (n < 1) return std::nullopt;
    const qint64 bytes = (n - erster + 1) * Buchungssatz::länge;
    std::vector<char> block(static_cast<size_t>(bytes));
    if (!datei.seek((erster - 1) * Buchungssatz::länge) || datei.read(block.data(), bytes) != bytes)
        throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const QByteArray name = cp1252::encode(kategorie);
    for (qint64 nummer = n; nummer >= erster; --nummer) {
        const Satzansicht satz(block.data() + (nummer - erster) * Buchungssatz::länge);
        if (satz.art() == art && satz.kategorie() == QByteArrayView(name)) {
            Buchungssatz gefunden;
            gefunden.ausBytes(satz.daten());
            return gefunden;
        }
    }
    return std::nullopt;
}

int kategorieklang(const QString& kategorie)
{
    if (kategorie == QLatin1String("Haustiere")) return 34;
    if (kategorie == QLatin1String("Taschengeld")) return 35;
    if (kategorie == QLatin1String("Schule") || kategorie == QLatin1String("Kindergarten")
        || kategorie == QLatin1String("Kita"))
        return 37;
    return 0;
}
