/*
 * Keeps, across one walk, the bytes each booking was saved with, and reads booking files as
 * fixed-size records of Buchungssatz::länge to tell which walk bookings they hold. A process-wide
 * table maps a bare key to its versions in learning order. satzLernen, fassungLernen and
 * vorkommenLernen fill it, while satzBytes and buchungenInBytes read it, falling back to satzFür's
 * bytes for bare keys not learnt. gelernteSätzeVergessen empties it between walks. Keys come from
 * grundschlüssel, with an occurrence's day after '@' and a version number after '/'. The remaining
 * functions count or check records, skipping deleted and unsound ones, and Walkordner maps a
 * walk's root to its folders.
 */
#include "support/walk_model.h"

#include "common/book_file_content.h"
#include "common/ole_date.h"
#include "support/bookings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

// The cents are 100 plus the number after the first character: "W12" gives 112, and a note with no
// digits there gives 100.
Buchungssatz satzFür(const QString& notiz)
{
    // The amount tells bookings apart in the overview as well.
    return buchung(Ausgabe, QDate(2026, 5, 1))
        .kategorie(QStringLiteral("Lebensmittel"))
        .konto1(QStringLiteral("Girokonto"))
        .cent(100 + notiz.mid(1).toInt())
        .zusatzfeld1(notiz);
}

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Each key's versions, the first one learnt first.
QHash<QString, QList<QByteArray>>& gelernteSätze()
{
    // A function-local static: one table for the whole process, kept until gelernteSätzeVergessen.
    static QHash<QString, QList<QByteArray>> sätze;
    return sätze;
}

// A key's bare key and the index of its version.
std::pair<QString, int> zerlegt(const QString& schlüssel)
{
    // Versions count from 1 in the key and from 0 in the table: "W12/2" gives ("W12", 1), and
    // "W12" gives ("W12", 0).
    const qsizetype strich = schlüssel.indexOf(QLatin1Char('/'));
    if (strich < 0) return {schlüssel, 0};
    return {schlüssel.left(strich), schlüssel.mid(strich + 1).toInt() - 1};
}

QString mitFassung(const QString& grund, int fassung)
{
    // Index 0 keeps the bare key and index 1 becomes "/2", mirroring zerlegt.
    return fassung == 0 ? grund : grund + QLatin1Char('/') + QString::number(fassung + 1);
}

QByteArray bytesVon(const Buchungssatz& satz)
{
    // The buffer is sized to one record and filled in place by inBytes.
    QByteArray bytes(Buchungssatz::länge, '\0');
    satz.inBytes(bytes.data());
    return bytes;
}

// wiederkehr above 12 or below 0 marks an occurrence; vorkommenLernen takes only values 1 to 12 as
// an origin.
bool vorkommen(const Buchungssatz& satz) { return satz.wiederkehr > 12 || satz.wiederkehr < 0; }

} // namespace

QString grundschlüssel(const Buchungssatz& satz)
{
    const QString notiz = satz.zusatzfeld1.text();
    if (notiz.startsWith(QLatin1Char('W')))
        return vorkommen(satz) ? notiz + QLatin1Char('@') + oledate::toQDate(satz.datum).toString(QStringLiteral("dd.MM.yy"))
                               : notiz;
    // An opening balance is known by its account's name, provided that name starts with W.
    if (satz.kategorie.text() == QLatin1String("Anfangsbestand") && satz.konto1.text().startsWith(QLatin1Char('W')))
        return satz.konto1.text();
    return {};
}

QByteArray satzBytes(const QString& schlüssel)
{
    const auto [grund, fassung] = zerlegt(schlüssel);
    // A learnt version is returned by its index. Otherwise only a bare key without a day gets
    // satzFür's bytes; an unlearnt occurrence or later version gives empty bytes, which match
    // nothing.
    if (const auto it = gelernteSätze().constFind(grund); it != gelernteSätze().cend() && fassung < it->size())
        return it->at(fassung);
    return fassung == 0 && !grund.contains(QLatin1Char('@')) ? bytesVon(satzFür(grund)) : QByteArray();
}

void satzLernen(const QString& pfad, const QString& schlüssel)
{
    const QString grund = zerlegt(schlüssel).first;
    // The first bytes learnt for a key stay; a later save of the same note does not replace them.
    if (gelernteSätze().contains(grund)) return;
    const QByteArray bytes = lesen(pfad);
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge) {
        const char* satz = bytes.constData() + anfang;
        Buchungssatz gelesen;
        gelesen.ausBytes(satz);
        // The first sound, non-deleted record with that key is taken; if none is found, nothing is
        // learnt and satzBytes keeps falling back to satzFür.
        if (gelesen.art != Gelöscht && grundschlüssel(gelesen) == grund && buchungssatzSicher(satz)) {
            gelernteSätze()[grund] << QByteArray(satz, Buchungssatz::länge);
            return;
        }
    }
}

QString fassungLernen(const QString& schlüssel, const QByteArray& bytes)
{
    const QString grund = zerlegt(schlüssel).first;
    QList<QByteArray>& fassungen = gelernteSätze()[grund];
    // operator[] has just created an empty entry, so satzBytes finds no version and returns
    // satzFür's bytes; index 0 thus stays the original even when it was never read from a file.
    if (fassungen.isEmpty()) fassungen << satzBytes(grund);
    // Known bytes reuse their index: bytes equal to the original give the bare key, and the first
    // new bytes give "/2".
    if (!fassungen.contains(bytes)) fassungen << bytes;
    return mitFassung(grund, int(fassungen.indexOf(bytes)));
}

QSet<QString> vorkommenLernen(const QString& pfad)
{
    QSet<QString> neu;
    const QByteArray bytes = lesen(pfad);
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge) {
        const char* roh = bytes.constData() + anfang;
        Buchungssatz satz;
        satz.ausBytes(roh);
        if (satz.art == Gelöscht || !vorkommen(satz) || !buchungssatzSicher(roh)) continue;
        const QString grund = grundschlüssel(satz);
        // An occurrence already learnt is skipped so its first bytes stay.
        if (grund.isEmpty() || gelernteSätze().contains(grund)) continue;
        // An occurrence's note is its origin's bare key, so this fetches every version of the
        // origin.
        const auto ursprünge = gelernteSätze().value(satz.zusatzfeld1.text());
        for (const QByteArray& ursprungsbytes : ursprünge) {
            Buchungssatz ursprung;
            ursprung.ausBytes(ursprungsbytes.constData());
            if (ursprung.wiederkehr < 1 || ursprung.wiederkehr > 12) continue;
            ursprung.datum = satz.datum;
            ursprung.wiederkehr = satz.wiederkehr;
            // The origin, with the occurrence's day and wiederkehr put in, must equal the record
            // byte for byte; any other difference leaves the record unlearnt.
            if (bytesVon(ursprung) != QByteArray(roh, Buchungssatz::länge)) continue;
            gelernteSätze()[grund] << QByteArray(roh, Buchungssatz::länge);
            neu << grund;
            // The first matching version is enough; the occurrence is learnt once.
            break;
        }
    }
    return neu;
}

void gelernteSätzeVergessen() { gelernteSätze().clear(); }

QString notizVon(const QString& schlüssel) { return schlüssel.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('@'), 0, 0); }

QSet<QString> derselbenNotiz(const QSet<QString>& schlüssel, const QString& einer)
{
    QSet<QString> gleich;
    for (const QString& s : schlüssel)
        if (notizVon(s) == notizVon(einer)) gleich.insert(s);
    return gleich;
}

QSet<QString> buchungenIn(const QString& pfad) { return buchungenInBytes(lesen(pfad)); }

QSet<QString> buchungenInBytes(const QByteArray& bytes)
{
    QSet<QString> notizen;
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge) {
        Buchungssatz satz;
        satz.ausBytes(bytes.constData() + anfang);
        const QString grund = grundschlüssel(satz);
        if (grund.isEmpty()) continue;
        const auto gelernt = gelernteSätze().constFind(grund);
        // For a key not learnt, the record counts only if it equals the expected bytes; empty
        // expected bytes (an occurrence or later version) never match.
        if (gelernt == gelernteSätze().cend()) {
            const QByteArray erwartet = satzBytes(grund);
            if (!erwartet.isEmpty() && std::memcmp(erwartet.constData(), bytes.constData() + anfang, Buchungssatz::länge) == 0)
                notizen.insert(grund);
            continue;
        }
        // The first equal version wins, and its key carries the version number, e.g. the second
        // version gives "W12/2".
        for (qsizetype fassung = 0; fassung < gelernt->size(); ++fassung)
            if (std::memcmp(gelernt->at(fassung).constData(), bytes.constData() + anfang, Buchungssatz::länge) == 0) {
                notizen.insert(mitFassung(grund, int(fassung)));
                break;
            }
    }
    return notizen;
}

qint64 nichtGelöschte(const QString& pfad)
{
    const QByteArray bytes = lesen(pfad);
    qint64 anzahl = 0;
    // A trailing partial record is ignored by the loop bound, and unsound or deleted records are
    // not counted.
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge)
        if (Satzansicht(bytes.constData() + anfang).art() != Gelöscht && buchungssatzSicher(bytes.constData() + anfang))
            ++anzahl;
    return anzahl;
}

QSet<QByteArray> nichtGelöschteSätze(const QString& pfad)
{
    const QByteArray bytes = lesen(pfad);
    QSet<QByteArray> sätze;
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge)
        if (Satzansicht(bytes.constData() + anfang).art() != Gelöscht && buchungssatzSicher(bytes.constData() + anfang))
            sätze.insert(bytes.mid(anfang, Buchungssatz::länge));
    return sätze;
}

bool gezeigteBuchungVerloren(const QByteArray& vorher, const QByteArray& nachher)
{
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= vorher.size(); anfang += Buchungssatz::länge) {
        const char* satz = vorher.constData() + anfang;
        if (Satzansicht(satz).art() == Gelöscht || !buchungssatzSicher(satz)) continue;
        // A record now past the end of nachher, or with other bytes at the same offset, counts as
        // lost; a record that only moved to another offset counts as lost too.
        if (anfang + Buchungssatz::länge > nachher.size()
            || std::memcmp(satz, nachher.constData() + anfang, Buchungssatz::länge) != 0)
            return true;
    }
    return false;
}

bool nichtHeil(const QString& pfad) { return nichtHeilInBytes(lesen(pfad)); }

bool nichtHeilInBytes(const QByteArray& bytes)
{
    // A missing file reads as empty and so is not whole, as is a file ending in a partial record.
    if (bytes.isEmpty() || bytes.size() % Buchungssatz::länge != 0) return true;
    for (qsizetype anfang = 0; anfang < bytes.size(); anfang += Buchungssatz::länge)
        if (!buchungssatzSicher(bytes.constData() + anfang)) return true;
    return false;
}

QString Walkordner::daten() const { return QDir(wurzel).filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")); }

QString Walkordner::datei(const QString& name) const { return QDir(daten()).filePath(name); }

QString Walkordner::sicherung() const { return QDir(wurzel).filePath(QStringLiteral("sicherung")); }

QString Walkordner::eigeneSicherung(int nummer) const
{
    return QDir(wurzel).filePath(QStringLiteral("eigene/%1").arg(nummer));
}

QMap<QString, QString> Walkordner::aufbewahrte() const
{
    QMap<QString, QString> ordner;
    const QDir oben(datei(QStringLiteral("aufbewahrt")));
    // A folder whose name starts with a dot is still being built.
    for (const QString& name : oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QString buch;
        const QString notiz = QString::fromUtf8(lesen(oben.filePath(name + QStringLiteral("/aufbewahrt.txt"))));
        for (const QString& zeile : notiz.split(QStringLiteral("\r\n")))
            if (zeile.startsWith(QStringLiteral("Haushaltsbuch: "))) buch = zeile.mid(15);
        ordner.insert(oben.filePath(name), buch);
    }
    return ordner;
}

QStringList Walkordner::orte(const QStringList& namen) const
{
    // The data folder, its start and ende folders and the automatic backup come first, then each
    // kept folder, each combined with every name.
    QStringList ordner{daten(), datei(QStringLiteral("start")), datei(QStringLiteral("ende")), sicherung()};
    ordner += aufbewahrte().keys();
    QStringList pfade;
    for (const QString& o : ordner)
        for (const QString& name : namen) pfade << QDir(o).filePath(name + QStringLiteral("_db.dat"));
    return pfade;
}

QMap<QString, QByteArray> Walkordner::datendateien() const
{
    QMap<QString, QByteArray> dateien;
    // Hidden files are included; subfolders are not, because only files are listed.
    for (const QFileInfo& info : QDir(daten()).entryInfoList(QDir::Files | QDir::Hidden))
        dateien.insert(info.fileName(), lesen(info.filePath()));
    return dateien;
}
