#include "common/book_file_owner.h"

#include "common/book_list_file.h"
#include "common/runtime_error.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

const std::array<QString, 7>& buchdateiendungen()
{
    static const std::array<QString, 7> endungen{
        QStringLiteral(".dat"),    QStringLiteral("_db.dat"),  QStringLiteral("k_a.dat"), QStringLiteral("k_e.dat"),
        QStringLiteral("opt.dat"), QStringLiteral("opt1.dat"), QStringLiteral("st.dat")};
    return endungen;
}

QStringList Buchdateien(const QString& name)
{
    QStringList dateien;
    for (const QString& endung : buchdateiendungen()) dateien.append(name + endung);
    return dateien;
}

const QStringList& gemeinsameDatendateien()
{
    static const QStringList dateien{
        QStringLiteral("db.dat"),       QStringLiteral("tips.dat"),    QStringLiteral("sich.dat"),
        QStringLiteral("upd.dat"),      QStringLiteral("m1.dat"),      QStringLiteral("m2.dat"),
        QStringLiteral("err.dat"),      QStringLiteral("artikel.dat"), QStringLiteral("artikel1.dat"),
        QStringLiteral("resizneu.dat"), QStringLiteral("resiz.dat"),   QStringLiteral("1.dat"),
        QStringLiteral("dpf.dat"),      QStringLiteral("*_yy.dat"),    QStringLiteral("*_yy_gelöscht.dat")};
    return dateien;
}

bool dateiLiegtDort(const QString& pfad) { return QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink(); }

namespace {

QString inOrdner(const QString& ordner, const QString& datei) { return ordner + QLatin1Char('/') + datei; }

QString gefaltet(const QString& name) { return name.toCaseFolded(); }

// The listed books whose files with one of `endungen` hold `datei`, each with the suffix it has there.
QList<std::pair<QString, QString>> gelisteteBesitzer(const QString& datei, const QStringList& gelistete,
                                                     const QList<QString>& endungen)
{
    const QString f = gefaltet(datei);
    QList<std::pair<QString, QString>> besitzer;
    for (const QString& buch : gelistete) {
        if (std::any_of(besitzer.cbegin(), besitzer.cend(), [&](const auto& b) { return b.first == buch; })) continue;
        for (const QString& e : endungen)
            if (f == gefaltet(buch + e)) besitzer.append({buch, e});
    }
    return besitzer;
}

// Whose file `datei` is by its name alone: a book's own other than the old booking file first.
QString buchNachDemNamen(const QString& datei, QString* endung)
{
    const QString alt = QStringLiteral(".dat");
    for (const QString& e : buchdateiendungen()) {
        if (e == alt) continue;
        if (datei.size() > e.size() && datei.endsWith(e, Qt::CaseInsensitive)) {
            if (endung) *endung = e;
            return datei.chopped(e.size());
        }
    }
    if (endung) *endung = alt;
    return datei.chopped(alt.size());
}

// Files beside an old booking file `<Y>.dat` that show Y to be a book: its old or new
// settings, or the booking file its conversion wrote.
bool liegtAlsBuchDort(const QString& ordner, const QString& stamm)
{
    for (const char* endung : {"opt.dat", "opt1.dat", "_db.dat"})
        if (dateiLiegtDort(inOrdner(ordner, stamm + QLatin1String(endung)))) return true;
    return false;
}

} // namespace

bool trifftGemeinsameDatei(const QString& datei, QString* welche)
{
    const QString f = gefaltet(datei);
    for (const QString& gemeinsam : gemeinsameDatendateien()) {
        const bool trifft =
            gemeinsam.startsWith(QLatin1Char('*')) ? f.endsWith(gefaltet(gemeinsam.mid(1))) : f == gefaltet(gemeinsam);
        if (trifft) {
            if (welche) *welche = gemeinsam.startsWith(QLatin1Char('*')) ? datei : gemeinsam;
            return true;
        }
    }
    return false;
}


QString buchDerDatei(const QString& ordner, const QString& datei, const QStringList& gelistete, QString* endung)
{
    const QString alt = QStringLiteral(".dat");
    if (trifftGemeinsameDatei(datei) || datei.size() <= alt.size() || !datei.endsWith(alt, Qt::CaseInsensitive))
        return {};
    const auto einziger = [&](const QList<std::pair<QString, QString>>& besitzer) {
        if (besitzer.size() != 1) return QString();
        if (endung) *endung = besitzer.front().second;
        return besitzer.front().first;
    };
    // Evidence before name: a book's old booking file is its own even where its name ends as
    // another book's file does, listed or not.
    const auto alsAlteBuchungsdatei = gelisteteBesitzer(datei, gelistete, {alt});
    if (!alsAlteBuchungsdatei.isEmpty()) return einziger(alsAlteBuchungsdatei);
    const QString stamm = datei.chopped(alt.size());
    if (liegtAlsBuchDort(ordner, stamm)) {
        if (endung) *endung = alt;
        return stamm;
    }
    QList<QString> andereEndungen(buchdateiendungen().begin(), buchdateiendungen().end());
    andereEndungen.removeAll(alt);
    const auto alsAndereDatei = gelisteteBesitzer(datei, gelistete, andereEndungen);
    if (!alsAndereDatei.isEmpty()) return einziger(alsAndereDatei);
    return buchNachDemNamen(datei, endung);
}

QStringList gelisteteBücher(const QString& ordner)
{
    try {
        return buchlisteLesen(inOrdner(ordner, QStringLiteral("db.dat"))).bücher;
    } catch (const Laufzeitfehler&) {
        return {};
    }
}
