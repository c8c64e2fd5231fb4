#include "safety_net/kept_books.h"

#include "common/book_file_content.h"
#include "common/book_file_owner.h"
#include "safety_net/booking_contents.h"
#include "safety_net/left_behind.h"
#include "common/booking_file.h"
#include "common/booking_file_check.h"
#include "common/bookkeeping_file.h"
#include "common/file_identity.h"
#include "common/folder_copy.h"
#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace kopienschutz {

namespace {

const QString meldemarke = QStringLiteral("zu-melden.txt");
const char* const buchendungen[] = {"_db.dat", "opt1.dat", "opt.dat", "st.dat", "k_a.dat", "k_e.dat"};

QString grundText(Verlustgrund grund)
{
    switch (grund) {
    case Verlustgrund::weniger: return QStringLiteral("weniger Buchungen");
    case Verlustgrund::schadhaft: return QStringLiteral("beschädigt");
    case Verlustgrund::entfernt: return QStringLiteral("entfernt");
    case Verlustgrund::anders: break;
    }
    return QStringLiteral("verändert");
}

Verlustgrund grundAus(const QString& text)
{
    for (Verlustgrund g : {Verlustgrund::weniger, Verlustgrund::schadhaft, Verlustgrund::entfernt})
        if (text == grundText(g)) return g;
    return Verlustgrund::anders;
}

const QString zeitformat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

QByteArray notizText(const AufbewahrtesBuch& buch)
{
    QString text = QStringLiteral("Haushaltsbuch: %1\r\nBuchungen: %2\r\nAufbewahrt: %3\r\nGrund: %4\r\n")
                       .arg(buch.buchname)
                       .arg(buch.buchungen)
                       .arg(buch.zeit.toString(zeitformat), grundText(buch.grund));
    if (!buch.umbenennungIn.isEmpty()) text += QStringLiteral("Umbenannt in: %1\r\n").arg(buch.umbenennungIn);
    return text.toUtf8();
}

// Writes the folder's note anew; a failure leaves the note as it was.
void notizSchreiben(const AufbewahrtesBuch& buch)
{
    try {
        verwaltungsdateiSchreiben(QDir(buch.ordner).filePath(aufbewahrungsnotiz()), notizText(buch));
    } catch (const Laufzeitfehler&) {
    }
}

// One file under two names (a kept copy linked from its snapshot), or two of the same bytes.
bool gleicheDatei(const QString& a, const QString& b)
{
    const auto kennungA = dateikennung(a), kennungB = dateikennung(b);
    if (kennungA && kennungB && kennungA->gerät == kennungB->gerät && kennungA->knoten == kennungB->knoten)
        return true;
    return sameFileContent(a, b);
}

bool gleicherName(const QString& a, const QString& b) { return a.compare(b, fileNameCase) == 0; }

// Kept folders whose mark could not be removed (a folder that cannot be written), by name: told all the same.
QString gemeldetListe(const QString& ordner)
{
    return QDir(QFileInfo(ordner).absolutePath()).filePath(QStringLiteral("gemeldet.txt"));
}

// The data folder whose kept folder `ordner` is.
QString datenpfadDesOrdners(const QString& ordner)
{
    return QFileInfo(QFileInfo(ordner).absolutePath()).absolutePath();
}

QStringList gemeldetTrotzMarke(const QString& ordner)
{
    return namenslisteLesen(gemeldetListe(ordner), 64 * 1024);
}

void gemeldetTrotzMarkeSchreiben(const QString& ordner, const QStringList& namen)
{
    namenslisteSchreiben(gemeldetListe(ordner), namen);
}

// Whatever lies under the mark's name marks the loss: a mark that is no file is still one.
bool markeDa(const QString& ordner)
{
    const QFileInfo marke(QDir(ordner).filePath(meldemarke));
    return marke.exists() || marke.isSymLink();
}

// The book of a folder whose note is spoiled or gone: the one its mark names, else the one whose booking
// file alone lies there.
QString buchOhneNotiz(const QString& ordner)
{
    const auto gültig = [](const QString& name) {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
            && name != QLatin1String(".") && name != QLatin1String("..");
    };
    if (const auto marke = verwaltungsdateiLesen(QDir(ordner).filePath(meldemarke), 1024)) {
        const QString name = QString::fromUtf8(*marke).trimmed();
        if (gültig(name) && QFileInfo(QDir(ordner).filePath(name + QStringLiteral("_db.dat"))).isFile()) return name;
    }
    const QStringList buchungsdateien =
        QDir(ordner).entryList({QStringLiteral("*_db.dat")}, QDir::Files | QDir::NoSymLinks);
    if (buchungsdateien.size() != 1) return {};
    const QString name = buchungsdateien.first().chopped(7);
    return gültig(name) ? name : QString();
}

} // namespace

QString aufbewahrungsnotiz() { return QStringLiteral("aufbewahrt.txt"); }

std::optional<AufbewahrtesBuch> aufbewahrtesBuch(const QString& ordner)
{
    const std::optional<QByteArray> text = verwaltungsdateiLesen(QDir(ordner).filePath(aufbewahrungsnotiz()), 64 * 1024);
    AufbewahrtesBuch buch;
    buch.ordner = ordner;
    for (const QByteArray& zeile : text.value_or(QByteArray()).split('\n')) {
        const QString z = QString::fromUtf8(zeile).trimmed();
        const qsizetype doppelpunkt = z.indexOf(QLatin1String(": "));
        if (doppelpunkt < 0) continue;
        const QString schlüssel = z.left(doppelpunkt), wert = z.mid(doppelpunkt + 2);
        if (schlüssel == QLatin1String("Haushaltsbuch")) buch.buchname = wert;
        else if (schlüssel == QLatin1String("Buchungen")) buch.buchungen = wert.toLongLong();
        else if (schlüssel == QLatin1String("Aufbewahrt")) buch.zeit = QDateTime::fromString(wert, zeitformat);
        else if (schlüssel == QLatin1String("Grund")) buch.grund = grundAus(wert);
        else if (schlüssel == QLatin1String("Umbenannt in")) buch.umbenennungIn = wert;
    }
    // A note naming a book whose booking file does not lie here is spoiled (cut short, or another book's name).
    if (!buch.buchname.isEmpty() && !QFileInfo(QDir(ordner).filePath(buch.buchname + QStringLiteral("_db.dat"))).isFile())
        buch.buchname.clear();
    // A loss still to be told keeps its box where its note was spoiled or removed; a folder of an earlier
    // version, holding whole snapshots, has neither note nor mark.
    const QString ordnername = QFileInfo(ordner).fileName();
    const bool zuMelden = markeDa(ordner) && !gemeldetTrotzMarke(ordner).contains(ordnername)
        && !hinterlassen::alsGemeldetVermerkt(datenpfadDesOrdners(ordner), ordnername);
    if (buch.buchname.isEmpty() && (zuMelden || text)) {
        buch.buchname = buchOhneNotiz(ordner);
        buch.zeit = QDateTime::fromString(QFileInfo(ordner).fileName().left(19), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        buch.buchungen = buchungenZählen(QDir(ordner).filePath(buch.buchname + QStringLiteral("_db.dat")));
    }
    if (buch.buchname.isEmpty()) return std::nullopt;
    buch.zuMelden = zuMelden;
    return buch;
}

QList<AufbewahrtesBuch> aufbewahrteBücher(const QString& datenpfad, const QString& buchname)
{
    QList<AufbewahrtesBuch> bücher;
    for (const QString& ordner : aufbewahrteOrdner(datenpfad))
        if (const auto buch = aufbewahrtesBuch(ordner); buch && gleicherName(buch->buchname, buchname))
            bücher << *buch;
    return bücher;
}

QStringList buchdateienIn(const QString& datenpfad, const QString& ordner, const QString& buchname)
{
    QStringList gelistete = gelisteteBücher(datenpfad);
    if (!gelistete.contains(buchname)) gelistete << buchname;
    const QStringList vorhanden = datFileNames(ordner);
    QStringList namen;
    for (const char* endung : buchendungen) {
        const QString name = buchname + QLatin1String(endung);
        for (const QString& da : vorhanden)
            // What the copy holds tells, not the file that may lie damaged in the data folder.
            if (gleicherName(da, name) && buchDerDatei(ordner, da, gelistete) == buchname) namen << da;
    }
    return namen;
}

QString buchDerBuchungsdatei(const QString& buchungsdatei)
{
    const QString name = QFileInfo(buchungsdatei).fileName();
    const QString endung = QStringLiteral("_db.dat");
    return name.endsWith(endung, Qt::CaseInsensitive) ? name.chopped(endung.size()) : name.chopped(4);
}

QString ordnerMitDenBuchungen(const QString& datenpfad, const QString& kopie, const QString& buchungsdatei)
{
    const QString name = buchungsdatei.isEmpty() ? QFileInfo(kopie).fileName() : buchungsdatei;
    const QList<AufbewahrtesBuch> bücher = aufbewahrteBücher(datenpfad, buchDerBuchungsdatei(name));
    for (const AufbewahrtesBuch& buch : bücher) {
        const QString aufbewahrt = QDir(buch.ordner).filePath(name);
        if (QFileInfo(aufbewahrt).isFile() && gleicheDatei(aufbewahrt, kopie)) return buch.ordner;
    }
    // A copy of other bytes whose every booking a folder holds live, by its bytes: a later copy of the
    // same file, with bookings saved since or a deleted booking's bytes changed. The closest such folder,
    // of two alike the newer.
    const OffeneBuchungen buchungen = lebendeBuchungen(kopie);
    if (buchungen.empty()) return {};
    QString ordner;
    qint64 wenigste = std::numeric_limits<qint64>::max();
    for (const AufbewahrtesBuch& buch : bücher) {
        const QString aufbewahrt = QDir(buch.ordner).filePath(name);
        if (!QFileInfo(aufbewahrt).isFile()) continue;
        OffeneBuchungen offen = buchungen;
        gehalteneStreichen(offen, aufbewahrt);
        if (!offen.empty()) continue;
        if (buch.buchungen <= wenigste) {
            wenigste = buch.buchungen;
            ordner = buch.ordner;
        }
    }
    return ordner;
}

QString buchAufbewahren(const QString& datenpfad, const QString& quelle, const QString& buchungsdatei,
                        Verlustgrund grund, const QDateTime& zeit, const QString& kopienname)
{
    const QString buchname = buchDerBuchungsdatei(buchungsdatei);
    const QString quellname = kopienname.isEmpty() ? buchungsdatei : kopienname;
    const QString quellbuch = buchDerBuchungsdatei(quellname);
    const QString kopie = QDir(quelle).filePath(quellname);
    if (const QString schon = ordnerMitDenBuchungen(datenpfad, kopie, buchungsdatei); !schon.isEmpty()) {
        // The same bookings lost again: told again, from the folder that holds them.
        QStringList gemeldet = gemeldetTrotzMarke(schon);
        if (gemeldet.removeAll(QFileInfo(schon).fileName()) > 0) gemeldetTrotzMarkeSchreiben(schon, gemeldet);
        hinterlassen::wiederZuMelden(datenpfad, QFileInfo(schon).fileName());
        if (!markeDa(schon)) verwaltungsdateiSchreiben(QDir(schon).filePath(meldemarke), buchname.toUtf8());
        return schon;
    }
    const QString ordner = neuerAufbewahrungsordner(datenpfad, zeit);
    // A folder of that name told and removed since is not this one.
    hinterlassen::wiederZuMelden(datenpfad, QFileInfo(ordner).fileName());
    // Built beside the kept folders under a name they never list, then put in place in one rename.
    const QString werdend = QDir(aufbewahrungsordner(datenpfad)).filePath(QLatin1Char('.') + QFileInfo(ordner).fileName());
    QDir(werdend).removeRecursively();
    if (!QDir().mkpath(werdend))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(werdend),
                                             QStringLiteral("Der Ordner kann nicht angelegt werden."));
    try {
        QStringList namen = buchdateienIn(datenpfad, quelle, quellbuch);
        if (!namen.contains(quellname, fileNameCase)) namen.prepend(quellname);
        QList<FileCopy> dateien;
        for (const QString& n : namen) dateien.append({n, buchname + n.mid(quellbuch.size())});
        // A snapshot's copies are only ever replaced by a rename: each is kept as a second name of its file.
        copyFilesThenSwitch(quelle, werdend, dateien, quelle, [](const QString& datei, const QString& kopie) {
            const QFileInfo info(datei);
            return datei == kopie && info.isFile() && !info.isSymLink();
        });
        const AufbewahrtesBuch buch{ordner, buchname, buchungenZählen(kopie), zeit, grund, true, {}};
        verwaltungsdateiSchreiben(QDir(werdend).filePath(aufbewahrungsnotiz()), notizText(buch));
        verwaltungsdateiSchreiben(QDir(werdend).filePath(meldemarke), buchname.toUtf8());
        ordnernamenFestschreiben(werdend);
        if (!QDir().rename(werdend, ordner))
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(ordner),
                                                 QStringLiteral("Der Ordner kann nicht angelegt werden."));
        ordnernamenFestschreiben(aufbewahrungsordner(datenpfad));
    } catch (const Laufzeitfehler&) {
        QDir(werdend).removeRecursively();
        throw;
    }
    return ordner;
}

void gemeldet(const QString& ordner)
{
    // Only a file is removed: what else lies under the mark's name was put there from outside.
    QFile::remove(QDir(ordner).filePath(meldemarke));
    if (!markeDa(ordner)) return;
    // A mark that cannot go (a folder, or a folder that cannot be written): the loss is noted as told beside
    // the kept folders, so that it is told once.
    QStringList gemeldet = gemeldetTrotzMarke(ordner);
    if (gemeldet.contains(QFileInfo(ordner).fileName())) return;
    gemeldet << QFileInfo(ordner).fileName();
    try {
        gemeldetTrotzMarkeSchreiben(ordner, gemeldet);
    } catch (const Laufzeitfehler&) {
        // Told again at the next opening.
    }
}

void meldungGezeigt(const QString& datenpfad, const QString& name, bool ohneKopie,
                    const QList<AufbewahrtesBuch>& verluste)
{
    QStringList ordner;
    for (const AufbewahrtesBuch& verlust : verluste) ordner << QFileInfo(verlust.ordner).fileName();
    // Folders an earlier box told whose marks a kill left stay noted until their marks go.
    const QDir oben(aufbewahrungsordner(datenpfad));
    if (const auto eintrag = hinterlassen::eintrag(datenpfad, name))
        for (const QString& früher : eintrag->gemeldeteOrdner)
            if (!ordner.contains(früher) && markeDa(oben.filePath(früher))) ordner << früher;
    hinterlassen::gemeldet(datenpfad, name, ohneKopie, ordner);
    for (const QString& o : ordner) gemeldet(oben.filePath(o));
}

void umbenennungVormerken(const QString& datenpfad, const QString& von, const QString& nach)
{
    for (AufbewahrtesBuch buch : aufbewahrteBücher(datenpfad, von)) {
        buch.umbenennungIn = nach;
        notizSchreiben(buch);
    }
}

namespace {

void ordnerUmbenennen(const AufbewahrtesBuch& buch, const QString& nach)
{
    // The kept files take the book's new name, so that loading them brings back the book as it is called.
    const QString von = buch.buchname;
    const QDir ordner(buch.ordner);
    for (const QString& name : datFileNames(buch.ordner))
        if (name.startsWith(von, fileNameCase))
            QFile::rename(ordner.filePath(name), ordner.filePath(nach + name.mid(von.size())));
    AufbewahrtesBuch neu = buch;
    neu.buchname = nach;
    neu.umbenennungIn.clear();
    try {
        verwaltungsdateiSchreiben(ordner.filePath(aufbewahrungsnotiz()), notizText(neu));
        if (buch.zuMelden) verwaltungsdateiSchreiben(ordner.filePath(meldemarke), nach.toUtf8());
    } catch (const Laufzeitfehler&) {
        // The files keep what they hold; the note names the old name.
    }
}

} // namespace

void meldungenUmbenennen(const QString& datenpfad, const QString& von, const QString& nach)
{
    for (const AufbewahrtesBuch& buch : aufbewahrteBücher(datenpfad, von)) ordnerUmbenennen(buch, nach);
}

void umbenennungVergessen(const QString& datenpfad, const QString& von)
{
    for (AufbewahrtesBuch buch : aufbewahrteBücher(datenpfad, von)) {
        if (buch.umbenennungIn.isEmpty()) continue;
        buch.umbenennungIn.clear();
        notizSchreiben(buch);
    }
}

void umbenennungenNachholen(const QString& datenpfad)
{
    const QStringList gelistete = gelisteteBücher(datenpfad);
    for (const QString& ordner : aufbewahrteOrdner(datenpfad)) {
        std::optional<AufbewahrtesBuch> buch = aufbewahrtesBuch(ordner);
        if (!buch || buch->umbenennungIn.isEmpty()) continue;
        // The switch of the book's files was done where the list names the book by its new name.
        if (gelistete.contains(buch->umbenennungIn) && !gelistete.contains(buch->buchname)) {
            ordnerUmbenennen(*buch, buch->umbenennungIn);
        } else {
            buch->umbenennungIn.clear();
            notizSchreiben(*buch);
        }
    }
    hinterlassen::umbenennungenAbschließen(datenpfad, gelistete);
}

void meldungenVergessen(const QString& datenpfad, const QString& buchname)
{
    for (const AufbewahrtesBuch& buch : aufbewahrteBücher(datenpfad, buchname))
        if (buch.zuMelden) gemeldet(buch.ordner);
}

qint64 buchungenZählen(const QString& pfad)
{
    if (!QFileInfo(pfad).isFile()) return 0;
    qint64 anzahl = 0;
    try {
        // Whole bookings only: a damaged record is none, nor is a deleted booking.
        buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht && buchungssatzSicher(satz.daten())) ++anzahl;
            return true;
        });
    } catch (const Laufzeitfehler&) {
        return 0;
    }
    return anzahl;
}

} // namespace kopienschutz
