#include "common/book_file_owner.h"

#include "common/book_file_content.h"
#include "common/book_list_file.h"
#include "common/runtime_error.h"

#include <QFileInfo>

#include <optional>
#include <tuple>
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

// The listed book `buch` in the list's own letters; "" where two listed books are it in other
// letters, as a file system that folds letter case cannot tell their files apart.
QString inDerListe(const QString& buch, const QStringList& gelistete)
{
    const QString f = gefaltet(buch);
    QStringList treffer;
    for (const QString& g : gelistete)
        if (gefaltet(g) == f && !treffer.contains(g)) treffer << g;
    if (treffer.size() > 1) return {};
    return treffer.isEmpty() ? buch : treffer.front();
}

// The shorter book whose file `<stamm>.dat` also is, with that file's suffix: `stamm` less the
// ending of one of its other files ("Kasse_db" gives "Kasse" and "_db.dat"); none where the
// stem ends as no such file does.
std::optional<std::pair<QString, QString>> kürzeresBuch(const QString& stamm)
{
    const QString alt = QStringLiteral(".dat");
    for (const QString& e : buchdateiendungen()) {
        if (e == alt) continue;
        const QString wort = e.chopped(alt.size());
        if (stamm.size() > wort.size() && stamm.endsWith(wort, Qt::CaseInsensitive))
            return std::pair{stamm.chopped(wort.size()), e};
    }
    return std::nullopt;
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
    const QString stamm = datei.chopped(alt.size());
    QString buch = stamm, seine = alt;
    if (const auto kürzeres = kürzeresBuch(stamm)) {
        // The old booking file of `stamm` or a file of the shorter book. What the file holds tells
        // first; an empty one is the old booking file only beside the old settings, which no book
        // made in the new format has.
        const Dateiinhalt inhalt = dateiinhalt(inOrdner(ordner, datei));
        const bool alteBuchungsdatei = inhalt == Dateiinhalt::alteBuchungen
            || (inhalt == Dateiinhalt::unbestimmt
                && dateiLiegtDort(inOrdner(ordner, stamm + QStringLiteral("opt.dat"))));
        if (!alteBuchungsdatei) std::tie(buch, seine) = *kürzeres;
    }
    buch = inDerListe(buch, gelistete);
    if (endung && !buch.isEmpty()) *endung = seine;
    return buch;
}

QStringList gelisteteBücher(const QString& ordner)
{
    try {
        return buchlisteLesen(inOrdner(ordner, QStringLiteral("db.dat"))).bücher;
    } catch (const Laufzeitfehler&) {
        return {};
    }
}
