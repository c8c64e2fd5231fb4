#include "common/left_behind.h"

#include "common/book_file_owner.h"
#include "common/booking_record.h"
#include "common/bookkeeping_file.h"
#include "common/folder_copy.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hinterlassen {

namespace {

QString listenpfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("hinterlassen.txt")); }

constexpr quint64 faktor = 0x9E3779B97F4A7C15ull;

quint64 mischen(quint64 h, quint64 wort)
{
    h ^= wort * 0xC2B2AE3D27D4EB4Full;
    h = (h << 31) | (h >> 33);
    return h * faktor;
}

// One record's part of the checksum: its bytes and its place. The checksum is the sum of the parts
// (with a torn tail as one more), so a write of one record changes it without reading the rest.
quint64 satzteil(qint64 nummer, const char* daten, qint64 länge)
{
    quint64 h = mischen(quint64(nummer), quint64(länge));
    qint64 i = 0;
    for (; i + 8 <= länge; i += 8) {
        quint64 wort;
        std::memcpy(&wort, daten + i, 8);
        h = mischen(h, wort);
    }
    for (; i < länge; ++i) h = mischen(h, quint8(daten[i]) | 0x100ull);
    return h;
}

QString stand(const Stand& s) { return QString::number(s.länge) + QLatin1Char(' ') + QString::number(s.prüfsumme, 16); }

std::optional<Stand> standAus(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(' '));
    if (teile.size() != 2) return std::nullopt;
    bool gut[2] = {};
    Stand s{teile[0].toLongLong(&gut[0]), teile[1].toULongLong(&gut[1], 16)};
    if (!gut[0] || !gut[1] || s.länge < -1) return std::nullopt;
    return s;
}

QString kennungText(const Eintrag& e)
{
    if (!e.kennung) return QStringLiteral("-");
    const Dateikennung& k = *e.kennung;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(k.gerät)
        .arg(k.knoten)
        .arg(k.größe)
        .arg(k.geschriebenNs)
        .arg(k.geändertNs)
        .arg(e.kennungSicher ? 1 : 0);
}

void kennungAus(const QString& text, Eintrag& e)
{
    const QStringList teile = text.split(QLatin1Char(' '));
    if (teile.size() != 6) return;
    qint64 zahlen[6];
    for (int i = 0; i < 6; ++i) {
        bool gut = false;
        zahlen[i] = teile[i].toLongLong(&gut);
        if (!gut) return;
    }
    e.kennung = Dateikennung{zahlen[0], zahlen[1], zahlen[2], zahlen[3], zahlen[4]};
    e.kennungSicher = zahlen[5] == 1;
}

// "place:identity" in hex, separated by commas.
QString ersetztText(const kopienschutz::Ersetzte& ersetzt)
{
    QStringList teile;
    for (const auto& [nummer, kennung] : ersetzt)
        teile << QString::number(nummer) + QLatin1Char(':') + QString::number(kennung, 16);
    return teile.join(QLatin1Char(','));
}

kopienschutz::Ersetzte ersetztAus(const QString& text)
{
    kopienschutz::Ersetzte ersetzt;
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList paar = teil.split(QLatin1Char(':'));
        bool gut[2] = {};
        const qint64 nummer = paar.value(0).toLongLong(&gut[0]);
        const quint64 kennung = paar.value(1).toULongLong(&gut[1], 16);
        if (paar.size() == 2 && gut[0] && gut[1] && nummer > 0) ersetzt.insert({nummer, kennung});
    }
    return ersetzt;
}

// Name → entry. A line is: name, what was left, what was seen ("-": nothing), the identity, "entfernt",
// "geloescht" (removed with its book), "gebucht" or "",
// and where needed the name its snapshot copies lie under and what a write under way leaves.
QMap<QString, Eintrag> lesen(const QString& datenpfad)
{
    QMap<QString, Eintrag> einträge;
    const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(listenpfad(datenpfad), 16 * 1024 * 1024);
    if (!inhalt) return einträge;
    for (const QByteArray& zeile : inhalt->split('\n')) {
        const QStringList teile = QString::fromUtf8(zeile).remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
        if (teile.size() < 5 || teile.size() > 8 || teile[0].isEmpty()) continue;
        const std::optional<Stand> links = standAus(teile[1]);
        if (!links) continue;
        Eintrag e;
        e.hinterlassen = *links;
        e.gesehen = standAus(teile[2]);
        kennungAus(teile[3], e);
        e.mitDemBuch = teile[4] == QLatin1String("geloescht");
        e.entfernt = e.mitDemBuch || teile[4] == QLatin1String("entfernt");
        e.gebucht = teile[4] == QLatin1String("gebucht") || (!e.entfernt && e.hinterlassen.länge > 0);
        e.kopienname = teile.value(5);
        e.unterwegs = standAus(teile.value(6));
        e.ersetzt = ersetztAus(teile.value(7));
        einträge.insert(teile[0], e);
    }
    return einträge;
}

void schreiben(const QString& datenpfad, const QMap<QString, Eintrag>& einträge)
{
    QByteArray inhalt;
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it) {
        const Eintrag& e = *it;
        const bool gebucht = e.gebucht || e.hinterlassen.länge > 0;
        QStringList teile{it.key(), stand(e.hinterlassen), e.gesehen ? stand(*e.gesehen) : QStringLiteral("-"),
                          kennungText(e),
                          e.mitDemBuch ? QStringLiteral("geloescht")
                          : e.entfernt ? QStringLiteral("entfernt")
                          : gebucht    ? QStringLiteral("gebucht")
                                       : QString()};
        if (!e.kopienname.isEmpty() || e.unterwegs || !e.ersetzt.empty()) teile << e.kopienname;
        if (e.unterwegs || !e.ersetzt.empty()) teile << (e.unterwegs ? stand(*e.unterwegs) : QStringLiteral("-"));
        if (!e.ersetzt.empty()) teile << ersetztText(e.ersetzt);
        inhalt += teile.join(QLatin1Char('\t')).toUtf8() + "\r\n";
    }
    verwaltungsdateiSchreiben(listenpfad(datenpfad), inhalt);
}

bool schreibbarerName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('/'));
}

// The entry of `name` under the spelling it is kept in.
QMap<QString, Eintrag>::iterator finden(QMap<QString, Eintrag>& einträge, const QString& name)
{
    for (auto it = einträge.begin(); it != einträge.end(); ++it)
        if (it.key().compare(name, fileNameCase) == 0) return it;
    return einträge.end();
}

// Notes the file's identity now, as found to hold `stand`.
void kennungMerken(Eintrag& e, const QString& pfad)
{
    e.kennung = dateikennung(pfad);
    e.kennungSicher = e.kennung && unverwechselbar(*e.kennung);
}

} // namespace

Stand standVon(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.isFile() || info.isSymLink()) return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    constexpr qint64 satz = Buchungssatz::länge;
    std::vector<char> puffer(6000 * satz);
    Stand stand{0, 0};
    qint64 nummer = 0;
    for (;;) {
        const qint64 gelesen = datei.read(puffer.data(), qint64(puffer.size()));
        if (gelesen < 0) return {};
        if (gelesen == 0) break;
        // Blocks of whole records; only the file's end leaves a torn tail.
        for (qint64 anfang = 0; anfang < gelesen; anfang += satz)
            stand.prüfsumme += satzteil(++nummer, puffer.data() + anfang, std::min(satz, gelesen - anfang));
        stand.länge += gelesen;
    }
    return stand;
}

std::optional<Eintrag> eintrag(const QString& datenpfad, const QString& name)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return std::nullopt;
    return *it;
}

QStringList bekannte(const QString& datenpfad)
{
    QStringList namen;
    const QMap<QString, Eintrag> einträge = lesen(datenpfad);
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it)
        if (!it->entfernt) namen << it.key();
    return namen;
}

Befund prüfen(const QString& datenpfad, const QString& name, bool auffrischen)
{
    Befund befund;
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end() || it->entfernt) return befund;
    befund.eintrag = *it;
    const QString pfad = QDir(datenpfad).filePath(name);
    const std::optional<Dateikennung> kennung = dateikennung(pfad);
    const bool fehlt = !kennung && !QFileInfo(pfad).isFile();
    Eintrag& e = *it;
    const Stand* bekannt = e.gesehen ? &*e.gesehen : &e.hinterlassen;
    // The identity tells only where it was noted so that a later write must change it. Just before a
    // write, the identity the program's own last write left serves: only a write in the same step of
    // the clock could hide behind it, and the next start, opening and exit read the file.
    if (kennung && e.kennung && (e.kennungSicher || !auffrischen) && *kennung == *e.kennung) {
        befund.jetzt = *bekannt;
    } else if (fehlt) {
        befund.jetzt = Stand{};
    } else {
        befund.jetzt = standVon(pfad);
    }
    bool ändern = e.unterwegs.has_value();
    if (e.unterwegs && befund.jetzt == *e.unterwegs) e.hinterlassen = *e.unterwegs; // written, not noted
    e.unterwegs.reset();
    if (befund.jetzt == e.hinterlassen && e.gesehen && *e.gesehen != e.hinterlassen) {
        // Back at what the program wrote after a change judged since, which the snapshots followed: a copy
        // loaded back, judged against the file as then judged (it loses nothing, and is as left after),
        // or an older file that drops what was seen since.
        befund.lage = Lage::fremd;
    } else if (befund.jetzt == e.hinterlassen) {
        befund.lage = Lage::wieHinterlassen;
        // A copy loaded back: a later loss of the same bookings is a loss again.
        ändern = ändern || e.gesehen.has_value();
        e.gesehen.reset();
    } else if (e.gesehen && befund.jetzt == *e.gesehen) {
        befund.lage = Lage::schonGesehen;
    } else {
        befund.lage = Lage::fremd;
    }
    if (auffrischen && befund.lage != Lage::fremd
        && (!e.kennung || !kennung || *e.kennung != *kennung || !e.kennungSicher)) {
        kennungMerken(e, pfad);
        ändern = true;
    }
    if (ändern) {
        befund.eintrag = e;
        try {
            schreiben(datenpfad, einträge);
        } catch (const Laufzeitfehler&) {
            // Judged again next time.
        }
    }
    return befund;
}

void geschrieben(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    if (!schreibbarerName(name)) return;
    const QString datenpfad = info.absolutePath();
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    auto it = finden(einträge, name);
    if (it == einträge.end()) it = einträge.insert(name, Eintrag{});
    Eintrag& e = *it;
    const QString kopienname = e.entfernt ? QString() : e.kopienname;
    const bool gebucht = !e.entfernt && (e.gebucht || e.hinterlassen.länge > 0);
    e = Eintrag{};
    e.kopienname = kopienname;
    e.gebucht = gebucht;
    e.hinterlassen = standVon(pfad);
    kennungMerken(e, pfad);
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
        // The next look reads the file; a change it finds then is judged against the copies.
    }
}

namespace {

// At most this many replaced records are remembered; a run that replaces more keeps their older copies
// aside should a change from outside follow.
constexpr std::size_t höchstensErsetzt = 500;

// A booking the user deleted counts as replaced: a copy made before holds it undeleted.
void ersetztMerken(kopienschutz::Ersetzte& ersetzt, qint64 nummer, const char* alt, const char* neu)
{
    const quint64 vorher = kopienschutz::satzkennung(alt), nachher = kopienschutz::satzkennung(neu);
    const bool gelöscht = Satzansicht(neu).art() == Gelöscht;
    if (vorher == nachher && !gelöscht) return;
    if (!gelöscht) ersetzt.erase({nummer, nachher}); // that record lies there again
    if (ersetzt.size() < höchstensErsetzt) ersetzt.insert({nummer, vorher});
}

// Notes the write of the one record `nummer` into a file known to hold what the program left, as `vorher`
// says: before it (`geschrieben` false) what it will leave, after it what it left. False where that is
// not known without reading the file.
bool satzNotieren(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                  const char* neu, bool geschrieben)
{
    const QFileInfo info(pfad);
    const QString datenpfad = info.absolutePath();
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, info.fileName());
    constexpr qint64 satz = Buchungssatz::länge;
    const bool bekannt = it != einträge.end() && !it->entfernt && !it->gesehen && it->kennung && vorher
        && *it->kennung == *vorher && it->hinterlassen.länge >= 0 && it->hinterlassen.länge % satz == 0
        && (alt ? nummer * satz <= it->hinterlassen.länge : (nummer - 1) * satz == it->hinterlassen.länge);
    if (!bekannt) return false;
    Stand stand = it->hinterlassen;
    if (alt) stand.prüfsumme -= satzteil(nummer, alt, satz);
    else stand.länge += satz;
    stand.prüfsumme += satzteil(nummer, neu, satz);
    if (geschrieben) {
        // Only once written: a record noted as replaced that still lay there would hide its loss.
        if (alt) ersetztMerken(it->ersetzt, nummer, alt, neu);
        it->hinterlassen = stand;
        it->unterwegs.reset();
        kennungMerken(*it, pfad);
    } else {
        it->unterwegs = stand;
    }
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
        // Before the write: a kill in it then leaves it judged as a change from outside, its copy kept.
    }
    return true;
}

} // namespace

void satzGeschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                     const char* neu)
{
    if (!satzNotieren(pfad, vorher, nummer, alt, neu, true)) geschrieben(pfad);
}

void satzVorgemerkt(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                    const char* neu)
{
    satzNotieren(pfad, vorher, nummer, alt, neu, false);
}

void gesehen(const QString& datenpfad, const QString& name, const Stand& jetzt)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return;
    it->gesehen = jetzt;
    it->ersetzt.clear(); // the file is no longer the program's alone
    kennungMerken(*it, QDir(datenpfad).filePath(name));
    schreiben(datenpfad, einträge);
}

void entfernt(const QString& datenpfad, const QString& name, bool mitDemBuch)
{
    if (!schreibbarerName(name)) return;
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    auto it = finden(einträge, name);
    if (it == einträge.end()) it = einträge.insert(name, Eintrag{});
    *it = Eintrag{};
    it->entfernt = true;
    it->mitDemBuch = mitDemBuch;
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
    }
}

void umbenannt(const QString& datenpfad, const QString& von, const QString& nach)
{
    if (!schreibbarerName(nach)) return;
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto alt = finden(einträge, von);
    if (alt == einträge.end() || alt->entfernt) return;
    Eintrag e = *alt;
    // The snapshots hold its copies under the name they were made under, until they follow it.
    if (e.kopienname.isEmpty()) e.kopienname = alt.key();
    *alt = Eintrag{};
    alt->entfernt = true;
    auto neu = finden(einträge, nach);
    if (neu == einträge.end()) neu = einträge.insert(nach, Eintrag{});
    *neu = e;
    neu->kennung.reset(); // the next look reads the file under its new name
    if (neu->kopienname.compare(nach, fileNameCase) == 0) neu->kopienname.clear();
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
    }
}

void kopienGefolgt(const QString& datenpfad, const QStringList& namen)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    bool ändern = false;
    for (const QString& name : namen) {
        const auto it = finden(einträge, name);
        if (it == einträge.end() || (it->kopienname.isEmpty() && it->ersetzt.empty())) continue;
        it->kopienname.clear();
        it->ersetzt.clear();
        ändern = true;
    }
    if (!ändern) return;
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
        // The copies under the former name stay candidates until the next snapshot.
    }
}

QStringList vomProgrammEntfernt(const QString& datenpfad)
{
    QStringList namen;
    const QMap<QString, Eintrag> einträge = lesen(datenpfad);
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it)
        if (it->entfernt) namen << it.key();
    return namen;
}

void entfernungenAbgeschlossen(const QString& datenpfad, const QStringList& dateien, const QStringList& kopien)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto liegt = [&](const QString& name) { return dateien.contains(name, fileNameCase); };
    const auto buchungsdatei = [](const QString& name) {
        return name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive);
    };
    // A booking file deleted with its book stays noted while files of that book lie there: a delete cut
    // short, whose book "Neues Haushaltsbuch" takes back with a booking file made anew, not one gone from
    // outside.
    const auto buchLiegtNoch = [&](const QString& name, const Eintrag& e) {
        if (!e.mitDemBuch || !buchungsdatei(name)) return false;
        const QStringList dateienDesBuchs = Buchdateien(name.chopped(7));
        return std::any_of(dateienDesBuchs.cbegin(), dateienDesBuchs.cend(), liegt);
    };
    // A booking file lying there again is judged by the next look, which notes it anew.
    const auto erledigt = [&](const QString& name, const Eintrag& e) {
        return (liegt(name) && !buchungsdatei(name)) || (!kopien.contains(name, fileNameCase) && !buchLiegtNoch(name, e));
    };
    bool ändern = false;
    for (auto it = einträge.begin(); it != einträge.end();) {
        if (it->entfernt && erledigt(it.key(), *it)) {
            it = einträge.erase(it);
            ändern = true;
        } else {
            ++it;
        }
    }
    if (!ändern) return;
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
        // The marks end at the next exit.
    }
}

} // namespace hinterlassen
