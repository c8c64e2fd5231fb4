#include "safety_net/outside_change.h"

#include "common/book_file_content.h"
#include "safety_net/booking_contents.h"
#include "common/booking_file_check.h"
#include "common/booking_record.h"
#include "safety_net/booking_places.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/copy_rule.h"
#include "common/folder_copy.h"
#include "safety_net/kept_books.h"
#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace kopienschutz {

namespace {

const QString buchungsendung = QStringLiteral("_db.dat");

// Where a copy of the booking file `name` may lie: the two snapshots, the newer first, under the name they
// were made under (as `eintrag` notes, where the book was renamed since), then the folders kept for its book,
// the newest first.
constexpr qsizetype snapshotzahl = 2;
QStringList kopienpfade(const QString& datenpfad, const QString& name, const hinterlassen::Eintrag& eintrag = {})
{
    QStringList pfade{hinterlassen::snapshotpfad(datenpfad, eintrag, name, false),
                      hinterlassen::snapshotpfad(datenpfad, eintrag, name, true)};
    // A start after a killed run copies what the run left; its exit did not.
    if (QFileInfo(pfade[1]).lastModified() > QFileInfo(pfade[0]).lastModified()) pfade.swapItemsAt(0, 1);
    const QList<AufbewahrtesBuch> bücher = aufbewahrteBücher(datenpfad, buchDerBuchungsdatei(name));
    for (auto it = bücher.crbegin(); it != bücher.crend(); ++it) pfade << QDir(it->ordner).filePath(name);
    return pfade;
}

// A change from outside judged: the file as it is now, and the copy holding bookings it lost ("" for none).
struct Verlust {
    hinterlassen::Befund befund;
    QString kopie;
    QList<quint64> ohneKopie; // bookings the program saved that it lost and no copy holds
    std::optional<hinterlassen::Stand> gehalten; // the content judged before, every booking of it in the file
};

// A rename a kill cut short before its switch leaves the file under its former name `kopienname`, which
// the program no longer knows as its own: the copies under that name are that file's.
bool umbenennungZurückgenommen(const QString& datenpfad, const QString& kopienname)
{
    if (kopienname.isEmpty() || !QFileInfo(QDir(datenpfad).filePath(kopienname)).isFile()) return false;
    const std::optional<hinterlassen::Eintrag> früher = hinterlassen::eintrag(datenpfad, kopienname);
    return !früher || früher->entfernt;
}

// Where no copy holds what the program left (a booking the program itself replaced since, or the user
// changed or deleted in it, is none lost):
// the newer snapshot, where it holds lost bookings that no kept folder holds yet, a damaged one too, for it
// is what the program left where the user went on with a damaged book; what the older one lacks besides,
// the user removed, or it was kept when it was lost.
// Else, where every lost booking lies kept already, the kept folder closest to the file as it was (holding
// most of what the newer snapshot lost, then most of what the file holds still), so that this loss is told
// again, not one told before. Of two alike, the sound one, then the newer.
QString kopieDesVerlusts(const QStringList& kopien, qsizetype snapshots, const std::vector<Stelle>& datei,
                         const Ersetzte& ersetzte, const QList<quint64>& selbstGeändert, bool snapshotFolgte,
                         qint64 hinterlassenBis)
{
    struct Kopie {
        std::unordered_set<quint64> verloren; // its bookings the file lacks
        qsizetype gemeinsam = 0;              // its bookings the file holds
    };
    QList<Kopie> gelesen;
    std::unordered_set<quint64> aufbewahrt;
    for (qsizetype i = 0; i < kopien.size(); ++i) {
        Kopie kopie;
        kopie.verloren =
            verloreneBuchungen(kopien[i], datei, &kopie.gemeinsam, Löschung::giltAlsDa, &ersetzte, hinterlassenBis);
        for (const quint64 satz : selbstGeändert) kopie.verloren.erase(satz);
        if (i >= snapshots) aufbewahrt.insert(kopie.verloren.cbegin(), kopie.verloren.cend());
        gelesen << std::move(kopie);
    }
    // The copy of the greatest figures (`wertung`: a first figure 0 passes it over), of two alike the sound one.
    using Wertung = std::tuple<qsizetype, qsizetype, qsizetype>;
    const auto besteKopie = [&](qsizetype von, qsizetype bis, const auto& wertung) {
        QString beste;
        Wertung höchste{0, 0, 0};
        bool heil = false;
        for (qsizetype i = von; i < bis; ++i) {
            const Wertung w = wertung(gelesen[i]);
            if (std::get<0>(w) == 0 || w < höchste || (w == höchste && heil)) continue;
            const bool kopieIstHeil = kopieHeil(kopien[i]);
            if (w == höchste && !kopieIstHeil) continue;
            beste = kopien[i];
            höchste = w;
            heil = kopieIstHeil;
        }
        return beste;
    };
    qsizetype neuerer = 0;
    while (neuerer + 1 < snapshots && !QFileInfo::exists(kopien[neuerer])) ++neuerer;
    const QString snapshot = besteKopie(neuerer, neuerer + 1, [&](const Kopie& k) {
        const qsizetype nirgends = std::count_if(k.verloren.cbegin(), k.verloren.cend(),
                                                 [&](quint64 satz) { return aufbewahrt.count(satz) == 0; });
        return Wertung{nirgends, 0, 0};
    });
    if (!snapshot.isEmpty()) return snapshot;
    // Where the newer snapshot lost nothing, the file lost only what no copy held: an older loss lying
    // kept is none of this change. Not where the snapshots stayed behind a file seen since (guarded): that
    // file may have held a kept loss's bookings again.
    const std::unordered_set<quint64>& zuletzt = gelesen[neuerer].verloren;
    const bool snapshotDa = snapshotFolgte && QFileInfo::exists(kopien[neuerer]);
    return besteKopie(snapshots, kopien.size(), [&](const Kopie& k) {
        const qsizetype hält = std::count_if(zuletzt.cbegin(), zuletzt.cend(),
                                             [&](quint64 satz) { return k.verloren.count(satz) > 0; });
        if (k.verloren.empty() || (snapshotDa && hält == 0)) return Wertung{0, 0, 0};
        return Wertung{hält + 1, k.gemeinsam + 1, qsizetype(k.verloren.size())};
    });
}

// The records the program wrote that the file lost and no copy holds (but those it replaced itself since):
// lost for good, yet their loss is told.
QList<quint64> ohneKopie(const QString& datenpfad, const QString& name, const hinterlassen::Eintrag& eintrag)
{
    if (eintrag.neuGeschrieben.isEmpty()) return {};
    std::unordered_set<quint64> offen(eintrag.neuGeschrieben.cbegin(), eintrag.neuGeschrieben.cend());
    for (const quint64 k : eintrag.selbstGeändert) offen.erase(k);
    QStringList orte{QDir(datenpfad).filePath(name)};
    orte += kopienpfade(datenpfad, name, eintrag);
    orte += hinterlassen::kopienAußerhalb(datenpfad, name);
    for (const QString& ort : orte) {
        if (offen.empty()) break;
        for (const auto& [inhalt, kennung] : lebendeBuchungen(ort)) offen.erase(kennung);
    }
    return {offen.cbegin(), offen.cend()};
}

// Where no copy holds what this change lost: the kept folder holding most of the whole bookings the file
// lacks, by content, but those the user changed in the program, so that an older loss is named again where
// this change lost something: bookings the program saved (`eigeneVerloren`), or bookings of a kept folder
// the file held as the program left it.
QString aufbewahrtMitFehlendem(const QStringList& kopien, const QString& dateipfad, const hinterlassen::Eintrag& eintrag,
                               bool eigeneVerloren)
{
    const std::unordered_set<quint64> eigene(eintrag.selbstGeändert.cbegin(), eintrag.selbstGeändert.cend());
    QString beste;
    std::size_t meiste = 0;
    for (qsizetype i = snapshotzahl; i < kopien.size(); ++i) {
        OffeneBuchungen offen = lebendeBuchungen(kopien[i]);
        gehalteneStreichen(offen, dateipfad);
        kennungenStreichen(offen, eigene);
        if (offen.empty() || (!eigeneVerloren && !eintrag.gedeckt.contains(hinterlassen::standVon(kopien[i])))) continue;
        if (offen.size() > meiste) {
            beste = kopien[i];
            meiste = offen.size();
        }
    }
    return beste;
}

// An older snapshot copy holding every booking of `kopie` the file lost (`verloren`, by identity), and more
// that lie nowhere else (an earlier loss whose kept folder was removed from outside before it was told):
// that copy is the one to keep. `kopie` itself otherwise.
QString kopieMitMehr(const QString& datenpfad, const QString& name, const QStringList& kopien, const QString& kopie,
                     const std::unordered_set<quint64>& verloren)
{
    for (qsizetype i = 0; i < snapshotzahl; ++i) {
        const QString& ältere = kopien[i];
        if (ältere.isEmpty() || ältere == kopie || !QFileInfo(ältere).isFile()) continue;
        std::unordered_set<quint64> darin;
        for (const auto& [inhalt, kennung] : lebendeBuchungen(ältere)) darin.insert(kennung);
        if (std::all_of(verloren.cbegin(), verloren.cend(), [&](quint64 k) { return darin.count(k) > 0; })
            && nurInDerKopie(datenpfad, name, ältere, kopie) > 0)
            return ältere;
    }
    return kopie;
}

// The copy that holds what the program left, else as kopieDesVerlusts; either only where it holds a
// booking the file no longer holds.
Verlust verlustFinden(const QString& datenpfad, const QString& name, bool auffrischen)
{
    Verlust verlust{hinterlassen::prüfen(datenpfad, name, auffrischen), {}, {}, {}};
    if (verlust.befund.lage != hinterlassen::Lage::fremd) return verlust;
    // After a change judged already, the file as then judged is what the snapshots followed.
    const hinterlassen::Eintrag& eintrag = *verlust.befund.eintrag;
    const hinterlassen::Stand& hinterlassen = eintrag.gesehen ? *eintrag.gesehen : eintrag.hinterlassen;
    verlust.ohneKopie = ohneKopie(datenpfad, name, eintrag);
    // A file left empty, or none, holds no booking to lose: what older copies hold besides, the user's own
    // acts removed (a book deleted and made anew), or an earlier loss kept.
    if (hinterlassen.länge <= 0) return verlust;
    if (umbenennungZurückgenommen(datenpfad, eintrag.kopienname)) return verlust;
    std::vector<Stelle> datei = stellenVon(QDir(datenpfad).filePath(name));
    QStringList kopien = kopienpfade(datenpfad, name, eintrag);
    // A snapshot copy still holding a file the program removed or renamed away under this name is that
    // file's, not this one's; unless the program left the same content in this file since (put back from
    // outside and opened anyway): then the copy holds this file's bookings.
    for (qsizetype i = 0; i < snapshotzahl && !(eintrag.gelöscht.isEmpty() && eintrag.mitgenommen.isEmpty()); ++i) {
        if (!QFileInfo(kopien[i]).isFile()) continue;
        const std::optional<hinterlassen::Stand> notiert = hinterlassen::kopienstand(datenpfad, kopien[i]);
        const hinterlassen::Stand stand = notiert ? *notiert : hinterlassen::standVon(kopien[i]);
        if (stand != hinterlassen && (eintrag.gelöscht.contains(stand) || eintrag.mitgenommen.contains(stand)))
            kopien[i].clear();
    }
    // So is one a book renamed away from this name took along where its content was not noted (its file gone
    // or changed from outside then): where this file, or that book's file and kept folders, hold every booking
    // of it, it is no loss of this file.
    for (qsizetype i = 0; i < snapshotzahl; ++i) {
        const QString andere = dateiDerKopie(datenpfad, kopien[i]);
        if (andere.compare(name, fileNameCase) == 0 || !QFileInfo(kopien[i]).isFile()) continue;
        OffeneBuchungen offen = lebendeBuchungen(kopien[i]);
        gehalteneStreichen(offen, QDir(datenpfad).filePath(name));
        gehalteneStreichen(offen, QDir(datenpfad).filePath(andere));
        for (const AufbewahrtesBuch& buch : aufbewahrteBücher(datenpfad, buchDerBuchungsdatei(andere)))
            gehalteneStreichen(offen, QDir(buch.ordner).filePath(andere));
        if (offen.empty()) kopien[i].clear();
    }
    for (const QString& kopie : kopien) {
        if (QFileInfo(kopie).size() == hinterlassen.länge
            && hinterlassen::standVon(kopie) == hinterlassen) {
            // A copy loaded back, or bookings added from outside, lose nothing. What the user deleted lies
            // deleted in this copy, so a deleted record the file holds in a booking's place is another
            // one, put there from outside.
            const std::unordered_set<quint64> verloren = verloreneBuchungen(kopie, datei, nullptr, Löschung::fehlt);
            if (!verloren.empty()) verlust.kopie = kopieMitMehr(datenpfad, name, kopien, kopie, verloren);
            else verlust.gehalten = hinterlassen;
            return verlust;
        }
    }
    // Nor at a place the file as the program left it did not reach: gone, and judged, before.
    const qint64 hinterlassenBis = hinterlassen.länge / Buchungssatz::länge;
    // A copy's booking at a place the program wrote a booking of the file into since the snapshots followed
    // was gone, and judged, before that write (snapshots held back for a damage told already): no loss now.
    // So where that booking lies there again after the user changed or deleted it (an older file put back).
    if (!eintrag.neuGeschrieben.isEmpty()) {
        std::unordered_set<quint64> eigene(eintrag.neuGeschrieben.cbegin(), eintrag.neuGeschrieben.cend());
        for (Stelle& stelle : datei) stelle.späterGeschrieben = !stelle.gelöscht && eigene.count(stelle.kennung) > 0;
        for (const quint64 satz : eintrag.selbstGeändert) eigene.erase(satz);
        // So at a place the file no longer reaches that the program replaced or deleted a record in since,
        // where the file still holds every booking it wrote: what lay there as it left it was its own.
        for (const Stelle& stelle : datei)
            if (!stelle.gelöscht) eigene.erase(stelle.kennung);
        for (const auto& [nummer, vorher] : eintrag.ersetzt)
            if (eigene.empty() && nummer > qint64(datei.size()) && nummer <= hinterlassenBis) {
                datei.resize(size_t(nummer));
                datei[size_t(nummer - 1)].späterGeschrieben = true;
            }
    }
    verlust.kopie = kopieDesVerlusts(kopien, snapshotzahl, datei, eintrag.ersetzt, eintrag.selbstGeändert,
                                     !eintrag.gesehen, hinterlassenBis);
    // Before a kept folder is named: the automatic backup, where it alone holds lost bookings (saved into a
    // file the snapshots did not follow).
    if (!kopien.mid(0, snapshotzahl).contains(verlust.kopie))
        for (const QString& sicherung : hinterlassen::kopienAußerhalb(datenpfad, name))
            if (nurInDerKopie(datenpfad, name, sicherung, {}) > 0) {
                verlust.kopie = sicherung;
                return verlust;
            }
    if (verlust.kopie.isEmpty())
        verlust.kopie =
            aufbewahrtMitFehlendem(kopien, QDir(datenpfad).filePath(name), eintrag, !verlust.ohneKopie.isEmpty());
    return verlust;
}

} // namespace

Verlustgrund grundDesVerlusts(const QString& pfad, const QString& kopie)
{
    if (!QFileInfo(pfad).isFile()) return Verlustgrund::entfernt;
    try {
        if (buchungsdateiPrüfen(pfad).beschädigt()) return Verlustgrund::schadhaft;
    } catch (const Laufzeitfehler&) {
        return Verlustgrund::entfernt;
    }
    return buchungenZählen(pfad) < buchungenZählen(kopie) ? Verlustgrund::weniger : Verlustgrund::anders;
}

Verlustbefund verlustSichern(const QString& datenpfad, const QString& name, const QDateTime& zeit, bool auffrischen)
{
    const Verlust verlust = verlustFinden(datenpfad, name, auffrischen);
    Verlustbefund ergebnis{verlust.befund.lage, {}, true};
    if (verlust.befund.lage != hinterlassen::Lage::fremd) return ergebnis;
    try {
        if (!verlust.kopie.isEmpty()) {
            const Verlustgrund grund = grundDesVerlusts(QDir(datenpfad).filePath(name), verlust.kopie);
            ergebnis.ordner =
                buchAufbewahren(datenpfad, QFileInfo(verlust.kopie).absolutePath(), name, grund, zeit,
                                QFileInfo(verlust.kopie).fileName());
            if (grund == Verlustgrund::schadhaft) merken(datenpfad, name);
        }
        if (!verlust.ohneKopie.isEmpty()) hinterlassen::ohneKopieVerloren(datenpfad, name, verlust.ohneKopie);
        hinterlassen::gesehen(datenpfad, name, verlust.befund.jetzt);
        // Its copies may go unread: the file holds what they hold.
        if (verlust.gehalten) hinterlassen::gedecktMerken(datenpfad, name, *verlust.gehalten);
    } catch (const Laufzeitfehler&) {
        ergebnis.gesichert = false;
        return ergebnis;
    }
    ergebnis.lage = hinterlassen::Lage::schonGesehen;
    return ergebnis;
}

VerloreneKopie verloreneKopie(const QString& datenpfad, const QString& name)
{
    const Verlust verlust = verlustFinden(datenpfad, name, true);
    return {verlust.kopie, verlust.befund.lage};
}

namespace {

// gehalteneStreichen reading on to the file's end, so that what the file holds is known from the same read;
// nothing where it was not read whole.
std::optional<hinterlassen::Stand> gehalteneStreichenGanz(OffeneBuchungen& offen, const QString& pfad)
{
    const QFileInfo info(pfad);
    QFile datei(pfad);
    if (!info.isFile() || info.isSymLink() || !datei.open(QIODevice::ReadOnly)) {
        gehalteneStreichen(offen, pfad);
        return std::nullopt;
    }
    constexpr qint64 satz = Buchungssatz::länge;
    std::vector<char> puffer(6000 * satz);
    hinterlassen::Standrechnung rechnung;
    for (;;) {
        const qint64 gelesen = datei.read(puffer.data(), qint64(puffer.size()));
        if (gelesen < 0) {
            gehalteneStreichen(offen, pfad);
            return std::nullopt;
        }
        if (gelesen == 0) break;
        // Blocks of whole records; only the file's end leaves a torn tail.
        rechnung.weiter(puffer.data(), gelesen);
        for (qint64 i = 0; i + satz <= gelesen; i += satz)
            if (Satzansicht(puffer.data() + i).art() != Gelöscht) offen.erase(satzinhalt(puffer.data() + i));
    }
    return rechnung.stand();
}

// The newer snapshot copy lying there, a damaged one too, or "".
QString neuereSchnappschusskopie(const QStringList& kopien)
{
    for (qsizetype i = 0; i < snapshotzahl; ++i)
        if (QFileInfo(kopien[i]).isFile()) return kopien[i];
    return {};
}

// Judges the file nothing is known of (unbekannteDateiÜbernehmen). Returns the kept folder, or ""; `gelesen` gets
// what the file holds where it was read whole.
QString unbekannteDateiSichern(const QString& datenpfad, const QString& name, const QDateTime& zeit,
                               std::optional<hinterlassen::Stand>& gelesen)
{
    const QString datei = QDir(datenpfad).filePath(name);
    const QStringList kopien = kopienpfade(datenpfad, name);
    const QString neuere = neuereSchnappschusskopie(kopien);
    if (neuere.isEmpty()) return {};
    OffeneBuchungen offen = lebendeBuchungen(neuere);
    if (!offen.empty()) gelesen = gehalteneStreichenGanz(offen, datei);
    if (offen.empty()) return {};
    // Where every lost booking lies kept already, the book's kept folder holding most of them is named again;
    // bookings kept under another name (a book renamed, or deleted and made anew) are no loss of this one.
    QString kopie = neuere;
    std::size_t meiste = 0;
    OffeneBuchungen rest = offen;
    for (qsizetype i = snapshotzahl; i < kopien.size(); ++i) {
        OffeneBuchungen ohne = offen;
        gehalteneStreichen(ohne, kopien[i]);
        gehalteneStreichen(rest, kopien[i]);
        if (offen.size() - ohne.size() > meiste) {
            kopie = kopien[i];
            meiste = offen.size() - ohne.size();
        }
    }
    aufbewahrteStreichen(rest, datenpfad);
    if (rest.empty() && meiste == 0) return {};
    if (!rest.empty()) kopie = neuere;
    return buchAufbewahren(datenpfad, QFileInfo(kopie).absolutePath(), name, grundDesVerlusts(datei, kopie), zeit);
}

} // namespace

hinterlassen::Lage unbekannteDateiÜbernehmen(const QString& datenpfad, const QString& name, const QDateTime& zeit,
                                             bool vorEinemSchreiben)
{
    const QString pfad = QDir(datenpfad).filePath(name);
    if (!vorEinemSchreiben && (!QFileInfo(pfad).isFile() || buchungsdateiPrüfen(pfad).beschädigt()))
        return hinterlassen::Lage::unbekannt;
    // Copies of a file the program removed hold what the user deleted with it.
    const bool entfernt = hinterlassen::eintrag(datenpfad, name).has_value();
    const std::optional<Dateikennung> vorher = dateikennung(pfad);
    std::optional<hinterlassen::Stand> gelesen;
    if (!entfernt) {
        try {
            unbekannteDateiSichern(datenpfad, name, zeit, gelesen);
        } catch (const Laufzeitfehler&) {
            // Just before a write the copies are judged by what they hold before they follow.
            if (!vorEinemSchreiben) throw;
        }
    }
    if (!QFileInfo(pfad).isFile()) return hinterlassen::Lage::unbekannt;
    // Read once: the judgement's read serves where the file kept its identity since.
    if (gelesen && vorher && dateikennung(pfad) == vorher) hinterlassen::geschrieben(pfad, *gelesen);
    else hinterlassen::geschrieben(pfad);
    return entfernt ? hinterlassen::Lage::wieHinterlassen : hinterlassen::Lage::unbekannt;
}

QString unbekannteDateiVerlustkopie(const QString& datenpfad, const QString& name)
{
    const QString neuere = neuereSchnappschusskopie(kopienpfade(datenpfad, name));
    if (neuere.isEmpty()) return {};
    return nirgendsSonst(neuere, {QDir(datenpfad).filePath(name)}, datenpfad).empty() ? QString() : neuere;
}

qint64 ohneKopieZuMelden(const QString& datenpfad, const QString& name)
{
    const hinterlassen::Befund befund = hinterlassen::prüfen(datenpfad, name, false);
    if (!befund.eintrag) return 0;
    qint64 zahl = befund.eintrag->ohneKopieVerloren;
    if (befund.lage == hinterlassen::Lage::fremd) zahl += ohneKopie(datenpfad, name, *befund.eintrag).size();
    return zahl;
}

bool zurückholenVerliertNichts(const QString& datenpfad, const QString& name, const QString& kopie,
                               const QDateTime& zeit)
{
    if (!verlustSichern(datenpfad, name, zeit).gesichert) return false;
    const std::optional<hinterlassen::Eintrag> eintrag = hinterlassen::eintrag(datenpfad, name);
    if (!eintrag || eintrag->entfernt) return false;
    OffeneBuchungen offen = lebendeBuchungen(QDir(datenpfad).filePath(name));
    gehalteneStreichen(offen, kopie);
    return offen.empty();
}

QMap<QString, Verlustbefund> verlusteSichern(const QString& datenpfad, const QDateTime& zeit)
{
    QStringList namen = hinterlassen::bekannte(datenpfad);
    for (const QString& name : datFileNames(datenpfad))
        if (name.endsWith(buchungsendung, Qt::CaseInsensitive) && !namen.contains(name, fileNameCase)) namen << name;
    QMap<QString, Verlustbefund> befunde;
    for (const QString& name : namen) befunde.insert(name, verlustSichern(datenpfad, name, zeit));
    return befunde;
}

} // namespace kopienschutz
