// A process killed while it saves bookings and rewrites the settings file leaves
// every booking whose save returned, whole records only, and a settings file that
// is one complete version. Killed while it renames a category, a person, an
// account or a keyword, with short or full lists, or while it pastes many
// bookings, it leaves after the next start's clean-up every booking's names in
// their lists, the booking file wholly old or wholly new, and no stray file; a
// category's keywords change with its name, whatever step a kill interrupts. A
// restore killed at any moment leaves a data folder that the next start makes
// wholly old or wholly new. An import into a new book killed at any moment
// leaves the book whole in the list or not there, and its booking file, if any,
// is moved aside by the next import of that name. A book rename killed at any
// moment leaves the list naming the book under the name its files carry.

#include "common/booking_file.h"
#include "common/folder_copy.h"
#include "common/list_files.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "exchange/new_book_import.h"
#include "common/balance_rule.h"
#include "common/ole_date.h"
#include "lists/account_list.h"
#include "lists/booking_name_scans.h"
#include "lists/category_list.h"
#include "lists/keyword_list.h"
#include "lists/list_edit_flow.h"
#include "lists/list_file.h"
#include "lists/person_list.h"
#include "startup/book_list.h"
#include "startup/data_folder.h"
#include "safety_net/snapshots.h"
#include "support/bookings.h"
#include "support/disk_step_kill.h"
#include "support/test_environment.h"

#include <QDir>
#include <QSet>

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Where the pasting child stops dead (see anhängenBisZumHalt); nowhere in the test itself.
enum class Halt { nirgends, mittenImAnhängen, vorDemJournalEntfernen };
Halt halt = Halt::nirgends;

QString pfadVon(int fd)
{
    char puffer[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), puffer,
                                 sizeof puffer);
    return n > 0 ? QFile::decodeName(QByteArray(puffer, int(n))) : QString();
}

} // namespace

// The child's write of the appended bookings: half of them reach the file, then the process dies.
extern "C" ssize_t write(int fd, const void* daten, size_t anzahl)
{
    static const auto echt = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (halt == Halt::mittenImAnhängen && anzahl > 2 * Buchungssatz::länge
        && pfadVon(fd).endsWith(QLatin1String("_db.dat"))) {
        echt(fd, daten, anzahl / 2 + 100);
        ::raise(SIGKILL);
    }
    return echt(fd, daten, anzahl);
}

namespace {

const char* const kindOrdner = "ZLV_ABSTURZ_KIND";
const char* const kindArbeit = "ZLV_ABSTURZ_ARBEIT"; // what the child does until it is killed
// Set for the restoring child: the two backup folders it loads by turns.
const char* const kindSicherungen = "ZLV_ABSTURZ_SICHERUNGEN";

QString version(qint64 nummer) { return QStringLiteral("Version %1").arg(nummer); }

// The child: saves booking n, then writes settings version n, reporting each on
// stdout once it returned, until it is killed.
int kindLaufen(int, char**)
{
    zustandZurücksetzen();
    zustand().datenpfad = qEnvironmentVariable(kindOrdner);
    zustand().buchname = QStringLiteral("Test");
    for (;;) {
        Buchungssatz satz;
        satz.art = Ausgabe;
        const qint64 nummer = buchungsdatei::anzahl(buchungsdatei::pfad()) + 1;
        satz.stichwort = QStringLiteral("Buchung %1").arg(nummer);
        satz.betrag = Betrag::ausCent(-nummer);
        if (buchungsdatei::anhängen(buchungsdatei::pfad(), satz) != nummer) return 1;
        std::printf("B %lld\n", static_cast<long long>(nummer));
        std::fflush(stdout);
        for (int i = 1; i <= 100; ++i) zustand().kontenalle[i] = zustand().personen[i] = version(nummer);
        opt_speichern();
        std::printf("O %lld\n", static_cast<long long>(nummer));
        std::fflush(stdout);
    }
}

const QDate tag(2024, 3, 1);
constexpr int buchungenJeName = 1500; // enough that a rewrite of the file takes a while
constexpr int einfügungsgröße = 2000;

void bucheinstellungenSetzen(const QString& ordner)
{
    zustandZurücksetzen();
    zustand().datenpfad = ordner;
    zustand().buchname = QStringLiteral("Test");
}

// The names the renames switch between, with the other names of their lists.
const QString kfz = QStringLiteral("Kfz"), auto_ = QStringLiteral("Auto"), miete = QStringLiteral("Miete");
const QString anna = QStringLiteral("Anna"), anne = QStringLiteral("Anne"), bernd = QStringLiteral("Bernd");
const QString giro = QStringLiteral("Giro"), girokonto = QStringLiteral("Girokonto"), bar = QStringLiteral("Bar");
const QString kalt = QStringLiteral("Kalt"), warm = QStringLiteral("Warm"), tanken = QStringLiteral("Tanken");

// A list of `anzahl` entries: the given names and fillers no booking uses.
QStringList listeAuffüllen(QStringList namen, int anzahl)
{
    for (int i = 1; namen.size() < anzahl; ++i) namen.append(QStringLiteral("Füller %1").arg(i, 3, 10, QLatin1Char('0')));
    textSortieren(namen);
    return namen;
}

// A book whose expenses name the categories "Kfz" and "Miete", the persons
// "Anna" and "Bernd", the accounts "Giro" and "Bar" and the keywords "KfzTanken"
// and "MieteKalt"; full: 80 expense categories, 100 persons, 100 accounts and
// 5000 keywords.
void umbenennbuchAnlegen(const QString& ordner, bool voll = false, int jeName = buchungenJeName)
{
    bucheinstellungenSetzen(ordner);
    kategorienSpeichern(0, listeAuffüllen({kfz, miete}, voll ? kategorieHöchstzahl : 2));
    kategorienSpeichern(1, {});
    const QStringList personen = listeAuffüllen({anna, bernd}, voll ? personenHöchstzahl : 2);
    const QStringList konten = listeAuffüllen({giro, bar}, voll ? kontoHöchstzahl : 2);
    for (int i = 1; i <= 100; ++i) {
        zustand().personen[i] = personen.value(i - 1);
        zustand().kontenalle[i] = konten.value(i - 1);
    }
    opt_speichern();
    listendateiSchreiben(stichwortdateiPfad(),
                         listeAuffüllen({kfz + tanken, miete + kalt}, voll ? stichwortHöchstzahl : 2));
    QList<Buchungssatz> sätze{buchung(Einnahme, tag).kategorie(anfangsbestandKategorie).konto1(giro).cent(100)};
    for (int i = 0; i < jeName; ++i) {
        sätze.append(buchung(Ausgabe, tag).kategorie(kfz).konto1(giro).cent(i).person(anna).stichwort(tanken));
        sätze.append(buchung(Ausgabe, tag).kategorie(miete).konto1(bar).cent(i).person(bernd).stichwort(kalt));
    }
    buchungsdateiSchreiben(sätze);
}

// The child: renames "Kfz" to "Auto", "Anna" to "Anne", "Giro" to "Girokonto" and
// the keyword "Kalt" to "Warm", and back, until it is killed.
int umbenennenBisZumAbbruch()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    const QStringList kategorien = kategoriedateiLesen(kategoriedateiPfad(0));
    for (int i = 1; i <= kategorien.size(); ++i) zustand().kategorienalle[i][0] = kategorien[i - 1];
    if (!optionenEinlesen(optionsdateiPfad())) return 1;
    // Each rename goes from the name its list holds now to the other: a kill may have stopped the last round anywhere.
    const auto umbenannt = [](QStringList zeilen, const QString& a, const QString& b) {
        const auto [alt, neu] = zeilen.contains(a) ? std::pair{a, b} : std::pair{b, a};
        zeilen[zeilen.indexOf(alt)] = neu;
        return Listenänderung{zeilen, neu, alt, neu};
    };
    listenscan::Anfangsbestand bestand;
    bestand.datum = oledate::fromQDate(tag);
    bestand.betrag = Betrag::ausCent(100);
    for (qint64 runde = 1;; ++runde) {
        kategorieÄndern(0, umbenannt(kategoriezeilen(0), kfz, auto_));
        QStringList personen, konten;
        for (int i = 1; i <= 100; ++i) {
            if (!zustand().personen[i].isEmpty()) personen.append(zustand().personen[i]);
            if (!zustand().kontenalle[i].isEmpty()) konten.append(zustand().kontenalle[i]);
        }
        personÄndern(umbenannt(personen, anna, anne));
        // As the account set-up does: the list into memory, then bookings and settings file together.
        const Listenänderung konto = umbenannt(konten, giro, girokonto);
        for (int i = 1; i <= 100; ++i)
            if (zustand().kontenalle[i] == konto.alt) zustand().kontenalle[i] = konto.neu;
        listenscan::kontoÄndern(buchungsdatei::pfad(), konto.alt, konto.neu, bestand,
                                {{optionsdateiPfad(), optionenInhalt()}});
        const Listenänderung stichwort =
            umbenannt(stichwortdateiAlleLesen(stichwortdateiPfad()), miete + kalt, miete + warm);
        stichworteintragÄndern(stichwortdateiPfad(), stichwort.alt, stichwort.neu,
                               [&](const listenscan::Listendateien& listen) {
                                   listenscan::stichwortUmbenennen(buchungsdatei::pfad(), Ausgabe, miete,
                                                                   stichwort.alt.mid(miete.size()),
                                                                   stichwort.neu.mid(miete.size()), listen);
                               });
        std::printf("U %lld\n", static_cast<long long>(runde));
        std::fflush(stdout);
    }
}

const char* const kindSchritt = "ZLV_ABSTURZ_SCHRITT";

// The child: renames the category "Kfz" to "Auto" or back, once, and ends itself
// just before the step it was given.
int kategorieUmbenennenBisZumSchritt()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    const QStringList kategorien = kategoriedateiLesen(kategoriedateiPfad(0));
    for (int i = 1; i <= kategorien.size(); ++i) zustand().kategorienalle[i][0] = kategorien[i - 1];
    QStringList zeilen = kategoriezeilen(0);
    const auto [alt, neu] = zeilen.contains(kfz) ? std::pair{kfz, auto_} : std::pair{auto_, kfz};
    zeilen[zeilen.indexOf(alt)] = neu;
    schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
    kategorieÄndern(0, Listenänderung{zeilen, neu, alt, neu});
    schritteBisZumAbbruch = 0;
    std::printf("U 1\n");
    std::fflush(stdout);
    return 0;
}

// The child: pastes groups of bookings, each group marked with its number, until it is killed.
int einfügenBisZumAbbruch()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    for (qint64 gruppe = 1;; ++gruppe) {
        std::vector<Buchungssatz> sätze;
        for (int i = 0; i < einfügungsgröße; ++i)
            sätze.push_back(buchung(Ausgabe, tag).stichwort(QStringLiteral("Gruppe %1").arg(gruppe)).cent(i));
        buchungsdatei::alleAnhängen(buchungsdatei::pfad(), sätze);
        std::printf("E %lld\n", static_cast<long long>(gruppe));
        std::fflush(stdout);
    }
}

const char* const kindHalt = "ZLV_ABSTURZ_HALT";
constexpr int eingefügt = 10;

// The child: pastes ten bookings, stopped dead halfway through their write or, once
// they are all written, before their journal is removed.
int anhängenBisZumHalt()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    halt = qgetenv(kindHalt) == "schreiben" ? Halt::mittenImAnhängen : Halt::vorDemJournalEntfernen;
    // The child's removal of the journal of an append that finished: the process dies first.
    vorDemEntfernen = [](const char* pfad) {
        if (halt == Halt::vorDemJournalEntfernen && QByteArray(pfad).endsWith(".anhang.journal")) ::raise(SIGKILL);
    };
    const std::vector<Buchungssatz> sätze(eingefügt, buchung(Ausgabe, tag).stichwort(QStringLiteral("Eingefügt")));
    buchungsdatei::alleAnhängen(buchungsdatei::pfad(), sätze);
    return 3; // not stopped
}

// The child: loads the backups by turns into the data folder, as the restore
// program's copy step does, until it is killed.
int wiederherstellenBisZumAbbruch()
{
    const QString daten = qEnvironmentVariable(kindOrdner);
    const QStringList sicherungen = qEnvironmentVariable(kindSicherungen).split(QLatin1Char(';'));
    for (qint64 n = 1;; ++n) {
        const QString quelle = sicherungen[n % 2];
        QList<FileCopy> plan;
        for (const QString& name : datFileNames(quelle)) plan.append({name, name});
        copyFilesThenSwitch(quelle, daten, plan);
        std::printf("R %lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}

constexpr int importgröße = 500;

// The child: imports bookings into one new book after the other, each named after
// the number of books listed; the name of a book a kill cut off is refused, as the
// files it left lie there, so the next number is taken.
int importierenBisZumAbbruch()
{
    const QString ordner = qEnvironmentVariable(kindOrdner);
    for (;;) {
        bucheinstellungenSetzen(ordner);
        qint64 nummer = buchlisteLesen(buchlistePfad()).bücher.size();
        while (NeueBuchdateien(ordner, QStringLiteral("Neu%1").arg(nummer), {}).zurückgeholt()) ++nummer;
        const QString name = QStringLiteral("Neu%1").arg(nummer);
        std::vector<Buchungssatz> sätze;
        for (int i = 0; i < importgröße; ++i) sätze.push_back(buchung(Ausgabe, tag).stichwort(name).cent(i));
        neuesBuchImportieren(name, sätze, [nummer] { return nummer % 2 == 0; });
        // The books now listed besides the open one.
        std::printf("I %lld\n", static_cast<long long>(buchlisteLesen(buchlistePfad()).bücher.size() - 1));
        std::fflush(stdout);
    }
}

// The booking file holds the whole import into the book `name`, nothing else.
void ganzerImport(const QString& pfad, const QString& name)
{
    QCOMPARE(buchungsdatei::anzahl(pfad), qint64(importgröße));
    qint64 fremd = 0;
    buchungsdatei::durchlaufen(pfad, [&](qint64 nummer, Satzansicht satz) {
        if (satz.stichwort() != name.toLatin1() || satz.betrag() != Betrag::ausCent(nummer - 1)) fremd = nummer;
        return fremd == 0;
    });
    QCOMPARE(fremd, 0);
}

// The book a rename switches between two names, beside the open book "Test".
const QString buchA = QStringLiteral("Buch A"), buchB = QStringLiteral("Buch B");

// The child: renames the book from the name the list holds now to the other, until it is killed.
int buchUmbenennenBisZumAbbruch()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    for (qint64 runde = 1;; ++runde) {
        const QStringList bücher = buchlisteLesen(buchlistePfad()).bücher;
        const QString alt = bücher.contains(buchA) ? buchA : buchB, neu = alt == buchA ? buchB : buchA;
        buchdateienUmbenennen(zustand().datenpfad, alt, neu, {QStringLiteral("Test")},
                              {QStringLiteral("Test"), {QStringLiteral("Test"), neu}});
        std::printf("U %lld\n", static_cast<long long>(runde));
        std::fflush(stdout);
    }
}

// The child: deletes the book "Buch A" beside "Test", once, and ends itself just before the step it was given.
int buchLöschenBisZumSchritt()
{
    bucheinstellungenSetzen(qEnvironmentVariable(kindOrdner));
    schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
    buchLöschen(zustand().datenpfad, buchA, {QStringLiteral("Test")},
                {QStringLiteral("Test"), {QStringLiteral("Test")}});
    schritteBisZumAbbruch = 0;
    std::printf("U 1\n");
    std::fflush(stdout);
    return 0;
}

// The child: a start that finds the book list lost and is answered "Nein", so the
// template's list is put in; it ends itself just before the step it was given.
int listeEinsetzenBisZumSchritt(FakeServices& fakes)
{
    installationEinrichten(fakes, qEnvironmentVariable(kindOrdner));
    fakes.messageBox.setNextAnswer(platform::vbNo);
    schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
    datenordnerEinrichten();
    schritteBisZumAbbruch = 0;
    std::printf("U 1\n");
    std::fflush(stdout);
    return 0;
}

int arbeitenBisZumAbbruch(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeServices fakes;
    const QByteArray arbeit = qgetenv(kindArbeit);
    if (arbeit == "umbenennen") return umbenennenBisZumAbbruch();
    if (arbeit == "kategorie") return kategorieUmbenennenBisZumSchritt();
    if (arbeit == "einfügen") return einfügenBisZumAbbruch();
    if (arbeit == "wiederherstellen") return wiederherstellenBisZumAbbruch();
    if (arbeit == "importieren") return importierenBisZumAbbruch();
    if (arbeit == "buchumbenennen") return buchUmbenennenBisZumAbbruch();
    if (arbeit == "anhängen") return anhängenBisZumHalt();
    if (arbeit == "liste") return listeEinsetzenBisZumSchritt(fakes);
    if (arbeit == "buchlöschen") return buchLöschenBisZumSchritt();
    return kindLaufen(argc, argv);
}

// The files a killed write may leave beside the data files.
// What the folder holds besides `erwartet` once the next start has cleaned it up.
// The program's record of what it left in the booking files: bookkeeping beside the data.
const QString hinterlassenliste = QStringLiteral("hinterlassen.txt");

QStringList fremdeDateien(const QString& ordner, const QStringList& erwartet)
{
    datenordnerAufräumen(ordner);
    QStringList fremd = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : erwartet) fremd.removeAll(name);
    fremd.removeAll(hinterlassenliste); // what the program left in its booking files
    return fremd;
}

struct Gemeldet {
    qint64 buchung = 0;
    qint64 optionen = 0;
};

// Starts the child, kills it once it reported `zeilen` saves and a random pause
// more, and returns the last saves it reported.
Gemeldet lassenUndAbbrechen(const QString& ordner, int zeilen, const QString& arbeit = QStringLiteral("speichern"),
                            const QString& sicherungen = {})
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QLatin1String(kindOrdner), ordner);
    umgebung.insert(QLatin1String(kindArbeit), arbeit);
    if (!sicherungen.isEmpty()) umgebung.insert(QLatin1String(kindSicherungen), sicherungen);
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {});
    if (!kind.waitForStarted()) qFatal("child did not start");
    QByteArray ausgabe;
    while (ausgabe.count('\n') < zeilen) {
        if (!kind.waitForReadyRead(20000)) qFatal("child reports nothing: %s", ausgabe.constData());
        ausgabe += kind.readAllStandardOutput();
    }
    const bool lang = arbeit == QStringLiteral("einfügen") || arbeit == QStringLiteral("umbenennen")
        || arbeit == QStringLiteral("importieren") || arbeit == QStringLiteral("buchumbenennen");
    QThread::usleep(QRandomGenerator::global()->bounded(lang ? 60000 : 3000));
    kind.kill();
    kind.waitForFinished();
    ausgabe += kind.readAllStandardOutput();

    Gemeldet gemeldet;
    for (const QByteArray& zeile : ausgabe.split('\n')) {
        if (zeile.startsWith("B ") || zeile.startsWith("E ") || zeile.startsWith("I "))
            gemeldet.buchung = zeile.mid(2).toLongLong();
        if (zeile.startsWith("O ")) gemeldet.optionen = zeile.mid(2).toLongLong();
    }
    return gemeldet;
}

// Runs the category rename (or other `arbeit`) in a child that ends itself just
// before step `schritt`; true when the work returned first.
bool umbenennenBisZumSchritt(const QString& ordner, int schritt, const QString& arbeit = QStringLiteral("kategorie"))
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QLatin1String(kindOrdner), ordner);
    umgebung.insert(QLatin1String(kindArbeit), arbeit);
    umgebung.insert(QLatin1String(kindSchritt), QString::number(schritt));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {});
    if (!kind.waitForFinished(60000)) qFatal("child did not end");
    return kind.readAllStandardOutput().contains("U 1");
}

} // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLosesNothingThatReturned()
    {
        TestBook buch;
        const QString buchungen = buchungsdatei::pfad();
        for (int runde = 0; runde < 12; ++runde) {
            const Gemeldet gemeldet = lassenUndAbbrechen(buch.ordner.path(), 4 + runde * 7);

            const qint64 länge = QFileInfo(buchungen).size();
            QCOMPARE(länge % Buchungssatz::länge, 0);
            const qint64 anzahl = länge / Buchungssatz::länge;
            QVERIFY2(anzahl >= gemeldet.buchung,
                     qPrintable(QStringLiteral("%1 < %2").arg(anzahl).arg(gemeldet.buchung)));
            qint64 beschädigt = 0;
            buchungsdatei::durchlaufen(buchungen, [&](qint64 nummer, Satzansicht satz) {
                const bool heil = satz.stichwort() == QByteArray("Buchung ") + QByteArray::number(nummer)
                    && satz.betrag() == Betrag::ausCent(-nummer);
                if (!heil) beschädigt = nummer;
                return heil;
            });
            QCOMPARE(beschädigt, 0);

            zustandZurücksetzen();
            zustand().datenpfad = buch.ordner.path();
            zustand().buchname = QStringLiteral("Test");
            QVERIFY(optionenEinlesen(optionsdateiPfad()));
            const QString gelesen = zustand().kontenalle[1];
            const qint64 v = gelesen.mid(8).toLongLong();
            QVERIFY2(v >= gemeldet.optionen && v <= anzahl, qPrintable(gelesen));
            for (int i = 1; i <= 100; ++i) {
                QCOMPARE(zustand().kontenalle[i], gelesen);
                QCOMPARE(zustand().personen[i], gelesen);
            }
        }
    }

    void killedWhileRenamingLeavesEveryNameListed_data()
    {
        QTest::addColumn<bool>("voll");
        QTest::newRow("short lists") << false;
        QTest::newRow("full lists") << true; // no room for a second name in any list
    }
    void killedWhileRenamingLeavesEveryNameListed()
    {
        QFETCH(bool, voll);
        TestBook buch;
        umbenennbuchAnlegen(buch.ordner.path(), voll);
        const QStringList dateien = QDir(buch.ordner.path()).entryList(QDir::Files);
        for (int runde = 0; runde < 12; ++runde) {
            lassenUndAbbrechen(buch.ordner.path(), 1 + runde % 3, QStringLiteral("umbenennen"));
            const QStringList übrig = fremdeDateien(buch.ordner.path(), dateien); // the next start's clean-up

            bucheinstellungenSetzen(buch.ordner.path());
            const QStringList kategorien = kategoriedateiLesen(kategoriedateiPfad(0));
            const QStringList stichwörter = stichwortdateiAlleLesen(stichwortdateiPfad());
            QVERIFY(optionenEinlesen(optionsdateiPfad()));
            QStringList personen, konten;
            for (int i = 1; i <= 100; ++i) {
                if (!zustand().personen[i].isEmpty()) personen.append(zustand().personen[i]);
                if (!zustand().kontenalle[i].isEmpty()) konten.append(zustand().kontenalle[i]);
            }
            const QString pfad = buchungsdatei::pfad();
            QCOMPARE(QFileInfo(pfad).size(), qint64(2 * buchungenJeName + 1) * Buchungssatz::länge);
            QString fremd;
            QSet<QString> namen; // of every renamed kind, as the bookings carry them
            buchungsdatei::durchlaufen(pfad, [&](qint64, Satzansicht satz) {
                const QString kategorie = cp1252::decode(satz.kategorie()), person = cp1252::decode(satz.person());
                const QString konto = cp1252::decode(satz.konto1()), stichwort = cp1252::decode(satz.stichwort());
                if (kategorie != anfangsbestandKategorie && !kategorien.contains(kategorie))
                    fremd = QStringLiteral("category ") + kategorie;
                if (!person.isEmpty() && !personen.contains(person)) fremd = QStringLiteral("person ") + person;
                if (!konten.contains(konto)) fremd = QStringLiteral("account ") + konto;
                if (!stichwort.isEmpty() && !stichwörter.contains(kategorie + stichwort))
                    fremd = QStringLiteral("keyword ") + kategorie + stichwort;
                namen << kategorie << person << konto << stichwort;
                return fremd.isEmpty();
            });
            QVERIFY2(fremd.isEmpty(), qPrintable(fremd));
            // The file is wholly old or wholly new for each rename.
            for (const auto& [alt, neu] : {std::pair{kfz, auto_}, {anna, anne}, {giro, girokonto}, {kalt, warm}})
                QVERIFY2(namen.contains(alt) != namen.contains(neu), qPrintable(alt + QLatin1Char('/') + neu));
            // The category's keywords go with its name.
            QCOMPARE(stichwörter.contains(kfz + tanken), namen.contains(kfz));
            QCOMPARE(stichwörter.contains(auto_ + tanken), namen.contains(auto_));
            QVERIFY2(übrig.isEmpty(), qPrintable(übrig.join(QLatin1Char(' '))));
        }
    }

    // A category renamed with the keywords filed under it, killed before each step
    // that reaches the disk in turn: after the next start's clean-up the category
    // file, the keyword file and the booking file are all old or all new.
    void killedAtEveryStepOfACategoryRenameLeavesItWholeWithItsKeywords()
    {
        TestBook buch;
        const QString ordner = buch.ordner.path();
        constexpr int jeName = 20; // a child per step: a small book keeps it quick
        umbenennbuchAnlegen(ordner, false, jeName);
        const QStringList dateien = QDir(ordner).entryList(QDir::Files);
        bool altGeblieben = false, neuGeworden = false;
        for (int schritt = 1;; ++schritt) {
            QVERIFY2(schritt < 1000, "the rename never returns");
            bucheinstellungenSetzen(ordner);
            const QString vorher = kategoriedateiLesen(kategoriedateiPfad(0)).contains(kfz) ? kfz : auto_;
            const bool zurückgekehrt = umbenennenBisZumSchritt(ordner, schritt);
            const QStringList übrig = fremdeDateien(ordner, dateien); // the next start's clean-up

            bucheinstellungenSetzen(ordner);
            const QStringList kategorien = kategoriedateiLesen(kategoriedateiPfad(0));
            const QString name = kategorien.contains(kfz) ? kfz : auto_;
            const QString anderer = name == kfz ? auto_ : kfz;
            QVERIFY(!kategorien.contains(anderer));
            QStringList stichwörter = stichwortdateiAlleLesen(stichwortdateiPfad());
            stichwörter.sort();
            QCOMPARE(stichwörter, (QStringList{name + tanken, miete + kalt}));
            qint64 mitName = 0, mitAnderem = 0;
            buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64, Satzansicht satz) {
                const QString kategorie = cp1252::decode(satz.kategorie());
                mitName += kategorie == name && cp1252::decode(satz.stichwort()) == tanken;
                mitAnderem += kategorie == anderer;
                return true;
            });
            QCOMPARE(mitName, qint64(jeName));
            QCOMPARE(mitAnderem, qint64(0));
            QVERIFY2(übrig.isEmpty(), qPrintable(übrig.join(QLatin1Char(' '))));
            if (zurückgekehrt) {
                QVERIFY(name != vorher);
                break;
            }
            (name == vorher ? altGeblieben : neuGeworden) = true;
        }
        QVERIFY(altGeblieben);
        QVERIFY(neuGeworden);
    }

    void killedWhilePastingLeavesWholeGroupsOnly()
    {
        TestBook buch;
        const QString pfad = buchungsdatei::pfad();
        // A kill lands inside the write in only some rounds: the child spends most time building the records.
        for (int runde = 0; runde < 40; ++runde) {
            const Gemeldet gemeldet = lassenUndAbbrechen(buch.ordner.path(), 1 + runde % 3, QStringLiteral("einfügen"));
            const QStringList übrig = fremdeDateien(buch.ordner.path(), {QStringLiteral("Test_db.dat")}); // the next start

            bucheinstellungenSetzen(buch.ordner.path());
            const qint64 länge = QFileInfo(pfad).size();
            QCOMPARE(länge % (einfügungsgröße * Buchungssatz::länge), 0);
            QVERIFY(länge / Buchungssatz::länge >= gemeldet.buchung * einfügungsgröße);
            QVERIFY2(übrig.isEmpty(), qPrintable(übrig.join(QLatin1Char(' '))));
            QFile::remove(pfad);
        }
    }

    // A paste stopped dead leaves its journal; the next start cuts the booking file back
    // only where the journal's own append was torn in that very file. An append that
    // finished, with what was saved after it, a file another program put in its place
    // and a linked file outside the data folder stay as they are. The journal goes,
    // and the next paste goes through.
    void aPasteJournalCutsBackOnlyATornAppendOfItsFile_data()
    {
        QTest::addColumn<QString>("halt");   // where the paste stopped
        QTest::addColumn<QString>("danach"); // what became of the booking file before the next start
        QTest::addColumn<bool>("zurück");    // cut back to its length before the paste
        QTest::newRow("torn append") << "schreiben" << "" << true;
        QTest::newRow("torn append through a link inside the data folder") << "schreiben" << "link innen" << true;
        QTest::newRow("finished append, journal left") << "entfernen" << "" << false;
        QTest::newRow("finished append, a booking saved after it") << "entfernen" << "buchung" << false;
        QTest::newRow("torn append, file replaced by another program") << "schreiben" << "ersetzt" << false;
        QTest::newRow("torn append through a link out of the data folder") << "schreiben" << "link außen" << false;
    }
    void aPasteJournalCutsBackOnlyATornAppendOfItsFile()
    {
        QFETCH(QString, halt);
        QFETCH(QString, danach);
        QFETCH(bool, zurück);
        TestBook buch;
        TestDataFolder außen;
        const QString ordner = buch.ordner.path();
        const QString pfad = buchungsdatei::pfad();
        const QString journal = QDir(ordner).filePath(QStringLiteral("Test_db.anhang.journal"));
        buchungsdateiSchreiben({buchung(Ausgabe, tag).cent(1), buchung(Ausgabe, tag).cent(2), buchung(Ausgabe, tag).cent(3)});
        QString datei = pfad; // where the bookings lie
        if (danach.startsWith(QLatin1String("link"))) {
            datei = danach == QLatin1String("link innen") ? QDir(ordner).filePath(QStringLiteral("echt/Test_db.dat"))
                                                          : außen.filePath(QStringLiteral("Test_db.dat"));
            QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
            QVERIFY(QFile::rename(pfad, datei));
            QVERIFY(QFile::link(datei, pfad));
        }
        const qint64 vorher = QFileInfo(datei).size();

        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QLatin1String(kindOrdner), ordner);
        umgebung.insert(QLatin1String(kindArbeit), QStringLiteral("anhängen"));
        umgebung.insert(QLatin1String(kindHalt), halt);
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForFinished(20000));
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(journal));
        const qint64 nachher = vorher + eingefügt * Buchungssatz::länge;
        if (halt == QLatin1String("schreiben")) QVERIFY(QFileInfo(datei).size() > vorher && QFileInfo(datei).size() < nachher);
        else QCOMPARE(QFileInfo(datei).size(), nachher);

        if (danach == QLatin1String("buchung")) buchungsdatei::anhängen(pfad, buchung(Einnahme, tag).cent(4));
        if (danach == QLatin1String("ersetzt")) {
            // Another program's file of the same length, renamed into place.
            const QString neu = datei + QStringLiteral(".neu");
            QFile f(neu);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(QByteArray(QFileInfo(datei).size(), 'x')) == QFileInfo(datei).size());
            f.close();
            QVERIFY(::rename(QFile::encodeName(neu).constData(), QFile::encodeName(datei).constData()) == 0);
        }
        QFile vor(datei);
        QVERIFY(vor.open(QIODevice::ReadOnly));
        const QByteArray davor = vor.readAll();
        vor.close();

        datenordnerAufräumen(ordner); // the next start
        QFile nach(datei);
        QVERIFY(nach.open(QIODevice::ReadOnly));
        QCOMPARE(nach.readAll(), zurück ? davor.left(vorher) : davor);
        nach.close();
        QVERIFY(!QFileInfo::exists(journal));

        // A start after it changes nothing more; the next paste appends its bookings whole.
        datenordnerAufräumen(ordner);
        QCOMPARE(QFileInfo(datei).size(), zurück ? vorher : davor.size());
        const qint64 ganze = buchungsdatei::anzahl(pfad);
        buchungsdatei::alleAnhängen(pfad, {buchung(Ausgabe, tag).cent(5), buchung(Ausgabe, tag).cent(6)});
        QCOMPARE(buchungsdatei::anzahl(pfad), ganze + 2);
        QCOMPARE(QFileInfo(datei).size(), (ganze + 2) * Buchungssatz::länge);
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(QFileInfo(pfad).isSymLink(), danach.startsWith(QLatin1String("link")));
    }

    // After the next start every listed book holds its whole import and its lists,
    // a booking file of a book the list lacks holds one whole import (the import of
    // that name is refused, so nothing joins it and nothing is moved aside), and the
    // open book is as it was.
    void killedWhileImportingIntoANewBookLeavesItWholeOrAbsent()
    {
        TestBook buch;
        const QString ordner = buch.ordner.path();
        umbenennbuchAnlegen(ordner);
        buchlisteSchreiben(buchlistePfad(), {QStringLiteral("Test"), {QStringLiteral("Test")}});
        const QByteArray offen = buchungsdatei::inhalt(buchungsdatei::pfad());
        for (int runde = 0; runde < 20; ++runde) {
            const Gemeldet gemeldet = lassenUndAbbrechen(ordner, runde % 3, QStringLiteral("importieren"));
            datenordnerAufräumen(ordner);

            bucheinstellungenSetzen(ordner);
            const QStringList bücher = buchlisteLesen(buchlistePfad()).bücher;
            QCOMPARE(bücher.first(), QStringLiteral("Test"));
            QVERIFY(bücher.size() - 1 >= gemeldet.buchung);
            QCOMPARE(buchungsdatei::inhalt(buchungsdatei::pfad()), offen);
            for (const QString& name : bücher.mid(1)) {
                for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat"})
                    QVERIFY2(QFileInfo::exists(QDir(ordner).filePath(name + QLatin1String(endung))),
                             qPrintable(name + QLatin1String(endung)));
                const QString pfad = QDir(ordner).filePath(name + QStringLiteral("_db.dat"));
                ganzerImport(pfad, name);
            }
            // A book the list lacks holds one whole import, and only the kill of its import left it.
            qint64 ungelistet = 0;
            for (const QString& datei : QDir(ordner).entryList({QStringLiteral("*_db.dat")}, QDir::Files)) {
                const QString name = datei.chopped(7);
                if (bücher.contains(name) || name == QLatin1String("Test")) continue;
                ++ungelistet;
                ganzerImport(QDir(ordner).filePath(datei), name);
            }
            QVERIFY(ungelistet <= runde + 1);
            // Besides the data files only the records of the lists the program wrote empty and of what it
            // left in the booking files.
            QStringList übrig = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(
                QRegularExpression(QStringLiteral("^(?!.*\\.dat$)")));
            übrig.removeAll(QFileInfo(kopienschutz::leerlistenpfad(ordner)).fileName());
            übrig.removeAll(hinterlassenliste);
            QVERIFY2(übrig.isEmpty(), qPrintable(übrig.join(QLatin1Char(' '))));
        }
        QVERIFY(!QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("verwaist"))));
    }

    // The book's seven files, each holding its own suffix, switch names with the
    // list: after the next start's clean-up the list names the book under the name
    // all seven carry, and no file of the other name or of the switch is left.
    void killedWhileRenamingABookLeavesItUnderOneName()
    {
        TestBook buch;
        const QString ordner = buch.ordner.path();
        bucheinstellungenSetzen(ordner);
        buchlisteSchreiben(buchlistePfad(), {QStringLiteral("Test"), {QStringLiteral("Test"), buchA}});
        for (const QString& endung : buchdateiendungen()) QVERIFY(buch.ordner.write(buchA + endung, endung.toUtf8()));
        QVERIFY(buch.ordner.write(QStringLiteral("Test_db.dat"), "Test"));
        for (int runde = 0; runde < 24; ++runde) {
            lassenUndAbbrechen(ordner, runde % 3, QStringLiteral("buchumbenennen"));
            datenordnerAufräumen(ordner);

            const Buchliste liste = buchlisteLesen(QDir(ordner).filePath(QStringLiteral("db.dat")));
            QCOMPARE(liste.aktuell, QStringLiteral("Test"));
            QCOMPARE(liste.bücher.size(), 2);
            const QString name = liste.bücher[1];
            QVERIFY2(name == buchA || name == buchB, qPrintable(name));
            QStringList erwartet{QStringLiteral("Test_db.dat"), QStringLiteral("db.dat")};
            for (const QString& endung : buchdateiendungen()) {
                QCOMPARE(buch.ordner.read(name + endung), endung.toUtf8());
                erwartet << name + endung;
            }
            erwartet.sort();
            QStringList da = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
            da.removeAll(hinterlassenliste);
            da.sort();
            QCOMPARE(da, erwartet);
        }
    }

    // Two backups of ten files loaded by turns and killed at random moments: after
    // the next start's clean-up every file is there, all of one backup, whole, and
    // nothing else is left.
    void killedWhileRestoringLeavesOneWholeVersion()
    {
        TestDataFolder daten, sicherungA, sicherungB;
        QStringList namen;
        for (int i = 1; i <= 10; ++i) namen << QStringLiteral("datei%1.dat").arg(i);
        for (const QString& name : namen) {
            QVERIFY(sicherungA.write(name, QByteArray(256 * 1024, 'A')));
            QVERIFY(sicherungB.write(name, QByteArray(192 * 1024, 'B')));
            QVERIFY(daten.write(name, QByteArray(256 * 1024, 'A')));
        }
        QStringList sortiert = namen;
        sortiert.sort();
        const QString sicherungen = sicherungA.path() + QLatin1Char(';') + sicherungB.path();
        for (int runde = 0; runde < 24; ++runde) {
            lassenUndAbbrechen(daten.path(), runde % 3, QStringLiteral("wiederherstellen"), sicherungen);
            datenordnerAufräumen(daten.path());

            const auto inhalt = daten.contents();
            QCOMPARE(inhalt.keys(), sortiert);
            const QByteArray erste = inhalt.first();
            QVERIFY(erste == QByteArray(256 * 1024, 'A') || erste == QByteArray(192 * 1024, 'B'));
            for (const QByteArray& bytes : inhalt) QVERIFY2(bytes == erste, "a mix of two backups");
        }
    }

    // A book deleted and killed before each of its steps on the disk: after the next start's
    // clean-up the list names it with all seven of its files, or no longer names it.
    void killedWhileDeletingABookLeavesItListedWholeOrUnlisted()
    {
        TestBook buch;
        const QString ordner = buch.ordner.path();
        bool fertig = false;
        for (int schritt = 1; !fertig; ++schritt) {
            bucheinstellungenSetzen(ordner);
            buchlisteSchreiben(buchlistePfad(), {QStringLiteral("Test"), {QStringLiteral("Test"), buchA}});
            for (const QString& endung : buchdateiendungen()) QVERIFY(buch.ordner.write(buchA + endung, endung.toUtf8()));
            fertig = umbenennenBisZumSchritt(ordner, schritt, QStringLiteral("buchlöschen"));
            QVERIFY2(schritt < 100, "the delete never returned");
            datenordnerAufräumen(ordner);

            const QStringList bücher = buchlisteLesen(QDir(ordner).filePath(QStringLiteral("db.dat"))).bücher;
            const QString wo = QStringLiteral("step %1").arg(schritt);
            if (bücher.contains(buchA)) {
                for (const QString& endung : buchdateiendungen())
                    QVERIFY2(buch.ordner.read(buchA + endung) == endung.toUtf8(), qPrintable(wo + QLatin1Char(' ') + endung));
            } else {
                QVERIFY2(bücher == QStringList{QStringLiteral("Test")}, qPrintable(wo));
            }
        }
        for (const QString& endung : buchdateiendungen()) QVERIFY(!buch.ordner.exists(buchA + endung));
    }

    // A start that puts the template's list in place of a lost one, killed before
    // each of its steps on the disk: the next start either tells the loss again or
    // finds the template's list guarded, so neither snapshot loses the lost list.
    void killedWhilePuttingInTheTemplateListKeepsTheLostListsCopies()
    {
        TestBook buch;
        const QString wurzel = buch.ordner.path();
        installationEinrichten(buch.fakes, wurzel);
        datenordnerEinrichten();
        const QDir daten(zustand().datenpfad);
        for (const char* endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(daten.filePath(QStringLiteral("_Beispiel_") + QLatin1String(endung)),
                                daten.filePath(QStringLiteral("Haus") + QLatin1String(endung))));
        buchlisteSchreiben(daten.filePath(QStringLiteral("db.dat")),
                           {QStringLiteral("Haus"), {QStringLiteral("_Beispiel_"), QStringLiteral("Haus")}});
        const QByteArray liste = buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/db.dat"));
        sichstart();
        sichende();
        const auto kopie = [&](const char* wo) { return buch.ordner.read(QStringLiteral("home/Zelvora-Haushaltsbuch/") + QLatin1String(wo) + QStringLiteral("/db.dat")); };
        QCOMPARE(kopie("start"), liste);
        QCOMPARE(kopie("ende"), liste);

        bool fertig = false;
        for (int schritt = 1; !fertig; ++schritt) {
            QVERIFY(QFile::remove(daten.filePath(QStringLiteral("db.dat"))));
            QFile::remove(kopienschutz::listenpfad(daten.path()));
            fertig = umbenennenBisZumSchritt(wurzel, schritt, QStringLiteral("liste"));
            QVERIFY2(schritt < 100, "the start never returned");

            // The next start, and its exit.
            zustandZurücksetzen();
            const bool gefragt = !daten.exists(QStringLiteral("db.dat"));
            if (gefragt) buch.fakes.messageBox.setNextAnswer(platform::vbNo);
            datenordnerEinrichten();
            sichstart();
            sichende();
            QCOMPARE(buch.fakes.messageBox.unexpected, QStringList());
            QCOMPARE(buch.fakes.messageBox.pendingAnswers(), 0);
            QVERIFY2(kopie("start") == liste, qPrintable(QStringLiteral("step %1").arg(schritt)));
            QVERIFY2(kopie("ende") == liste, qPrintable(QStringLiteral("step %1").arg(schritt)));
            QVERIFY(daten.exists(QStringLiteral("db.dat")));
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kindOrdner)) return arbeitenBisZumAbbruch(argc, argv);
    QCoreApplication app(argc, argv);
    CrashSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crash_safety.moc"
