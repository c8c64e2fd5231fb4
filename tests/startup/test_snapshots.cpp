// Flat copies of the data files: the copy itself, the start and exit snapshots,
// the automatic backup and the file naming the last backup folder.

#include "common/booking_file.h"
#include "common/file_identity.h"
#include "safety_net/left_behind.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "startup/backup_path_file.h"
#include "startup/book_list.h"
#include "safety_net/damaged_book_check.h"
#include "startup/data_copy.h"
#include "safety_net/snapshots.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <filesystem>

class SnapshotsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    std::unique_ptr<TestDataFolder> aussen; // a place outside the data folder
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& daten() const { return buch->ordner; }

    // Data folder: two data files of the book, a shared one, and what must never be copied.
    void datenordnerFüllen()
    {
        daten().write(QStringLiteral("Test_db.dat"), "buchungen neu");
        daten().write(QStringLiteral("db.dat"), "Test\r\n");
        daten().write(QStringLiteral("tips.dat"), " 0 \r\n");
        daten().write(QStringLiteral("notiz.txt"), "kein Datenfile");
        daten().write(QStringLiteral("Test_db.dat.bak"), "andere Endung");
        daten().write(QStringLiteral("old/alt.dat"), "im Unterordner");
    }
    QStringList erwartet() const
    {
        return {QStringLiteral("Test_db.dat"), QStringLiteral("db.dat"), QStringLiteral("tips.dat")};
    }
    QStringList boxTitel()
    {
        QStringList titel;
        for (const auto& box : fakes().messageBox.shown) titel << box.title;
        return titel;
    }
    QByteArray lesen(const QString& pfad) const
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    // What a new start of the program has: a fresh shared state on the same book.
    void neuerLauf() const
    {
        zustandZurücksetzen();
        zustand().datenpfad = daten().path();
        zustand().buchname = QStringLiteral("Test");
    }
    // Every file of the data folder still holds what datenordnerFüllen wrote.
    void datenUnverändert() const
    {
        QCOMPARE(daten().read(QStringLiteral("Test_db.dat")), QByteArray("buchungen neu"));
        QCOMPARE(daten().read(QStringLiteral("db.dat")), QByteArray("Test\r\n"));
        QCOMPARE(daten().read(QStringLiteral("tips.dat")), QByteArray(" 0 \r\n"));
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        aussen = std::make_unique<TestDataFolder>();
        datenordnerFüllen();
    }

    void copyTakesExactlyTheDataFilesDirectlyInTheFolder()
    {
        const QString ziel = aussen->filePath(QStringLiteral("stick"));
        aussen->write(QStringLiteral("stick/Test_db.dat"), "buchungen alt");
        aussen->write(QStringLiteral("stick/fremd.txt"), "bleibt");
        daten().write(QStringLiteral("GROSS.DAT"), "Endung in Großbuchstaben");

        const QStringList kopiert = datdateienKopieren(daten().path(), ziel);

        QStringList alle = erwartet() << QStringLiteral("GROSS.DAT");
        alle.sort();
        QStringList zurück = kopiert;
        zurück.sort();
        QCOMPARE(zurück, alle);
        QStringList imZiel = QDir(ziel).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        imZiel.sort();
        QStringList erwartetImZiel = alle << QStringLiteral("fremd.txt");
        erwartetImZiel.sort();
        QCOMPARE(imZiel, erwartetImZiel);
        QCOMPARE(aussen->read(QStringLiteral("stick/Test_db.dat")), QByteArray("buchungen neu"));
        QCOMPARE(aussen->read(QStringLiteral("stick/fremd.txt")), QByteArray("bleibt"));
    }

    void copyFailureLeavesTheTargetAsItWas()
    {
        const QString ziel = aussen->filePath(QStringLiteral("stick"));
        aussen->write(QStringLiteral("stick/Test_db.dat"), "buchungen alt");
        // A folder where the copy of tips.dat has to go makes that copy fail,
        // after Test_db.dat and db.dat were already copied.
        QVERIFY(QDir().mkpath(ziel + QStringLiteral("/tips.dat.partial/x")));

        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, datdateienKopieren(daten().path(), ziel));

        QCOMPARE(aussen->read(QStringLiteral("stick/Test_db.dat")), QByteArray("buchungen alt"));
        QVERIFY(!aussen->exists(QStringLiteral("stick/db.dat")));
        QVERIFY(!aussen->exists(QStringLiteral("stick/Test_db.dat.partial")));
        QVERIFY(!aussen->exists(QStringLiteral("stick/db.dat.partial")));
    }

    void copyNeverOntoItself_data()
    {
        QTest::addColumn<QString>("ziel"); // relative to the outside folder; "<daten>" is the data folder
        QTest::newRow("same path") << QStringLiteral("<daten>");
        QTest::newRow("trailing separator") << QStringLiteral("<daten>/");
        QTest::newRow("through ..") << QStringLiteral("<daten>/old/..");
        QTest::newRow("through a link") << QStringLiteral("link");
    }
    void copyNeverOntoItself()
    {
        QFETCH(QString, ziel);
        QVERIFY(QFile::link(daten().path(), aussen->filePath(QStringLiteral("link"))));
        ziel = ziel.startsWith(QLatin1String("<daten>")) ? ziel.replace(QStringLiteral("<daten>"), daten().path())
                                                         : aussen->filePath(ziel);
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, datdateienKopieren(daten().path(), ziel));
        datenUnverändert();
        QVERIFY(!daten().exists(QStringLiteral("db.dat.partial")));
    }

    void folderInsideComparesCanonicalPaths_data()
    {
        QTest::addColumn<QString>("pfad"); // "<daten>" the data folder, "<aussen>" the outside folder
        QTest::addColumn<bool>("innen");
        QTest::newRow("data folder") << QStringLiteral("<daten>") << true;
        QTest::newRow("subfolder") << QStringLiteral("<daten>/ende") << true;
        QTest::newRow("missing deeper folder") << QStringLiteral("<daten>/neu/tiefer") << true;
        QTest::newRow("link to the data folder") << QStringLiteral("<aussen>/link") << true;
        QTest::newRow("below a link to it") << QStringLiteral("<aussen>/link/old") << true;
        QTest::newRow("in and out again") << QStringLiteral("<daten>/old/../..") << false;
        QTest::newRow("out and in again") << QStringLiteral("<aussen>/../") + QStringLiteral("<datenname>/old") << true;
        QTest::newRow("sibling with the same prefix") << QStringLiteral("<daten>2") << false;
        QTest::newRow("parent") << QStringLiteral("<daten>/..") << false;
        QTest::newRow("outside") << QStringLiteral("<aussen>/stick") << false;
    }
    void folderInsideComparesCanonicalPaths()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, innen);
        QVERIFY(QFile::link(daten().path(), aussen->filePath(QStringLiteral("link"))));
        pfad.replace(QStringLiteral("<daten>"), daten().path());
        pfad.replace(QStringLiteral("<aussen>"), aussen->path());
        pfad.replace(QStringLiteral("<datenname>"), QDir(daten().path()).dirName());
        QCOMPARE(isSameOrInsideFolder(pfad, daten().path()), innen);
    }

    void startSnapshotReplacesTheDataFiles()
    {
        daten().write(QStringLiteral("start/weg.dat"), "Buch, das es nicht mehr gibt");
        daten().write(QStringLiteral("start/Test_db.dat"), "buchungen alt");
        daten().write(QStringLiteral("start/liesmich.txt"), "bleibt");

        sichstart();

        QStringList imStart = QDir(daten().filePath(QStringLiteral("start"))).entryList({QStringLiteral("*.dat")});
        imStart.sort();
        QCOMPARE(imStart, erwartet());
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), QByteArray("buchungen neu"));
        QVERIFY(daten().exists(QStringLiteral("start/liesmich.txt")));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // The start snapshot reuses a copy that already holds the book's bytes; whatever it
    // reuses, the start copy keeps the bytes of the start through saves and the exit snapshot.
    // A link to the book or a second name of its file holds its bytes but is no copy.
    void startCopyKeepsTheStartThroughSavesAndExit_data()
    {
        QTest::addColumn<QString>("vorhanden");
        QTest::addColumn<QByteArray>("inhalt"); // "->" a symbolic link to the book, "=" a second name of it
        QTest::newRow("exit copy of the same book") << QStringLiteral("ende/Test_db.dat") << QByteArray("buchungen neu");
        QTest::newRow("exit copy of an older book") << QStringLiteral("ende/Test_db.dat") << QByteArray("buchungen alt");
        QTest::newRow("exit copy of the same length") << QStringLiteral("ende/Test_db.dat")
                                                      << QByteArray("buchungen ALT");
        QTest::newRow("start copy of the same book") << QStringLiteral("start/Test_db.dat")
                                                     << QByteArray("buchungen neu");
        QTest::newRow("no copy yet") << QString() << QByteArray();
        QTest::newRow("start copy a link to the book") << QStringLiteral("start/Test_db.dat") << QByteArray("->");
        QTest::newRow("start copy a second name of the book") << QStringLiteral("start/Test_db.dat") << QByteArray("=");
        QTest::newRow("exit copy a link to the book") << QStringLiteral("ende/Test_db.dat") << QByteArray("->");
        QTest::newRow("exit copy a second name of the book") << QStringLiteral("ende/Test_db.dat") << QByteArray("=");
    }
    void startCopyKeepsTheStartThroughSavesAndExit()
    {
        QFETCH(QString, vorhanden);
        QFETCH(QByteArray, inhalt);
        const QString buch = daten().filePath(QStringLiteral("Test_db.dat"));
        if (inhalt == "->" || inhalt == "=") {
            QVERIFY(QDir().mkpath(QFileInfo(daten().filePath(vorhanden)).path()));
            std::error_code fehler;
            if (inhalt == "->") std::filesystem::create_symlink(buch.toStdString(), daten().filePath(vorhanden).toStdString(), fehler);
            else std::filesystem::create_hard_link(buch.toStdString(), daten().filePath(vorhanden).toStdString(), fehler);
            QVERIFY(!fehler);
        } else if (!vorhanden.isEmpty()) {
            daten().write(vorhanden, inhalt);
        }

        sichstart();
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), QByteArray("buchungen neu"));

        // A save writes into the book in place, then the run ends.
        const auto speichern = [&](qint64 stelle, const QByteArray& bytes) {
            QFile buchdatei(daten().filePath(QStringLiteral("Test_db.dat")));
            return buchdatei.open(QIODevice::ReadWrite) && buchdatei.seek(stelle) && buchdatei.write(bytes) == bytes.size();
        };
        QVERIFY(speichern(10, "NEU"));
        sichende();
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), QByteArray("buchungen NEU"));
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), QByteArray("buchungen neu"));

        // The next start takes the exit copy's bytes, and the next exit leaves them to the start copy.
        sichstart();
        QVERIFY(speichern(0, "B"));
        sichende();
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), QByteArray("buchungen NEU"));
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), QByteArray("Buchungen NEU"));

        // Start and exit copy may now be one file: a restore of it puts a file of the
        // book's own into the data folder, and saving into the book reaches neither copy.
        sichstart();
        copyFilesThenSwitch(daten().filePath(QStringLiteral("start")), daten().path(),
                            {{QStringLiteral("Test_db.dat"), QStringLiteral("Test_db.dat")}});
        QVERIFY(speichern(0, "X"));
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), QByteArray("Buchungen NEU"));
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), QByteArray("Buchungen NEU"));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // A session that changed the book leaves notes at its exit: the next start neither
    // checks the book nor compares it with the exit copy again, and its copy is right.
    void theStartAfterASessionWithChangesReadsTheBookNoMore()
    {
        QVERIFY(daten().write(QStringLiteral("Test_db.dat"), buchungsdateiBytes(2000)));
        sichstart();
        // The session's bookings, saved a few seconds before its exit.
        QVERIFY(daten().write(QStringLiteral("Test_db.dat"), buchungsdateiBytes(2010)));
        QTest::qSleep(2100);
        sichende();
        buchungsdateiFürDenNächstenStartPrüfen();
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), buchungsdateiBytes(2010));

        neuerLauf();
        const qint64 vorher = gelesenVonDiesemProzess();
        const Ladebefund befund = buchungsdateiVorDemLaden(daten().path(), QStringLiteral("Test"));
        sichstart();
        QCOMPARE_LT(gelesenVonDiesemProzess() - vorher, qint64(Buchungssatz::länge) * 100);
        QCOMPARE(befund.datei.art, Buchungsdateibefund::heil);
        QCOMPARE(befund.datei.sätze, qint64(2010));
        QCOMPARE(daten().read(QStringLiteral("start/Test_db.dat")), buchungsdateiBytes(2010));
    }

    // Start and exit copy may be links of one file: linking or replacing one changes the other's identity,
    // not its bytes, and it stays known by what it was noted to hold, not read again. A copy changed from
    // outside meanwhile is not.
    void aCopyLinkedWithTheOtherSnapshotStaysKnown_data()
    {
        QTest::addColumn<bool>("vonAussen"); // the start copy is written into from outside before the exit
        QTest::newRow("untouched") << false;
        QTest::newRow("changed from outside") << true;
    }
    void aCopyLinkedWithTheOtherSnapshotStaysKnown()
    {
        QFETCH(bool, vonAussen);
        const QString pfad = daten().filePath(QStringLiteral("Test_db.dat"));
        const QString start = daten().filePath(QStringLiteral("start/Test_db.dat"));
        const QString ende = daten().filePath(QStringLiteral("ende/Test_db.dat"));
        QVERIFY(daten().write(QStringLiteral("Test_db.dat"), buchungsdateiBytes(20)));
        const auto speichern = [&](const QString& kommentar) {
            Buchungssatz satz = buchungsdatei::lesen(pfad, 5);
            satz.zusatzfeld1 = kommentar;
            buchungsdatei::schreiben(pfad, 5, satz);
        };
        const auto bekannt = [&](const QString& kopie) {
            const std::optional<hinterlassen::Stand> notiert = hinterlassen::kopienstand(daten().path(), kopie);
            return notiert && *notiert == hinterlassen::standVon(kopie);
        };
        sichstart();
        speichern(QStringLiteral("eins"));
        sichende();
        QVERIFY(bekannt(ende));

        // The next start links its copy from the exit copy, which holds the book's bytes.
        neuerLauf();
        sichstart();
        QCOMPARE(dateikennung(start)->knoten, dateikennung(ende)->knoten);
        QVERIFY(bekannt(start));
        QVERIFY(bekannt(ende));

        if (vonAussen) {
            QTest::qSleep(20); // a later step of the file system's clock
            QFile kopie(start);
            QVERIFY(kopie.open(QIODevice::ReadWrite) && kopie.seek(100) && kopie.write("X", 1) == 1);
        }
        speichern(QStringLiteral("zwei"));
        sichende();
        QVERIFY(bekannt(ende));
        QCOMPARE(bekannt(start), !vonAussen);
    }

    void exitSnapshotAndAutomaticBackup_data()
    {
        QTest::addColumn<int>("autosicherung");
        QTest::newRow("backup off") << 0;
        QTest::newRow("backup on") << 1;
    }
    void exitSnapshotAndAutomaticBackup()
    {
        QFETCH(int, autosicherung);
        zustand().autosicherung = autosicherung;
        zustand().sicherungsordner = aussen->filePath(QStringLiteral("stick"));
        // The previous exit had two books that are gone now: one deleted in the program, one whose
        // file a sync tool removed.
        const QByteArray weg = buchungsdateiVon(QStringLiteral("Weg")), fort = buchungsdateiVon(QStringLiteral("Fort"));
        for (const QString& ort : {QStringLiteral("ende/"), QStringLiteral("stick/")}) {
            TestDataFolder const& wo = ort == QLatin1String("ende/") ? daten() : *aussen;
            wo.write(ort + QStringLiteral("Weg_db.dat"), weg);
            wo.write(ort + QStringLiteral("Fort_db.dat"), fort);
            wo.write(ort + QStringLiteral("Test_db.dat"), "buchungen alt");
        }
        aussen->write(QStringLiteral("stick/eigene.dat"), "gehört dem Anwender"); // never in ende
        daten().write(QStringLiteral("Weg_db.dat"), weg);
        daten().write(QStringLiteral("Fort_db.dat"), fort);
        sichstart();
        QCOMPARE(buchdateienLöschen(daten().path(), QStringLiteral("Weg"), {QStringLiteral("Test")}),
                 QStringList{QStringLiteral("Weg_db.dat")});
        QVERIFY(QFile::remove(daten().filePath(QStringLiteral("Fort_db.dat"))));

        sichende();

        QStringList inEnde = QDir(daten().filePath(QStringLiteral("ende"))).entryList(QDir::Files);
        inEnde.sort();
        QCOMPARE(inEnde, QStringList{QStringLiteral("Fort_db.dat")} + erwartet());
        QCOMPARE(daten().read(QStringLiteral("ende/Fort_db.dat")), fort);
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), QByteArray("buchungen neu"));

        QStringList imStick = QDir(aussen->filePath(QStringLiteral("stick"))).entryList(QDir::Files);
        imStick.sort();
        QStringList imStickErwartet = autosicherung
            ? erwartet() << QStringLiteral("Fort_db.dat") << QStringLiteral("eigene.dat")
            : QStringList{QStringLiteral("Fort_db.dat"), QStringLiteral("Test_db.dat"), QStringLiteral("Weg_db.dat"),
                          QStringLiteral("eigene.dat")};
        imStickErwartet.sort();
        QCOMPARE(imStick, imStickErwartet);
        QCOMPARE(aussen->read(QStringLiteral("stick/Test_db.dat")),
                 autosicherung ? QByteArray("buchungen neu") : QByteArray("buchungen alt"));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // A booking file torn since its last whole copy, new or old, never replaces that copy in the
    // start or exit snapshot or the automatic backup, wherever the whole copy lies: it stays, or is
    // kept aside below "aufbewahrt". A file torn as its copy was is copied as usual.
    void aTornBookingFileKeepsItsWholeCopy_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("ganz");
        QTest::addColumn<int>("länge");
        QTest::addColumn<QString>("kopie"); // where the whole copy lies
        const QByteArray neu = buchungsdateiBytes(3), alt = zerrisseneAlteBuchungsdatei(QStringLiteral("Alt"), 3, 0);
        for (const char* kopie : {"start", "ende", "stick"}) {
            for (const int länge : {216, 300, 1000})
                QTest::addRow("new cut to %d bytes, whole in %s", länge, kopie) << "Test_db.dat" << neu << länge << kopie;
            for (const int länge : {100, 300, 500})
                QTest::addRow("old cut to %d bytes, whole in %s", länge, kopie) << "Alt.dat" << alt << länge << kopie;
        }
    }
    void aTornBookingFileKeepsItsWholeCopy()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, ganz);
        QFETCH(int, länge);
        QFETCH(QString, kopie);
        const auto lauf = [this] {
            neuerLauf();
            zustand().autosicherung = 1;
            zustand().sicherungsordner = aussen->filePath(QStringLiteral("stick"));
            sichstart();
            sichende();
        };
        QVERIFY(QDir().mkpath(aussen->filePath(QStringLiteral("stick"))));
        const TestDataFolder& wo = kopie == QLatin1String("stick") ? *aussen : daten();
        QVERIFY(wo.write(kopie + QLatin1Char('/') + datei, ganz));
        QVERIFY(daten().write(datei, ganz.first(länge)));
        for (int n = 1; n <= 2; ++n) {
            lauf();
            QStringList ganzeKopien;
            for (const TestDataFolder* ordner : {&daten(), static_cast<const TestDataFolder*>(aussen.get())}) {
                const QMap<QString, QByteArray> alles = ordner->contents();
                for (auto it = alles.cbegin(); it != alles.cend(); ++it)
                    if (it.value() == ganz) ganzeKopien << it.key();
            }
            QVERIFY2(!ganzeKopien.isEmpty(), qPrintable(QStringLiteral("run %1").arg(n)));
            // Kept aside once: a torn copy in a snapshot is never kept.
            QCOMPARE(QDir(daten().filePath(QStringLiteral("aufbewahrt")))
                         .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                         .size(),
                     1);
        }
        QCOMPARE(daten().read(datei), ganz.first(länge));
        QVERIFY(fakes().messageBox.shown.isEmpty());

        // Torn like its copy, the file is copied: nothing whole is lost.
        QVERIFY(wo.write(kopie + QLatin1Char('/') + datei, ganz.first(länge - 1)));
        kopienschutz::freigeben(daten().path(), {datei});
        lauf();
        QCOMPARE(wo.read(kopie + QLatin1Char('/') + datei), ganz.first(länge));
    }

    void automaticBackupRefusesUnusableFolders_data()
    {
        QTest::addColumn<QString>("ordner"); // "<daten>" the data folder, "<aussen>" the outside folder
        QTest::newRow("removed stick") << QStringLiteral("<aussen>/fehlt");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("stick");
        QTest::newRow("data folder") << QStringLiteral("<daten>");
        QTest::newRow("exit snapshot folder") << QStringLiteral("<daten>/ende");
        QTest::newRow("data folder through ..") << QStringLiteral("<daten>/old/..");
        QTest::newRow("link to the data folder") << QStringLiteral("<aussen>/link");
    }
    void automaticBackupRefusesUnusableFolders()
    {
        QFETCH(QString, ordner);
        QVERIFY(QFile::link(daten().path(), aussen->filePath(QStringLiteral("link"))));
        ordner.replace(QStringLiteral("<daten>"), daten().path());
        ordner.replace(QStringLiteral("<aussen>"), aussen->path());
        zustand().autosicherung = 1;
        zustand().sicherungsordner = ordner;
        daten().write(QStringLiteral("ende/Test_db.dat"), "buchungen alt");
        daten().write(QStringLiteral("ende/Weg_db.dat"), "gelöschtes Buch");
        daten().write(QStringLiteral("Weg_db.dat"), "liegt wieder im Datenordner");

        sichende();

        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Automatische Sicherheitskopie")});
        QCOMPARE(fakes().messageBox.shown.first().prompt,
                 QStringLiteral("Die Sicherheitskopie konnte nicht oder nicht vollständig erstellt werden.\r\n\r\n"
                                "Überprüfen Sie bitte den Pfad Ihrer Sicherheitskopie im Menü "
                                "'Einstellungen'/'Optionen'."));
        QCOMPARE(fakes().messageBox.shown.first().style, int(platform::vbExclamation));
        // The exit snapshot is still made, and nothing in the data folder is touched.
        QCOMPARE(daten().read(QStringLiteral("ende/Test_db.dat")), QByteArray("buchungen neu"));
        datenUnverändert();
        QCOMPARE(daten().read(QStringLiteral("Weg_db.dat")), QByteArray("liegt wieder im Datenordner"));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("stick"))));
    }

    void exitFailuresShowOneBox_data()
    {
        QTest::addColumn<int>("autosicherung");
        QTest::addColumn<QString>("titel");
        QTest::newRow("backup off") << 0 << QStringLiteral("Sicherheitskopie");
        QTest::newRow("backup on") << 1 << QStringLiteral("Automatische Sicherheitskopie");
    }
    void exitFailuresShowOneBox()
    {
        QFETCH(int, autosicherung);
        QFETCH(QString, titel);
        // A file named `ende` lets the exit snapshot fail; the backup folder is missing too.
        daten().write(QStringLiteral("ende"), "kein Ordner");
        zustand().autosicherung = autosicherung;
        zustand().sicherungsordner = aussen->filePath(QStringLiteral("fehlt"));

        sichende();

        QCOMPARE(boxTitel(), QStringList{titel});
        datenUnverändert();
        QCOMPARE(daten().read(QStringLiteral("ende")), QByteArray("kein Ordner"));
    }

    void snapshotFailuresAreReportedOncePerRun()
    {
        daten().write(QStringLiteral("start"), "kein Ordner");
        daten().write(QStringLiteral("ende"), "kein Ordner");
        sichstart();
        sichstart();
        sichende();
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Sicherheitskopie")});
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QDir::toNativeSeparators(daten().filePath("start"))));
        QCOMPARE(daten().read(QStringLiteral("start")), QByteArray("kein Ordner"));
    }

    // One file that cannot be copied keeps its old copy; the others are renewed.
    void aFailedFileKeepsItsPreviousCopy_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("start") << QStringLiteral("start");
        QTest::newRow("ende") << QStringLiteral("ende");
    }
    void aFailedFileKeepsItsPreviousCopy()
    {
        QFETCH(QString, ordner);
        daten().write(ordner + QStringLiteral("/db.dat"), "buchliste alt");
        daten().write(ordner + QStringLiteral("/Test_db.dat"), "buchungen alt");
        // A folder where the copy of db.dat has to go first makes that copy fail.
        QVERIFY(QDir().mkpath(daten().filePath(ordner + QStringLiteral("/db.dat.partial/x"))));

        if (ordner == QLatin1String("start")) sichstart();
        else sichende();

        QCOMPARE(daten().read(ordner + QStringLiteral("/db.dat")), QByteArray("buchliste alt"));
        QCOMPARE(daten().read(ordner + QStringLiteral("/Test_db.dat")), QByteArray("buchungen neu"));
        QCOMPARE(daten().read(ordner + QStringLiteral("/tips.dat")), QByteArray(" 0 \r\n"));
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Sicherheitskopie")});
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(QStringLiteral("db.dat")));
    }

    // A file gone since before this run may be lost by damage: its copies stay
    // for the restore program.
    void copiesOfFilesMissingBeforeTheStartStay()
    {
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")})
            daten().write(ort + QStringLiteral("Verloren_db.dat"), "letzte gute Kopie");
        sichstart();
        sichende();
        QCOMPARE(daten().read(QStringLiteral("start/Verloren_db.dat")), QByteArray("letzte gute Kopie"));
        QCOMPARE(daten().read(QStringLiteral("ende/Verloren_db.dat")), QByteArray("letzte gute Kopie"));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // A file found missing, damaged or rebuilt keeps its copies in every later run,
    // until the user saves a booking into the book.
    void guardedCopiesStayUntilTheUserSavesIntoTheBook_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("schaden");
        QTest::newRow("booking file lost, recreated empty") << QStringLiteral("Test_db.dat") << QStringLiteral("neu");
        QTest::newRow("booking file emptied") << QStringLiteral("Test_db.dat") << QStringLiteral("leer");
        QTest::newRow("settings rebuilt after error 62") << QStringLiteral("Testopt1.dat") << QStringLiteral("62");
    }
    void guardedCopiesStayUntilTheUserSavesIntoTheBook()
    {
        QFETCH(QString, datei);
        QFETCH(QString, schaden);
        const QByteArray gut = "letzte gute Kopie";
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")}) daten().write(ort + datei, gut);

        const QString pfad = daten().filePath(datei);
        if (schaden == QLatin1String("62")) {
            daten().write(datei, " 1 \r\n");
            QVERIFY(!optionenLaden());
        } else {
            daten().write(datei, QByteArray());
            if (schaden == QLatin1String("neu")) alsNeuAngelegtMerken(pfad);
        }
        const QByteArray wiederhergestellt = daten().read(datei);
        for (int lauf = 1; lauf <= 3; ++lauf) {
            if (lauf > 1) neuerLauf();
            sichstart();
            sichende();
            QCOMPARE(daten().read(QStringLiteral("start/") + datei), gut);
            QCOMPARE(daten().read(QStringLiteral("ende/") + datei), gut);
        }
        QCOMPARE(daten().read(datei), wiederhergestellt);

        // The user saves a booking: from then on the book's files are copied again.
        neuerLauf();
        buchungsdatei::anhängen(daten().filePath(QStringLiteral("Test_db.dat")), buchung(Ausgabe, 46000));
        sichende();
        QCOMPARE(daten().read(QStringLiteral("ende/") + datei), daten().read(datei));
        QVERIFY(!QFileInfo::exists(kopienschutz::listenpfad(daten().path())));
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // Fewer bookings than a copy holds (an older backup loaded) replace it only once it lies kept
    // aside; a damaged file keeps the copy until the user saves into the book, and then the copies
    // follow it. Either costs one folder below "aufbewahrt", however many runs and saves follow.
    void aCopyOfMoreBookingsIsKeptAsideOnce_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::newRow("an older backup loaded") << "older";
        QTest::newRow("zeroed, then saved into") << "zeroed";
        QTest::newRow("overwritten, then saved into") << "overwritten";
    }
    void aCopyOfMoreBookingsIsKeptAsideOnce()
    {
        QFETCH(QString, schaden);
        const QByteArray ganz = buchungsdateiBytes(112);
        const QString datei = QStringLiteral("Test_db.dat");
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")}) daten().write(ort + datei, ganz);
        QByteArray jetzt = ganz.first(50 * Buchungssatz::länge);
        if (schaden == QLatin1String("zeroed")) jetzt = ganz.first(300) + QByteArray(ganz.size() - 300, '\0');
        if (schaden == QLatin1String("overwritten")) jetzt = QByteArray(ganz.size(), 'x');
        daten().write(datei, jetzt);
        const auto aufbewahrt = [&] {
            QStringList ordner;
            const QDir oben(daten().filePath(QStringLiteral("aufbewahrt")));
            for (const QString& name : oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (lesen(oben.filePath(name + QLatin1Char('/') + datei)) == ganz) ordner << name;
            return ordner;
        };
        const bool beschädigt = schaden != QLatin1String("older");
        for (int lauf = 1; lauf <= 3; ++lauf) {
            neuerLauf();
            sichstart();
            sichende();
            QVERIFY2(fakes().messageBox.shown.isEmpty(), qPrintable(fakes().messageBox.prompts().join('|')));
            QCOMPARE(aufbewahrt().size(), 1);
            const QByteArray kopie = beschädigt ? ganz : jetzt;
            QCOMPARE(daten().read(QStringLiteral("start/") + datei), kopie);
            QCOMPARE(daten().read(QStringLiteral("ende/") + datei), kopie);
        }
        if (!beschädigt) return;
        // The user opened it anyway and saves, run after run: the copies follow the file now.
        for (int lauf = 1; lauf <= 3; ++lauf) {
            neuerLauf();
            sichstart();
            buchungsdatei::anhängen(daten().filePath(datei), buchung(Ausgabe, 46000 + lauf));
            sichende();
            QCOMPARE(daten().read(QStringLiteral("ende/") + datei), daten().read(datei));
            QCOMPARE(aufbewahrt().size(), 1);
        }
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // A save into a book lifts the guard of its own files only: a file its name also gives that
    // the folder shows to be another book's (its old booking file) keeps its good copies.
    void aSaveLiftsTheGuardOfTheBooksOwnFilesOnly_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("daneben");
        QTest::addColumn<bool>("bewacht");
        const QByteArray text = "nach dem Schaden\r\n";
        const QByteArray alteBuchung = alteBuchungsdateiVon(QStringLiteral("Alt"));
        QTest::newRow("old settings of its own") << "Testopt.dat" << text << QStringList{} << false;
        QTest::newRow("a lost book's old bookings") << "Testopt.dat" << alteBuchung << QStringList{"Testoptopt.dat"}
                                                    << true;
        QTest::newRow("a converted lost book's old bookings")
            << "Testst.dat" << alteBuchung << QStringList{"Testst_db.dat"} << true;
        QTest::newRow("its keywords beside a book made new under the longer name")
            << "Testst.dat" << text << QStringList{"Testst_db.dat", "Teststopt1.dat"} << false;
        QTest::newRow("settings of its own") << "Testopt1.dat" << text << QStringList{} << false;
        QTest::newRow("another book's old bookings as its settings")
            << "Testopt1.dat" << alteBuchung << QStringList{"Testopt1opt.dat"} << true;
    }
    void aSaveLiftsTheGuardOfTheBooksOwnFilesOnly()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, daneben);
        QFETCH(bool, bewacht);
        const QByteArray gut = "letzte gute Kopie";
        for (const QString& ort : {QStringLiteral("start/"), QStringLiteral("ende/")}) daten().write(ort + datei, gut);
        for (const QString& d : daneben) daten().write(d, "ein anderes Haushaltsbuch");
        daten().write(datei, inhalt);
        kopienschutz::merken(daten().path(), datei);

        neuerLauf();
        buchungsdatei::anhängen(daten().filePath(QStringLiteral("Test_db.dat")), buchung(Ausgabe, 46000));
        sichende();
        QCOMPARE(kopienschutz::gemerkt(daten().path()).contains(datei), bewacht);
        QCOMPARE(daten().read(QStringLiteral("ende/") + datei), bewacht ? gut : inhalt);
    }

    void backupPathFileRoundTrip_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringLiteral("/media/stick/Sicherung")
                               << QByteArray("\"/media/stick/Sicherung\"\r\n");
        QTest::newRow("comma and umlaut") << QStringLiteral("/media/stick/Sicherung, Männer")
                                          << QByteArray("\"/media/stick/Sicherung, M\xe4nner\"\r\n");
    }
    void backupPathFileRoundTrip()
    {
        QFETCH(QString, ordner);
        QFETCH(QByteArray, bytes);
        sicherheitskopiepfadSpeichern(ordner);
        QCOMPARE(daten().read(QStringLiteral("sich.dat")), bytes);
        QCOMPARE(sicherheitskopiepfadLesen(), ordner);
    }

    void backupPathFileReadsWhatOthersWrote_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("ordner");
        QTest::newRow("missing") << QByteArray() << QString();
        QTest::newRow("unquoted with comma")
            << QByteArray("D:\\Sicherung, alt\r\n") << QStringLiteral("D:\\Sicherung, alt");
        QTest::newRow("no line end") << QByteArray("D:\\Sicherung") << QStringLiteral("D:\\Sicherung");
        QTest::newRow("empty file") << QByteArray("\r\n") << QString();
    }
    void backupPathFileReadsWhatOthersWrote()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, ordner);
        if (!bytes.isEmpty()) QVERIFY(daten().write(QStringLiteral("sich.dat"), bytes));
        QCOMPARE(sicherheitskopiepfadLesen(), ordner);
    }
};

QTEST_MAIN(SnapshotsTest)
#include "test_snapshots.moc"
