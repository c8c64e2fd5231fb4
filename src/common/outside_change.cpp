#include "common/outside_change.h"

#include "common/book_file_content.h"
#include "common/booking_file.h"
#include "common/booking_file_check.h"
#include "common/copy_rule.h"
#include "common/folder_copy.h"
#include "common/kept_books.h"
#include "common/runtime_error.h"
#include "common/snapshot_guard.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <unordered_set>

namespace kopienschutz {

namespace {

const QString buchungsendung = QStringLiteral("_db.dat");

quint64 satzkennung(const char* satz) { return qHashBits(satz, Buchungssatz::länge, 0x5A17); }

// The bookings of a file, each by its bytes: sound records that are no deleted bookings.
std::unordered_set<quint64> buchungenVon(const QString& pfad)
{
    std::unordered_set<quint64> sätze;
    if (!QFileInfo(pfad).isFile()) return sätze;
    try {
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht && buchungssatzSicher(satz.daten())) sätze.insert(satzkennung(satz.daten()));
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    return sätze;
}

// The bookings of the copy `kopie` that the file no longer holds.
qint64 fehlendeBuchungen(const QString& kopie, const std::unordered_set<quint64>& datei)
{
    qint64 fehlend = 0;
    try {
        buchungsdatei::durchlaufenSchnell(kopie, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht && buchungssatzSicher(satz.daten()) && !datei.count(satzkennung(satz.daten())))
                ++fehlend;
            return true;
        });
    } catch (const Laufzeitfehler&) {
        return 0;
    }
    return fehlend;
}

// Where a copy of the booking file `name` may lie: the snapshots, the exit's first, then the folders kept
// for its book, the newest first.
QStringList kopienordner(const QString& datenpfad, const QString& buchname)
{
    QStringList ordner{QDir(datenpfad).filePath(QStringLiteral("ende")), QDir(datenpfad).filePath(QStringLiteral("start"))};
    const QList<AufbewahrtesBuch> bücher = aufbewahrteBücher(datenpfad, buchname);
    for (auto it = bücher.crbegin(); it != bücher.crend(); ++it) ordner << it->ordner;
    return ordner;
}

// A change from outside judged: the file as it is now, and the copy holding bookings it lost ("" for none).
struct Verlust {
    hinterlassen::Befund befund;
    QString kopie;
};

// The copy that holds what the program left, else the sound copy holding most of what the file lost; either
// only where it holds a booking the file no longer holds. Each copy is read once.
Verlust verlustFinden(const QString& datenpfad, const QString& name, bool auffrischen)
{
    Verlust verlust{hinterlassen::prüfen(datenpfad, name, auffrischen), {}};
    if (verlust.befund.lage != hinterlassen::Lage::fremd) return verlust;
    const hinterlassen::Stand& hinterlassen = verlust.befund.eintrag->hinterlassen;
    const std::unordered_set<quint64> datei = buchungenVon(QDir(datenpfad).filePath(name));
    const QStringList ordner = kopienordner(datenpfad, buchDerBuchungsdatei(name));
    for (const QString& o : ordner) {
        const QString kopie = QDir(o).filePath(name);
        if (hinterlassen.länge > 0 && QFileInfo(kopie).size() == hinterlassen.länge
            && hinterlassen::standVon(kopie) == hinterlassen) {
            // A copy loaded back, or bookings added from outside, lose nothing.
            if (fehlendeBuchungen(kopie, datei) > 0) verlust.kopie = kopie;
            return verlust;
        }
    }
    qint64 meiste = 0;
    for (const QString& o : ordner) {
        const QString kopie = QDir(o).filePath(name);
        if (!kopieHeil(kopie)) continue;
        if (const qint64 fehlend = fehlendeBuchungen(kopie, datei); fehlend > meiste) {
            meiste = fehlend;
            verlust.kopie = kopie;
        }
    }
    return verlust;
}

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

} // namespace

Verlustbefund verlustSichern(const QString& datenpfad, const QString& name, const QDateTime& zeit, bool auffrischen)
{
    const Verlust verlust = verlustFinden(datenpfad, name, auffrischen);
    Verlustbefund ergebnis{verlust.befund.lage, {}, true};
    if (verlust.befund.lage != hinterlassen::Lage::fremd) return ergebnis;
    try {
        if (!verlust.kopie.isEmpty()) {
            const Verlustgrund grund = grundDesVerlusts(QDir(datenpfad).filePath(name), verlust.kopie);
            ergebnis.ordner =
                buchAufbewahren(datenpfad, QFileInfo(verlust.kopie).absolutePath(), name, grund, zeit);
            if (grund == Verlustgrund::schadhaft) merken(datenpfad, name);
        }
        hinterlassen::gesehen(datenpfad, name, verlust.befund.jetzt);
    } catch (const Laufzeitfehler&) {
        ergebnis.gesichert = false;
        return ergebnis;
    }
    ergebnis.lage = hinterlassen::Lage::schonGesehen;
    return ergebnis;
}

QString verloreneKopie(const QString& datenpfad, const QString& name)
{
    return verlustFinden(datenpfad, name, true).kopie;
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
