#include "safety_net/copy_rule.h"

#include "common/book_file_content.h"
#include "common/book_file_owner.h"
#include "common/booking_file_check.h"
#include "common/booking_file_scan.h"
#include "safety_net/booking_places.h"
#include "common/booking_record.h"
#include "common/folder_copy.h"
#include "safety_net/kept_books.h"
#include "common/old_booking_file.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace kopienschutz {

namespace {

// May `kopie` be replaced by `quelle` at all? A missing or empty copy always may; a guarded
// source never replaces a copy with content, and an empty source does only when the program
// emptied it.
bool kopieErneuern(const QString& quelle, const QString& kopie, bool geschützt, bool vomProgrammGeleert)
{
    const QFileInfo alt(kopie);
    if (!alt.exists() || alt.size() == 0) return true;
    if (geschützt) return false;
    return vomProgrammGeleert || QFileInfo(quelle).size() > 0;
}

// The length of the records a file of this content holds; 0 for none.
qint64 satzlänge(Dateiinhalt inhalt)
{
    switch (inhalt) {
    case Dateiinhalt::alteBuchungen: return BuchungssatzAlt::länge;
    case Dateiinhalt::Buchungen: return Buchungssatz::länge;
    case Dateiinhalt::Text:
    case Dateiinhalt::unbestimmt: break;
    }
    return 0;
}

// What a file read as records of one kind holds.
struct Satzzählung {
    qint64 sichere = 0; // records as the program writes them
    bool heil = true;   // and nothing else: no other record, no torn tail
};

Satzzählung sätzeZählen(const QString& pfad, qint64 satz)
{
    if (!QFileInfo::exists(pfad)) return {};
    try {
        if (satz == Buchungssatz::länge) {
            // The booking file's own check; past a foreign record the rest is counted on.
            const Buchungsdateibefund befund = buchungsdateiPrüfen(pfad);
            if (befund.art != Buchungsdateibefund::fremderSatz) return {befund.sätze, !befund.beschädigt()};
            Satzzählung zählung{befund.fremd - 1, false};
            std::vector<char> puffer(buchungsdatei::Blockleser::sätzeJeBlock * Buchungssatz::länge);
            buchungsdatei::bereichDurchlaufen(pfad, befund.fremd, QFileInfo(pfad).size() / Buchungssatz::länge,
                                              puffer.data(), buchungsdatei::Blockleser::sätzeJeBlock,
                                              [&](qint64, Satzansicht s) {
                                                  if (buchungssatzSicher(s.daten())) ++zählung.sichere;
                                                  return true;
                                              });
            return zählung;
        }
        // Old booking files are small and read whole, as their conversion reads them.
        const QByteArray bytes = altbuchungenLesen(pfad);
        Satzzählung zählung{0, bytes.size() % satz == 0};
        for (qsizetype anfang = 0; anfang + satz <= bytes.size(); anfang += satz) {
            if (alterBuchungssatzSicher(bytes.constData() + anfang)) ++zählung.sichere;
            else zählung.heil = false;
        }
        return zählung;
    } catch (const Laufzeitfehler&) {
        return {0, false}; // no regular file, or one that cannot be read: nothing sound in it
    }
}

// The length of the records a copy of a booking file holds: as its content tells, else its name.
qint64 kopiensatzlänge(const QString& kopie)
{
    const qint64 satz = satzlänge(dateiinhalt(kopie));
    if (satz == 0 && kopie.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)) return Buchungssatz::länge;
    return satz;
}

// A settings file a start would report as damaged (a lost book's is judged only when it is
// taken back, after this run's first copy) keeps a sound copy: the way back the box names.
bool beschädigteEinstellungenÜberGuterKopie(const QString& datenpfad, const QString& name, const QString& quelle,
                                            const QString& kopie)
{
    // Whose file it is asks the list: only for a file named as settings.
    const QString einstellungen = QStringLiteral("opt1.dat");
    if (!name.endsWith(einstellungen, Qt::CaseInsensitive)) return false;
    QString endung;
    if (buchDerDatei(datenpfad, name, gelisteteBücher(datenpfad), &endung).isEmpty() || endung != einstellungen)
        return false;
    return einstellungenBeschädigt(quelle) && !einstellungenBeschädigt(kopie);
}

// The length of the records `quelle` and its copy are judged by; 0 for no booking file.
qint64 vergleichssatzlänge(const QString& quelle, const QString& kopie)
{
    const Dateiinhalt alt = dateiinhalt(kopie);
    if (alt == Dateiinhalt::Text) return 0;
    qint64 satz = satzlänge(alt);
    if (satz == 0) satz = satzlänge(dateiinhalt(quelle));
    if (satz == 0 && QFileInfo(quelle).fileName().endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive))
        satz = Buchungssatz::länge;
    return satz;
}

// What the booking file `quelle`, changed since its copy `kopie`, would do to the copy, judged by
// their records (buchungssatzSicher), not their lengths. The copy tells the kind of records, else the
// file, else a "_db.dat" holds records of 717 bytes; a file of no booking kind is not judged.
enum class Buchungsvergleich {
    folgen,              // the copy may follow the file
    schadhaft,           // the file holds a record that is not sound where the copy holds only sound ones
    weniger,             // the file holds fewer sound records than the sound copy
    wenigerAlsSchadhafte // ... than the copy, which holds a record that is not sound itself
};
// The file is read to its end; its copy only where the file is not sound or holds fewer records
// than the copy's length.
Buchungsvergleich buchungenVergleichen(const QString& quelle, const QString& kopie)
{
    const qint64 satz = vergleichssatzlänge(quelle, kopie);
    if (satz == 0) return Buchungsvergleich::folgen;
    const Satzzählung datei = sätzeZählen(quelle, satz);
    // The program only appends and changes in place: a sound file as long as its copy holds as many.
    if (datei.heil && datei.sichere >= QFileInfo(kopie).size() / satz) return Buchungsvergleich::folgen;
    const Satzzählung alt = sätzeZählen(kopie, satz);
    if (!datei.heil && alt.heil && alt.sichere > 0) return Buchungsvergleich::schadhaft;
    if (datei.sichere >= alt.sichere) return Buchungsvergleich::folgen;
    return alt.heil ? Buchungsvergleich::weniger : Buchungsvergleich::wenigerAlsSchadhafte;
}

// A guarded copy lying kept aside follows a file the program wrote into since the copy was made: what it
// saved there would else lie in that file alone. So does a damaged copy whose every booking the file holds
// still: following loses nothing. A change from outside judged since the program's last write, whose
// content before lies in a copy, guards the copies again, as the box of that change tells, until the user
// saves into the book.
bool hinterlassenInEinerKopie(const QString& datenpfad, const QString& name, const hinterlassen::Stand& stand)
{
    QStringList kopien{QDir(datenpfad).filePath(QStringLiteral("ende/") + name),
                       QDir(datenpfad).filePath(QStringLiteral("start/") + name)};
    for (const AufbewahrtesBuch& buch : aufbewahrteBücher(datenpfad, buchDerBuchungsdatei(name)))
        kopien << QDir(buch.ordner).filePath(name);
    return std::any_of(kopien.cbegin(), kopien.cend(), [&](const QString& kopie) {
        return QFileInfo(kopie).size() == stand.länge && hinterlassen::standVon(kopie) == stand;
    });
}

bool bewachteKopieFolgt(const QString& datenpfad, const QString& name, const QString& kopie)
{
    const std::optional<hinterlassen::Eintrag> eintrag = hinterlassen::eintrag(datenpfad, name);
    if (!eintrag || eintrag->entfernt || eintrag->hinterlassen.länge <= 0
        || hinterlassen::standVon(kopie) == eintrag->hinterlassen
        || (eintrag->gesehen && hinterlassenInEinerKopie(datenpfad, name, eintrag->hinterlassen)))
        return false;
    if (liegtAufbewahrt(datenpfad, kopie)) return true;
    return !kopieHeil(kopie)
        && verloreneBuchungen(kopie, stellenVon(QDir(datenpfad).filePath(name)), nullptr, Löschung::fehlt).empty();
}

} // namespace

bool kopieHeil(const QString& kopie)
{
    const qint64 satz = kopiensatzlänge(kopie);
    if (satz == 0 || !QFileInfo(kopie).isFile()) return false;
    try {
        // The booking file's own check ends at the first record that is not sound.
        if (satz == Buchungssatz::länge) return buchungsdateiPrüfen(kopie).art == Buchungsdateibefund::heil;
    } catch (const Laufzeitfehler&) {
        return false;
    }
    const Satzzählung zählung = sätzeZählen(kopie, satz);
    return zählung.heil && zählung.sichere > 0;
}

Kopienschritt kopienschritt(const Kopienlage& lage)
{
    const QString quelle = QDir(lage.datenpfad).filePath(lage.name);
    const QString kopie = QDir(lage.ziel).filePath(lage.name);
    const bool bewacht = lage.geschützt && !bewachteKopieFolgt(lage.datenpfad, lage.name, kopie);
    if (!kopieErneuern(quelle, kopie, bewacht, lage.vomProgrammGeleert) || lage.gleich()
        || beschädigteEinstellungenÜberGuterKopie(lage.datenpfad, lage.name, quelle, kopie))
        return Kopienschritt::behalten;
    // A change from outside whose loss could not be kept aside moves no copy.
    if (lage.hinterlassen == hinterlassen::Lage::fremd) return Kopienschritt::behalten;
    // A file as the program left it, or one whose lost bookings lie kept, is followed.
    if (lage.schonGeprüft() || lage.hinterlassen != hinterlassen::Lage::unbekannt) return Kopienschritt::folgen;
    // Bookings lost from outside never cost their copy: a damaged file keeps it (until the user saves
    // into its book, when the kept copy lets it follow), fewer bookings take its place only once it
    // lies kept aside. A damaged copy is never kept aside, so fewer bookings do not replace it.
    switch (buchungenVergleichen(quelle, kopie)) {
    case Buchungsvergleich::folgen: return Kopienschritt::folgen;
    case Buchungsvergleich::schadhaft:
        return liegtAufbewahrt(lage.datenpfad, kopie) ? Kopienschritt::folgen : Kopienschritt::aufbewahrenUndBewachen;
    case Buchungsvergleich::weniger:
        return liegtAufbewahrt(lage.datenpfad, kopie) ? Kopienschritt::folgen : Kopienschritt::aufbewahrenUndFolgen;
    case Buchungsvergleich::wenigerAlsSchadhafte:
        return liegtAufbewahrt(lage.datenpfad, kopie) ? Kopienschritt::folgen : Kopienschritt::behalten;
    }
    return Kopienschritt::behalten;
}

QStringList entfallendeKopien(const QStringList& kopien, const QStringList& dateien,
                              const QStringList& vomProgrammEntfernt)
{
    QStringList entfallen;
    for (const QString& name : kopien)
        if (!dateien.contains(name, fileNameCase) && vomProgrammEntfernt.contains(name, fileNameCase))
            entfallen << name;
    return entfallen;
}

QStringList entfallendeStartkopien(const QStringList& kopien, const QStringList& dateien, const QStringList& inEnde)
{
    QStringList entfallen;
    for (const QString& name : kopien)
        if (!dateien.contains(name, fileNameCase) && !inEnde.contains(name, fileNameCase)) entfallen << name;
    return entfallen;
}

namespace {

// Whether the copy `kopie` is to be set aside now: sound and not lying aside yet.
bool kopieAufzubewahren(const QString& datenpfad, const QString& kopie)
{
    return QFileInfo(kopie).size() > 0 && !liegtAufbewahrt(datenpfad, kopie) && kopieHeil(kopie);
}

} // namespace

bool bewachteKopieAufzubewahren(const QString& datenpfad, const QString& ordner, const QString& name,
                                const QStringList& geschützt)
{
    return geschützt.contains(name, fileNameCase) && name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)
        && kopieAufzubewahren(datenpfad, QDir(ordner).filePath(name));
}

} // namespace kopienschutz
