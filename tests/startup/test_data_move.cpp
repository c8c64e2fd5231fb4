// Moving the data files between the data folder and the program folder: every
// data file arrives, `old` keeps the last version, and a failure anywhere before
// the sources go leaves both folders exactly as they were.

#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "startup/data_move.h"
#include "support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace {

// Every file and folder below `ordner` with its bytes ("<dir>" for folders).
QMap<QString, QByteArray> bestand(const QString& ordner)
{
    // QMap keeps its keys sorted, so two snapshots compare equal whatever order the iterator
    // visits entries in.
    QMap<QString, QByteArray> inhalt;
    // Hidden and system entries are included so that no stray file can escape a before/after
    // comparison; without FollowSymlinks, links are listed but never entered.
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString name = QDir(ordner).relativeFilePath(pfad);
        // A link to a folder is also recorded as "<dir>", because QFileInfo::isDir follows links.
        if (it.fileInfo().isDir()) {
            inhalt.insert(name, "<dir>");
        } else {
            QFile datei(pfad);
            // An unreadable file still appears, with a marker value, so it cannot drop out of the
            // comparison.
            inhalt.insert(name, datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<unreadable>"));
        }
    }
    return inhalt;
}

// One failure setup per row of failureLeavesBothFoldersAsTheyWere: old is a file, the copy's place
// in old is a non-empty folder, the switch callback throws, or the target folder is read-only.
enum class Störung { AltIstDatei, AltkopieIstOrdner, UmschaltenScheitert, ZielSchreibgeschützt };

} // namespace

// Registered so that QTest can hold Störung in a data column.
Q_DECLARE_METATYPE(Störung)

class DataMoveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Second temporary folder that serves as the program folder; init points the fake program path
    // at it.
    std::unique_ptr<TestDataFolder> programm;
    FakeServices& fakes() { return buch->fakes; }
    // The book's own folder is the data folder the files are moved from.
    const TestDataFolder& daten() const { return buch->ordner; }

    // Fills the data folder with three top-level .dat files, which should move, plus a .txt file,
    // a snapshot in start and an earlier copy in old, which should stay put.
    void datenordnerFüllen()
    {
        daten().write(QStringLiteral("Test_db.dat"), "buchungen");
        daten().write(QStringLiteral("Testopt1.dat"), "optionen");
        daten().write(QStringLiteral("tips.dat"), " 0 \r\n");
        daten().write(QStringLiteral("notiz.txt"), "bleibt");
        daten().write(QStringLiteral("start/Test_db.dat"), "schnappschuss");
        daten().write(QStringLiteral("old/tips.dat"), "frühere Kopie");
    }

private slots:
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        programm = std::make_unique<TestDataFolder>();
        fakes().specialFolders.program = programm->path();
        datenordnerFüllen();
    }
    void cleanup()
    {
        // The read-only row takes away the owner's write right; it is given back before teardown
        // so the temporary folders can be removed.
        QFile::setPermissions(programm->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        buch.reset();
    }

    void movesEveryDataFileAndKeepsOldCopies()
    {
        // The target already holds a tips.dat, and that version must win over the source's.
        programm->write(QStringLiteral("tips.dat"), "schon im Ziel");
        int umgeschaltet = 0;
        // The third argument is the switch callback; the checks inside it pin down when it runs.
        const Datenumzug umzug = datenUmziehen(daten().path(), programm->path(), [&] {
            // The switch comes after every copy is in place and before any source goes.
            QCOMPARE(programm->read(QStringLiteral("Test_db.dat")), QByteArray("buchungen"));
            QCOMPARE(daten().read(QStringLiteral("old/Testopt1.dat")), QByteArray("optionen"));
            QVERIFY(daten().exists(QStringLiteral("Test_db.dat")));
            ++umgeschaltet;
        });
        QCOMPARE(umgeschaltet, 1);
        // verschoben lists the names in sorted order and includes tips.dat, even though the target
        // kept its own version.
        QCOMPARE(umzug.verschoben, (QStringList{"Test_db.dat", "Testopt1.dat", "tips.dat"}));
        QVERIFY(umzug.nichtEntfernt.isEmpty());

        QMap<QString, QByteArray> ziel = bestand(programm->path());
        QCOMPARE(ziel,
                 (QMap<QString, QByteArray>{
                     {"Test_db.dat", "buchungen"}, {"Testopt1.dat", "optionen"}, {"tips.dat", "schon im Ziel"}}));
        // The data folder's version of a file the target had survives only in old.
        QCOMPARE(bestand(daten().path()),
                 (QMap<QString, QByteArray>{{"notiz.txt", "bleibt"},
                                            {"start", "<dir>"},
                                            {"start/Test_db.dat", "schnappschuss"},
                                            {"old", "<dir>"},
                                            {"old/Test_db.dat", "buchungen"},
                                            {"old/Testopt1.dat", "optionen"},
                                            {"old/tips.dat", " 0 \r\n"}}));
    }

    void leftOutNamesStayInTheSource()
    {
        daten().write(QStringLiteral("dpf.dat"), "1\r\n");
        // The fourth argument names files that are left out of the move.
        datenUmziehen(daten().path(), programm->path(), [] {}, {QStringLiteral("dpf.dat")});
        QVERIFY(daten().exists(QStringLiteral("dpf.dat")));
        QVERIFY(!programm->exists(QStringLiteral("dpf.dat")));
        // A left-out file gets no copy in old either.
        QVERIFY(!daten().exists(QStringLiteral("old/dpf.dat")));
    }

    void aFolderIsNeverMovedOntoItself()
    {
        const auto vorher = bestand(daten().path());
        int umgeschaltet = 0;
        // "start/.." resolves to the data folder itself, so the two paths differ as text but name
        // one folder.
        const Datenumzug umzug =
            datenUmziehen(daten().path(), daten().path() + QStringLiteral("/start/.."), [&] { ++umgeschaltet; });
        // Even with nothing to move, the switch still runs once, and nothing in the folder
        // changes, old included.
        QCOMPARE(umgeschaltet, 1);
        QVERIFY(umzug.verschoben.isEmpty());
        QCOMPARE(bestand(daten().path()), vorher);
    }

    void failureLeavesBothFoldersAsTheyWere_data()
    {
        QTest::addColumn<Störung>("störung");
        // umschaltenErreicht says whether the failure comes after the switch callback has run.
        QTest::addColumn<bool>("umschaltenErreicht");
        QTest::newRow("old cannot be created") << Störung::AltIstDatei << false;
        QTest::newRow("a copy in old cannot be put in place") << Störung::AltkopieIstOrdner << false;
        QTest::newRow("the switch fails") << Störung::UmschaltenScheitert << true;
        QTest::newRow("read-only target") << Störung::ZielSchreibgeschützt << false;
    }
    void failureLeavesBothFoldersAsTheyWere()
    {
        QFETCH(Störung, störung);
        QFETCH(bool, umschaltenErreicht);
        // A target file with different bytes, so any rollback that overwrote or removed it would
        // show up.
        programm->write(QStringLiteral("Testopt1.dat"), "im Ziel");
        switch (störung) {
        case Störung::AltIstDatei:
            // old is replaced by a plain file, so the folder for the copies cannot be created.
            QDir(daten().filePath(QStringLiteral("old"))).removeRecursively();
            daten().write(QStringLiteral("old"), "eine Datei namens old");
            break;
        case Störung::AltkopieIstOrdner:
            // Sorted last: every other copy, and the replaced old/tips.dat, are in place by then.
            daten().write(QStringLiteral("zz.dat"), "zuletzt");
            // old/zz.dat already exists as a folder with content, so the copy of zz.dat cannot
            // take its place.
            QVERIFY(QDir().mkpath(daten().filePath(QStringLiteral("old/zz.dat/inhalt"))));
            break;
        case Störung::UmschaltenScheitert: break;
        case Störung::ZielSchreibgeschützt:
            // Owner read and execute only, with no write.
            QFile::setPermissions(programm->path(), QFile::ReadOwner | QFile::ExeOwner);
            if (ordnerBeschreibbar(programm->path())) QSKIP("permissions do not bind this user (root)");
            break;
        }
        // Snapshots taken after the setup; both folders are compared against them at the end.
        const auto datenVorher = bestand(daten().path());
        const auto zielVorher = bestand(programm->path());

        bool umgeschaltet = false;
        bool gemeldet = false;
        try {
            datenUmziehen(daten().path(), programm->path(), [&] {
                umgeschaltet = true;
                if (störung == Störung::UmschaltenScheitert)
                    throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                                         QStringLiteral("Marke nicht schreibbar"));
            });
        } catch (const Laufzeitfehler& fehler) {
            gemeldet = true;
            // The caught error must mention "nicht verschoben" even when the switch threw with a
            // different text.
            QVERIFY(fehler.meldung().contains(QStringLiteral("nicht verschoben")));
        }
        QVERIFY(gemeldet);
        // The switch is reached only in the row where it is the failing step.
        QCOMPARE(umgeschaltet, umschaltenErreicht);
        // Both folders must match byte for byte, old's earlier copies included.
        QCOMPARE(bestand(daten().path()), datenVorher);
        QCOMPARE(bestand(programm->path()), zielVorher);
    }

    // What the program keeps beside its data goes with them: its bookkeeping and the folders it kept of
    // lost bookings, each whole, regular files only and no link followed; the target's own stays as it is.
    // A kept folder that cannot be put in place leaves both folders as they were.
    void bookkeepingAndKeptFoldersMoveWithTheData_data()
    {
        QTest::addColumn<bool>("scheitert");
        QTest::newRow("moved") << false;
        QTest::newRow("the target's aufbewahrt is a file") << true;
    }
    void bookkeepingAndKeptFoldersMoveWithTheData()
    {
        QFETCH(bool, scheitert);
        // A kept folder named by date and time; it must move whole, with all three of its files.
        const QString kept = QStringLiteral("aufbewahrt/2026-05-15_09-00-00/");
        daten().write(QStringLiteral("hinterlassen.txt"), "notiert");
        daten().write(QStringLiteral("kopienschutz.txt"), "bewacht");
        daten().write(QStringLiteral("geleert.txt"), "der Quelle");
        // geleert.txt exists on both sides: the target keeps its copy, and the source's copy stays
        // behind.
        programm->write(QStringLiteral("geleert.txt"), "des Ziels");
        daten().write(kept + QStringLiteral("Test_db.dat"), "aufbewahrte Buchungen");
        daten().write(kept + QStringLiteral("aufbewahrt.txt"), "Notiz");
        daten().write(kept + QStringLiteral("zu-melden.txt"), "Test");
        // One made half under a hidden name is no kept folder; a link is followed nowhere.
        daten().write(QStringLiteral("aufbewahrt/.2026-05-15_10-00-00/Test_db.dat"), "halb");
        // A link inside aufbewahrt that points at start; it must neither be followed nor carried
        // over.
        QVERIFY(QFile::link(daten().filePath(QStringLiteral("start")), daten().filePath(QStringLiteral("aufbewahrt/verweis"))));
        // In the failing row the target's aufbewahrt is a file, so the kept folder cannot be put
        // in place.
        if (scheitert) programm->write(QStringLiteral("aufbewahrt"), "eine Datei");
        const auto datenVorher = bestand(daten().path());
        const auto zielVorher = bestand(programm->path());

        if (scheitert) {
            QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, datenUmziehen(daten().path(), programm->path(), [] {}));
            QCOMPARE(bestand(daten().path()), datenVorher);
            QCOMPARE(bestand(programm->path()), zielVorher);
            return;
        }
        const Datenumzug umzug = datenUmziehen(daten().path(), programm->path(), [] {});
        QVERIFY(umzug.nichtEntfernt.isEmpty());
        const auto ziel = bestand(programm->path());
        QCOMPARE(ziel.value(QStringLiteral("hinterlassen.txt")), QByteArray("notiert"));
        QCOMPARE(ziel.value(QStringLiteral("kopienschutz.txt")), QByteArray("bewacht"));
        QCOMPARE(ziel.value(QStringLiteral("geleert.txt")), QByteArray("des Ziels"));
        QStringList aufbewahrtImZiel;
        // Collects every target entry under aufbewahrt in QMap's sorted order, so the expected
        // list rules out both the hidden half-made folder and the link.
        for (auto it = ziel.cbegin(); it != ziel.cend(); ++it)
            if (it.key().startsWith(QLatin1String("aufbewahrt"))) aufbewahrtImZiel << it.key();
        QCOMPARE(aufbewahrtImZiel, (QStringList{"aufbewahrt", "aufbewahrt/2026-05-15_09-00-00",
                                                "aufbewahrt/2026-05-15_09-00-00/Test_db.dat",
                                                "aufbewahrt/2026-05-15_09-00-00/aufbewahrt.txt",
                                                "aufbewahrt/2026-05-15_09-00-00/zu-melden.txt"}));
        QCOMPARE(ziel.value(kept + QStringLiteral("Test_db.dat")), QByteArray("aufbewahrte Buchungen"));
        QCOMPARE(ziel.value(kept + QStringLiteral("zu-melden.txt")), QByteArray("Test"));
        // Gone from the old place, where a move back would find them again; what was not taken stays.
        const auto quelle = bestand(daten().path());
        for (const char* weg : {"hinterlassen.txt", "kopienschutz.txt", "aufbewahrt/2026-05-15_09-00-00"})
            QVERIFY2(!quelle.contains(QLatin1String(weg)), weg);
        // The target's geleert.txt was kept, so the source's copy is not removed.
        QCOMPARE(quelle.value(QStringLiteral("geleert.txt")), QByteArray("der Quelle"));
        QCOMPARE(quelle.value(QStringLiteral("aufbewahrt/.2026-05-15_10-00-00/Test_db.dat")), QByteArray("halb"));
        QVERIFY(QFileInfo(daten().filePath(QStringLiteral("aufbewahrt/verweis"))).isSymLink());
    }

    // Switching on and off again through the program folder's marker.
    void switchingOnAndOffMovesTheDataBothWays()
    {
        // A fresh application data folder, so the switch back has an empty place in which to
        // create the user folder.
        TestDataFolder anwendungsdaten;
        fakes().specialFolders.folders[platform::AppData] = anwendungsdaten.path();
        auto& z = zustand();

        // Switching on moves the data into the program folder and writes the marker there.
        aufProgrammordnerUmstellen();
        QCOMPARE(z.datenpfad, programm->path());
        QCOMPARE(z.externerdatenträger, 1);
        QCOMPARE(programm->read(QStringLiteral("dpf.dat")), QByteArray("1\r\n"));
        QCOMPARE(programm->read(QStringLiteral("Test_db.dat")), QByteArray("buchungen"));
        // The moved files leave the data folder.
        QVERIFY(!daten().exists(QStringLiteral("Test_db.dat")));

        aufBenutzerordnerUmstellen();
        // The switch back uses AppData plus the program folder's own name as the user data folder.
        const QString benutzer = anwendungsdaten.path() + QLatin1Char('/') + QFileInfo(programm->path()).fileName();
        QCOMPARE(z.datenpfad, benutzer);
        QCOMPARE(z.externerdatenträger, 0);
        // The marker is removed and is not carried into the user folder.
        QVERIFY(!programm->exists(QStringLiteral("dpf.dat")));
        QCOMPARE(bestand(benutzer).value(QStringLiteral("Test_db.dat")), QByteArray("buchungen"));
        QVERIFY(!bestand(benutzer).contains(QStringLiteral("dpf.dat")));
        // After the move back, the program folder keeps the last version in old.
        QCOMPARE(programm->read(QStringLiteral("old/Test_db.dat")), QByteArray("buchungen"));
        QVERIFY(!programm->exists(QStringLiteral("Test_db.dat")));
    }

    void failedSwitchOffKeepsMarkerPathAndNoNewFolder()
    {
        TestDataFolder anwendungsdaten;
        fakes().specialFolders.folders[platform::AppData] = anwendungsdaten.path();
        auto& z = zustand();
        programm->write(QStringLiteral("dpf.dat"), "1\r\n");
        programm->write(QStringLiteral("Test_db.dat"), "buchungen");
        // A file named old in the program folder makes the move back fail.
        programm->write(QStringLiteral("old"), "eine Datei namens old");
        z.datenpfad = programm->path();
        z.externerdatenträger = 1;

        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, aufBenutzerordnerUmstellen());
        // Path and flag stay as they were, the marker stays, and not even the user folder is
        // created in AppData.
        QCOMPARE(z.datenpfad, programm->path());
        QCOMPARE(z.externerdatenträger, 1);
        QVERIFY(programm->exists(QStringLiteral("dpf.dat")));
        QVERIFY(bestand(anwendungsdaten.path()).isEmpty());
    }

    void writableProbe()
    {
        // ordnerBeschreibbar is true for an existing writable folder and false for a missing path,
        // a path under a file and an empty string.
        QVERIFY(ordnerBeschreibbar(programm->path()));
        QVERIFY(!ordnerBeschreibbar(programm->filePath(QStringLiteral("fehlt"))));
        programm->write(QStringLiteral("datei"), "x");
        QVERIFY(!ordnerBeschreibbar(programm->filePath(QStringLiteral("datei/unter"))));
        QVERIFY(!ordnerBeschreibbar(QString()));
        // The probe leaves nothing behind.
        QCOMPARE(QDir(programm->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("datei")});
    }
};

QTEST_MAIN(DataMoveTest)
#include "test_data_move.moc"
