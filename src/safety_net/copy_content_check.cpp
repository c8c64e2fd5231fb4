#include "safety_net/copy_content_check.h"

#include "common/book_file_content.h"
#include "common/book_list_file.h"
#include "safety_net/booking_contents.h"
#include "safety_net/booking_places.h"
#include "common/booking_record.h"
#include "common/folder_copy.h"
#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"
#include "safety_net/outside_change.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace kopienschutz {

namespace {

constexpr qint64 satz = Buchungssatz::länge;
constexpr qint64 blocksätze = 6000;

// The copy's sound, live bookings that `ersatz` does not hold at the same place with the same bytes: a
// copy the file only grew from, the common case, is read once beside the file and found whole. `stand`
// gets what the copy holds.
OffeneBuchungen abweichende(const QString& kopie, const QString& ersatz, hinterlassen::Stand& stand)
{
    OffeneBuchungen offen;
    QFile k(kopie), e(ersatz);
    stand = {};
    if (!k.open(QIODevice::ReadOnly)) return lebendeBuchungen(kopie);
    const bool mitErsatz = !ersatz.isEmpty() && QFileInfo(ersatz).isFile() && e.open(QIODevice::ReadOnly);
    const auto puffer = std::make_unique_for_overwrite<char[]>(size_t(2 * blocksätze * satz));
    char* const kb = puffer.get();
    char* const eb = kb + blocksätze * satz;
    hinterlassen::Standrechnung rechnung;
    for (;;) {
        const qint64 gelesen = k.read(kb, blocksätze * satz);
        if (gelesen < 0) return lebendeBuchungen(kopie);
        if (gelesen == 0) break;
        rechnung.weiter(kb, gelesen);
        const qint64 sätze = gelesen / satz;
        const qint64 daneben = mitErsatz ? std::max<qint64>(e.read(eb, sätze * satz), 0) / satz : 0;
        for (qint64 i = 0; i < sätze; ++i) {
            const char* s = kb + i * satz;
            if (i < daneben && std::memcmp(s, eb + i * satz, satz) == 0) continue;
            if (Satzansicht(s).art() != Gelöscht && buchungssatzSicher(s)) offen.emplace(satzinhalt(s), satzkennung(s));
        }
        if (gelesen % satz != 0) break; // a torn tail ends the copy's records
    }
    stand = rechnung.stand();
    return offen;
}

// What the user did in the program, in any book: a book renamed, or deleted and made anew, leaves copies
// under a name another book has now.
struct Eigenes {
    QList<hinterlassen::Stand> gelöscht;     // contents of files the program removed with their book
    QList<hinterlassen::Stand> mitgenommen;  // contents renamed books took along
    std::unordered_set<quint64> geändert;    // records the program replaced or deleted
};
Eigenes eigenes(const QString& datenpfad)
{
    Eigenes e;
    for (const hinterlassen::Eintrag& eintrag : hinterlassen::einträge(datenpfad)) {
        e.gelöscht += eintrag.gelöscht;
        e.mitgenommen += eintrag.mitgenommen;
        e.geändert.insert(eintrag.selbstGeändert.cbegin(), eintrag.selbstGeändert.cend());
        for (const auto& [stelle, kennung] : eintrag.ersetzt) e.geändert.insert(kennung);
    }
    return e;
}

// Whether every booking of the content `stand` is accounted for in the file as `eintrag` knows it (`alsDa`:
// the file is as judged), or was the user's to delete with a book the program removed. What the program
// left before a change from outside judged since lies in a kept folder at best, which may be gone.
bool gedeckt(const hinterlassen::Eintrag& eintrag, const Eigenes& eigen, const hinterlassen::Stand& stand, bool alsDa)
{
    if (eigen.gelöscht.contains(stand)) return true;
    return alsDa
        && ((stand == eintrag.hinterlassen && !eintrag.gesehen) || (eintrag.gesehen && stand == *eintrag.gesehen)
            || eintrag.gedeckt.contains(stand));
}

// The bookings of `offen` that lie live in a booking file of the folder `ordner`.
void imOrdnerStreichen(OffeneBuchungen& offen, const QString& ordner)
{
    for (const QString& datei : QDir(ordner).entryList({QStringLiteral("*_db.dat")}, QDir::Files)) {
        if (offen.empty()) return;
        gehalteneStreichen(offen, QDir(ordner).filePath(datei));
    }
}

// The booking file of the folder, other than one of the copy's name unless `eigeneMit`, that holds most of the
// copy's bookings; empty where none holds any. The file `umbenanntIn` (the book renamed away from the copy's
// name), where it lies there, keeps the copy unless another holds more; then the one of the copy's name.
QString dateiMitDenMeistenBuchungen(const QString& datenpfad, const QString& kopie, bool eigeneMit,
                                    const QString& umbenanntIn)
{
    const OffeneBuchungen darin = lebendeBuchungen(kopie);
    QString beste;
    std::size_t meiste = 0;
    const QString eigene = QFileInfo(kopie).fileName();
    QStringList bewerber;
    if (!umbenanntIn.isEmpty() && QFileInfo(QDir(datenpfad).filePath(umbenanntIn)).isFile()) bewerber << umbenanntIn;
    if (eigeneMit) bewerber << eigene;
    // These keep the copy even holding none of its bookings.
    const qsizetype vorn = bewerber.size();
    for (const QString& datei : QDir(datenpfad).entryList({QStringLiteral("*_db.dat")}, QDir::Files))
        if (!bewerber.contains(datei, fileNameCase) && datei.compare(eigene, fileNameCase) != 0) bewerber << datei;
    for (qsizetype i = 0; i < bewerber.size(); ++i) {
        OffeneBuchungen offen = darin;
        gehalteneStreichen(offen, QDir(datenpfad).filePath(bewerber[i]));
        if (darin.size() - offen.size() > meiste || (beste.isEmpty() && i < vorn)) {
            meiste = darin.size() - offen.size();
            beste = bewerber[i];
        }
    }
    return beste;
}

// Whether the copy may be of a book renamed away from the name of `eintrag`, a book living under that name
// again: some book was renamed away from it, and the copy holds no content the book under it left.
bool vielleichtMitgenommen(const QString& datenpfad, const hinterlassen::Eintrag& eintrag, const QString& kopie)
{
    if (eintrag.entfernt || eintrag.mitgenommen.isEmpty()) return false;
    const std::optional<hinterlassen::Stand> notiert = hinterlassen::kopienstand(datenpfad, kopie);
    const hinterlassen::Stand stand = notiert ? *notiert : hinterlassen::standVon(kopie);
    return stand != eintrag.hinterlassen && eintrag.gesehen != stand && !eintrag.gedeckt.contains(stand);
}

} // namespace

void aufbewahrteStreichen(OffeneBuchungen& offen, const QString& datenpfad)
{
    for (const QString& ordner : aufbewahrteOrdner(datenpfad)) imOrdnerStreichen(offen, ordner);
}

OffeneBuchungen nirgendsSonst(const QString& kopie, const QStringList& orte, const QString& datenpfad)
{
    OffeneBuchungen offen = lebendeBuchungen(kopie);
    for (const QString& ort : orte)
        if (!ort.isEmpty() && !offen.empty()) gehalteneStreichen(offen, ort);
    if (!offen.empty()) aufbewahrteStreichen(offen, datenpfad);
    return offen;
}

qint64 nurInDerKopie(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz)
{
    if (!name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive) || !QFileInfo(kopie).isFile()) return 0;
    const std::optional<hinterlassen::Eintrag> bekannt = hinterlassen::eintrag(datenpfad, name);
    const QString datei = QDir(datenpfad).filePath(name);
    // Its notes gone, a copy that a rename of this run took along may be the renamed file's last whole one, one
    // of a file still there, damaged since, that file's, and one of a listed book's file gone from outside the
    // last of that book's bookings. Only a book the program deleted is left unjudged.
    if (!bekannt
        && (QFileInfo(kopie).fileName().compare(name, fileNameCase) != 0 || QFileInfo(datei).isFile()
            || buchGelistet(datenpfad, name.chopped(7))))
        return qint64(nirgendsSonst(kopie, {ersatz, datei}, datenpfad).size());
    if (!bekannt || bekannt->entfernt) return 0;
    const bool gegenDieDatei = ersatz.isEmpty() || QFileInfo(ersatz) == QFileInfo(datei);
    // What is known of the file holds for the file as it is now only.
    const hinterlassen::Befund befund = hinterlassen::prüfen(datenpfad, name, false);
    const hinterlassen::Eintrag eintrag = befund.eintrag.value_or(*bekannt);
    const bool alsDa = befund.lage != hinterlassen::Lage::fremd && gegenDieDatei;
    const Eigenes eigen = eigenes(datenpfad);
    if (const std::optional<hinterlassen::Stand> notiert = hinterlassen::kopienstand(datenpfad, kopie);
        notiert && gedeckt(eintrag, eigen, *notiert, alsDa))
        return 0;
    hinterlassen::Stand stand;
    OffeneBuchungen offen = abweichende(kopie, gegenDieDatei ? datei : ersatz, stand);
    if (offen.empty() || gedeckt(eintrag, eigen, stand, alsDa)) {
        if (alsDa) hinterlassen::gedecktMerken(datenpfad, name, stand);
        return 0;
    }
    kennungenStreichen(offen, eigen.geändert);
    if (!gegenDieDatei) gehalteneStreichen(offen, ersatz);
    gehalteneStreichen(offen, datei);
    // What a book took along when it was renamed away from this name lies in that book's file, whatever it
    // is called now.
    if (!offen.empty() && eigen.mitgenommen.contains(stand)) imOrdnerStreichen(offen, datenpfad);
    // Held by the file: the copy may go next time unread. What lies in a kept folder only is judged anew,
    // for the folder may be gone by then.
    if (offen.empty()) {
        if (alsDa) hinterlassen::gedecktMerken(datenpfad, name, stand);
        return 0;
    }
    aufbewahrteStreichen(offen, datenpfad);
    return qint64(offen.size());
}

QString dateiDerKopie(const QString& datenpfad, const QString& kopie)
{
    const QString kopienname = QFileInfo(kopie).fileName();
    const bool imStart = isSameFolder(QFileInfo(kopie).absolutePath(), QDir(datenpfad).filePath(QStringLiteral("start")));
    const QMap<QString, hinterlassen::Eintrag> alle = hinterlassen::einträge(datenpfad);
    for (auto it = alle.cbegin(); it != alle.cend(); ++it)
        if (!it->entfernt && hinterlassen::snapshotname(*it, it.key(), imStart).compare(kopienname, fileNameCase) == 0
            && it.key().compare(kopienname, fileNameCase) != 0)
            return it.key();
    if (const auto eintrag = hinterlassen::eintrag(datenpfad, kopienname)) {
        // Renamed away with no link naming it any more (the start's copies followed while the exit's had not):
        // the book whose file holds most of its bookings took it along. So where a book lives under the name
        // again and the copy holds nothing it left (the automatic backup's copy made before the rename), where
        // another file holds more of its bookings than that book's. Of files holding as many, the book renamed
        // away from the name keeps it.
        if (kopienname.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)) {
            if (eintrag->entfernt && !eintrag->mitDemBuch)
                if (const QString nach = dateiMitDenMeistenBuchungen(datenpfad, kopie, false, eintrag->umbenanntIn);
                    !nach.isEmpty())
                    return nach;
            if (vielleichtMitgenommen(datenpfad, *eintrag, kopie))
                return dateiMitDenMeistenBuchungen(datenpfad, kopie, true, eintrag->umbenanntIn);
        }
        return kopienname;
    }
    // Where the notes know nothing of it: the renames of this run.
    QString name = kopienname;
    for (const auto& [von, nach] : zustand().umbenanntImLauf)
        if (von.compare(name, fileNameCase) == 0) name = nach;
    return name;
}

void kopieVermerken(const QString& datenpfad, const QString& name, const QString& kopie,
                    const std::optional<Dateikennung>& quelleVorher)
{
    if (!name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)) return;
    const std::optional<hinterlassen::Eintrag> eintrag = hinterlassen::eintrag(datenpfad, name);
    const QString datei = QDir(datenpfad).filePath(name);
    // Only where the file was as judged when it was copied, and still is.
    if (!eintrag || eintrag->entfernt || !eintrag->kennung || !quelleVorher || *eintrag->kennung != *quelleVorher
        || dateikennung(datei) != quelleVorher)
        return;
    hinterlassen::kopieGemacht(datenpfad, kopie, eintrag->gesehen ? *eintrag->gesehen : eintrag->hinterlassen);
}

bool kopieDarfGehen(const QString& datenpfad, const QString& name, const QString& kopie, const QString& ersatz,
                    const QDateTime& zeit, QString* fehler)
{
    if (nurInDerKopie(datenpfad, name, kopie, ersatz) == 0) return true;
    try {
        const Verlustgrund grund = grundDesVerlusts(QDir(datenpfad).filePath(name), kopie);
        buchAufbewahren(datenpfad, QFileInfo(kopie).absolutePath(), name, grund, zeit, QFileInfo(kopie).fileName());
        return true;
    } catch (const Laufzeitfehler& f) {
        if (fehler) *fehler = f.meldung();
        return false;
    }
}

} // namespace kopienschutz
