// The restore program's core: which files a restore copies, the counting before
// the copy, all-or-nothing copies, sich.dat, the folder checks and the data folder.

#include "common/booking_record.h"
#include "common/last_backup_folder.h"
#include "safety_net/left_behind.h"
#include "common/runtime_error.h"
#include "restore/restore_copy.h"
#include "restore/restore_sources.h"
#include "support/bookings.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Sicherheitskopie;

namespace {

// Bookings as the program writes them.
QByteArray buchungen(int anzahl) { return buchungsdateiBytes(anzahl); }

// Turns each planned copy into one "source -> target" line, so a whole plan compares as a string
// list in one QCOMPARE. Lines keep the order of the given list, and an empty plan gives an empty
// list. The test that uses it sorts both sides, so the plan's own order is never relied on.
QStringList plan(const QList<FileCopy>& kopien)
{
    QStringList zeilen;
    for (const FileCopy& k : kopien) zeilen << k.sourceName + QStringLiteral(" -> ") + k.targetName;
    return zeilen;
}

} // namespace

// The member `daten` plays the data folder and `sicherung` the backup folder. Both are fresh
// temporary folders for every test function and every data row, because init replaces them each
// time.
class RestoreCopyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDataFolder> daten;
    // Filled by sicherungMit with numbered files. Most tests copy from this folder into `daten`.
    std::unique_ptr<TestDataFolder> sicherung;

    // Writes datei1.dat through dateiN.dat, each holding "gesichert " and its number, so every
    // file's contents are distinct. A count of 0 writes nothing and leaves the backup folder
    // empty; theDataFolderIsNeverItsOwnSource relies on that.
    void sicherungMit(int anzahl)
    {
        for (int i = 1; i <= anzahl; ++i)
            QVERIFY(sicherung->write(QStringLiteral("datei%1.dat").arg(i), "gesichert " + QByteArray::number(i)));
    }

private slots:
    // Runs before each test function and before each of its data rows. Assigning new unique_ptrs
    // destroys the previous row's folders, so no file from one row can decide the next row's
    // count.
    void init()
    {
        daten = std::make_unique<TestDataFolder>();
        sicherung = std::make_unique<TestDataFolder>();
    }

    // The snapshot "start/" inside the data folder holds three .dat files at its top, a .txt file
    // and a .dat file in a subfolder. Only the three top-level .dat files are counted and copied,
    // and c.DAT counts although its extension is upper case.
    void aSnapshotReplacesExactlyItsDatFiles()
    {
        // The snapshot's c.DAT meets c.dat in the data folder. The checks below show it lands
        // under the data folder's lower-case name and does not become a second file.
        for (const char* name : {"a.dat", "b.dat", "c.DAT"})
            QVERIFY(daten->write(QStringLiteral("start/") + name, "start"));
        QVERIFY(daten->write(QStringLiteral("start/x.txt"), "start"));
        QVERIFY(daten->write(QStringLiteral("start/sub/d.dat"), "start"));
        // The live files hold "alt". eigen.dat has no counterpart in the snapshot and x.txt is no
        // .dat file, so a restore must leave both alone: it replaces files and never deletes them.
        for (const char* name : {"a.dat", "b.dat", "c.dat", "eigen.dat", "x.txt"}) QVERIFY(daten->write(name, "alt"));

        // startsicherung yields the snapshot folder inside the data folder. The return value is
        // the number of files copied, and here that is 3.
        QCOMPARE(ordnerkopieren(startsicherung(daten->path()), daten->path()), 3);

        // contents() maps each relative path to its bytes. take() removes every entry it checks,
        // so the loop below sees only what no check claimed.
        auto erwartet = daten->contents();
        // c.dat now holds "start": the snapshot's c.DAT replaced it while keeping the data
        // folder's spelling of the name.
        for (const char* name : {"a.dat", "b.dat", "c.dat"}) QCOMPARE(erwartet.take(name), QByteArray("start"));
        QCOMPARE(erwartet.take("eigen.dat"), QByteArray("alt"));
        QCOMPARE(erwartet.take("x.txt"), QByteArray("alt"));
        // Only the snapshot itself is left: no second c.DAT, no d.dat, no temporary file.
        for (const QString& name : erwartet.keys())
            QVERIFY2(name.startsWith(QLatin1String("start/")), qPrintable(name));
    }

    // Each row gives the backup's file count, the minimum passed in, and whether the copy must
    // happen. With the backup minimum, six files are refused and seven copied. With a minimum of
    // 1, an empty snapshot is refused and a single file is copied.
    void filesAreCountedBeforeAnythingIsCopied_data()
    {
        QTest::addColumn<int>("dateien");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<bool>("kopiert");
        QTest::newRow("backup of 6") << 6 << mindestdateienEinerSicherung << false;
        QTest::newRow("backup of 7") << 7 << mindestdateienEinerSicherung << true;
        QTest::newRow("empty snapshot") << 0 << 1 << false;
        QTest::newRow("snapshot of 1") << 1 << 1 << true;
    }
    // The data folder first holds datei1.dat with "alt", so a refused copy shows as "alt" still
    // there and an accepted one as "gesichert 1".
    void filesAreCountedBeforeAnythingIsCopied()
    {
        QFETCH(int, dateien);
        QFETCH(int, mindestens);
        QFETCH(bool, kopiert);
        sicherungMit(dateien);
        QVERIFY(daten->write(QStringLiteral("datei1.dat"), "alt"));
        const auto vorher = daten->contents();

        // The return value equals the number of files found even when the copy is refused. With 6
        // files under the backup minimum it returns 6 and copies nothing, so callers compare the
        // count themselves rather than read refusal from it.
        QCOMPARE(ordnerkopieren(sicherung->path(), daten->path(), mindestens), dateien);

        // An accepted copy leaves the data folder identical to the backup, because datei1.dat is
        // overwritten and no other file existed. A refused one leaves it byte for byte as before.
        if (kopiert) QCOMPARE(daten->contents(), sicherung->contents());
        else QCOMPARE(daten->contents(), vorher);
    }

    // A backup whose booking file is empty or damaged while the data folder's holds
    // sound bookings is loaded only when the user confirms the warning.
    void aWorseBookingFileIsLoadedOnlyAfterAWarning_data()
    {
        // The backup's Haus_db.dat: empty, cut, filled, or sound.
        QTest::addColumn<QByteArray>("kopie");
        // The data folder's Haus_db.dat before the load.
        QTest::addColumn<QByteArray>("jetzt");
        // The answer scripted for the warning box. vbNo must refuse the load; vbYes must load the
        // file anyway.
        QTest::addColumn<int>("antwort"); // 0: no box expected
        QTest::newRow("empty, kept") << QByteArray() << buchungen(3) << int(platform::vbNo);
        QTest::newRow("empty, loaded anyway") << QByteArray() << buchungen(3) << int(platform::vbYes);
        // Two sound records minus 100 bytes, so the file ends inside its second record.
        QTest::newRow("cut short, kept") << buchungen(2).chopped(100) << buchungen(3) << int(platform::vbNo);
        // Exactly two record lengths of one repeated byte. The length fits the record size, yet
        // the contents are no valid bookings, so length alone cannot pass the check.
        QTest::newRow("random bytes, kept") << QByteArray(2 * Buchungssatz::länge, '\x5a') << buchungen(3)
                                            << int(platform::vbNo);
        // The data folder's own file is cut by 5 bytes. It holds no sound bookings to protect, so
        // no box appears.
        QTest::newRow("data folder's damaged too") << QByteArray() << buchungen(3).chopped(5) << 0;
        QTest::newRow("data folder's empty too") << QByteArray() << QByteArray() << 0;
        // One sound booking replacing three is fewer, but it is not damaged, so no warning
        // appears.
        QTest::newRow("sound backup") << buchungen(1) << buchungen(3) << 0;
    }
    // Six numbered files plus Haus_db.dat make seven, which reaches the backup minimum. Every row
    // that loads therefore reports 7. A refusal reports ladenAbgelehnt and must leave the data
    // folder unchanged.
    void aWorseBookingFileIsLoadedOnlyAfterAWarning()
    {
        QFETCH(QByteArray, kopie);
        QFETCH(QByteArray, jetzt);
        QFETCH(int, antwort);
        FakeServices fakes;
        sicherungMit(6);
        QVERIFY(sicherung->write(QStringLiteral("Haus_db.dat"), kopie));
        QVERIFY(daten->write(QStringLiteral("Haus_db.dat"), jetzt));
        const auto vorher = daten->contents();
        // An answer is scripted only where a box is expected. Rows with 0 expect no box.
        if (antwort) fakes.messageBox.setNextAnswer(antwort);

        const int geladen = sicherheitskopieLaden(sicherung->path(), daten->path()).dateien;

        if (antwort) {
            // Exactly one box appears. Its prompt names the file and the three bookings the data
            // folder's copy holds.
            QCOMPARE(fakes.messageBox.shown.size(), 1);
            QCOMPARE(fakes.messageBox.shown.first().title, QStringLiteral("Sicherheitskopie"));
            QVERIFY(fakes.messageBox.shown.first().prompt.contains(QStringLiteral("Haus_db.dat")));
            QVERIFY(fakes.messageBox.shown.first().prompt.contains(QStringLiteral("3 Buchungen")));
        }
        // Rows with antwort 0 also take the else branch: without a box the whole backup loads,
        // including its Haus_db.dat.
        if (antwort == platform::vbNo) {
            QCOMPARE(geladen, ladenAbgelehnt);
            QCOMPARE(daten->contents(), vorher);
        } else {
            QCOMPARE(geladen, 7);
            QCOMPARE(daten->read(QStringLiteral("Haus_db.dat")), kopie);
        }
    }

    // A file named as a booking file that the backup shows to be another book's old booking file
    // (records of 215 bytes, beside that book's settings) is no damaged booking file: no warning.
    // What a booking file replaces decides: bookings in the data folder are warned about whatever
    // the backup shows the file to be (another book's old booking file, books listed in two
    // letter cases); an old booking file there is no booking file of 717-byte records.
    void aFileIsJudgedByWhatItReplaces_data()
    {
        // Name of a settings file written beside Kasse_db.dat in the backup.
        QTest::addColumn<QString>("daneben"); // in the backup, "" for none
        // Contents of the backup's db.dat. Its first line names the current book and each later
        // line a listed book, so "Kasse_db" listed or "kasse" in another case changes how the
        // backup reads Kasse_db.dat.
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<bool>("buchungenImDatenordner");
        // Each tuple is a row label, the settings file beside (empty for none) and the book list.
        // The loop below pairs each with bookings or an old booking file in the data folder,
        // giving ten rows.
        const QList<std::tuple<const char*, const char*, QByteArray>> sicherungen{
            {"its old settings beside it", "Kasse_dbopt.dat", "Kasse\r\nKasse\r\n"},
            {"its settings beside it", "Kasse_dbopt1.dat", "Kasse\r\nKasse\r\n"},
            {"listed", "", "Kasse\r\nKasse\r\nKasse_db\r\n"},
            {"listed in two letter cases", "", "Kasse\r\nKasse\r\nkasse\r\n"},
            {"nothing shows it", "", "Kasse\r\nKasse\r\n"}};
        for (const auto& [wie, daneben, liste] : sicherungen)
            for (const bool buchungen : {true, false})
                QTest::addRow("%s; %s in the data folder", wie, buchungen ? "bookings" : "old bookings")
                    << QString::fromLatin1(daneben) << liste << buchungen;
    }
    // The name Kasse_db.dat fits both book Kasse's booking file and book Kasse_db's old-format
    // one. The backup holds the old format. The data folder holds either three new-format
    // bookings, which earn a warning, or an old-format file, which earns none; either way the
    // backup's file replaces it.
    void aFileIsJudgedByWhatItReplaces()
    {
        QFETCH(QString, daneben);
        QFETCH(QByteArray, liste);
        QFETCH(bool, buchungenImDatenordner);
        FakeServices fakes;
        sicherungMit(6);
        // The backup's file is always an old-format booking file of book "Kasse_db". Only the
        // surrounding files and the list change between rows.
        QVERIFY(sicherung->write(QStringLiteral("Kasse_db.dat"), alteBuchungsdateiVon(QStringLiteral("Kasse_db"))));
        QVERIFY(sicherung->write(QStringLiteral("db.dat"), liste));
        if (!daneben.isEmpty()) QVERIFY(sicherung->write(daneben, "Einstellungen"));
        QVERIFY(daten->write(QStringLiteral("Kasse_db.dat"), buchungenImDatenordner
                                                                 ? buchungen(3)
                                                                 : alteBuchungsdateiVon(QStringLiteral("alt"))));
        // The answer is scripted only when a warning is expected, and vbYes lets the load go on.
        if (buchungenImDatenordner) fakes.messageBox.setNextAnswer(platform::vbYes);
        sicherheitskopieLaden(sicherung->path(), daten->path());
        QCOMPARE(fakes.messageBox.shown.size(), buchungenImDatenordner ? 1 : 0);
        // In every row the backup's file replaces the data folder's, whether after the box or
        // without one.
        QCOMPARE(daten->read(QStringLiteral("Kasse_db.dat")), alteBuchungsdateiVon(QStringLiteral("Kasse_db")));
        if (!buchungenImDatenordner) return;
        // The warning says what the file is and whose bookings it replaces; it is not damaged.
        const QString meldung = fakes.messageBox.shown.first().prompt;
        // The line the warning gives this file, with its CR LF on both sides, names both readings
        // of the name: book Kasse_db's old-format file in the backup and book Kasse's booking file
        // with three bookings in the data folder.
        QVERIFY2(meldung.contains(QStringLiteral("\r\nKasse_db.dat ist in der Sicherheitskopie die Buchungsdatei des "
                                                 "Haushaltsbuchs 'Kasse_db' im alten Format und würde die "
                                                 "Buchungsdatei des Haushaltsbuchs 'Kasse' ersetzen (im Datenordner: "
                                                 "3 Buchungen)\r\n")),
                 qPrintable(meldung));
        // The file is recognised as another book's old file, so the word for damaged must not
        // appear.
        QVERIFY2(!meldung.contains(QStringLiteral("beschädigt")), qPrintable(meldung));
    }

    // The backup's booking file of a new book, cut inside its first records by damage from outside,
    // is named as damaged, never as another book's old booking file.
    void aCutBookingFileIsNamedDamaged_data()
    {
        // How many bytes of a 110-booking file the backup keeps.
        QTest::addColumn<int>("länge");
        // The lengths probe the first records. 430 is twice the old 215-byte record size named
        // above, so that cut would look whole if read as an old-format file.
        for (const int länge : {216, 300, 429, 430, 1000}) QTest::addRow("%d bytes", länge) << länge;
    }
    // The backup's booking file is cut from a file of 110 bookings, while the data folder holds
    // all 110. The box must call the cut file damaged, and answering vbNo keeps the full file.
    void aCutBookingFileIsNamedDamaged()
    {
        QFETCH(int, länge);
        FakeServices fakes;
        sicherungMit(6);
        // Both lists name Haushalt as current and only book, so the booking file belongs to a
        // listed new book.
        QVERIFY(sicherung->write(QStringLiteral("db.dat"), "Haushalt\r\nHaushalt\r\n"));
        QVERIFY(sicherung->write(QStringLiteral("Haushalt_db.dat"), buchungen(110).first(länge)));
        QVERIFY(daten->write(QStringLiteral("db.dat"), "Haushalt\r\nHaushalt\r\n"));
        QVERIFY(daten->write(QStringLiteral("Haushalt_db.dat"), buchungen(110)));
        fakes.messageBox.setNextAnswer(platform::vbNo);
        QCOMPARE(sicherheitskopieLaden(sicherung->path(), daten->path()).dateien, ladenAbgelehnt);
        QCOMPARE(fakes.messageBox.shown.size(), 1);
        const QString meldung = fakes.messageBox.shown.first().prompt;
        // The booking where the file ends is the whole records kept plus one. A cut inside the
        // first record gives length / Buchungssatz::länge = 0, so booking 1 is named.
        QVERIFY2(meldung.contains(QStringLiteral("\r\nHaushalt_db.dat ist beschädigt: Sie endet mitten in Buchung "
                                                 "%1 (im Datenordner: 110 Buchungen)")
                                      .arg(länge / Buchungssatz::länge + 1)),
                 qPrintable(meldung));
        // The reading as another book's old-format file must not be offered for this file.
        QVERIFY2(!meldung.contains(QStringLiteral("alten Format")), qPrintable(meldung));
        QCOMPARE(daten->read(QStringLiteral("Haushalt_db.dat")), buchungen(110));
    }

    // A folder the household book kept aside for book A is checked for A's booking file alone, and
    // the warning names the book and the folder.
    void aKeptBookIsWarnedAboutByItsOwnBookingFile_data()
    {
        // A_db.dat as kept in the folder set aside for book A.
        QTest::addColumn<QByteArray>("kopieA");
        // With true, an empty B_db.dat lies beside A's. It must be neither judged nor copied.
        QTest::addColumn<bool>("fremdeDatei"); // B's empty booking file beside A's in the kept folder
        QTest::addColumn<int>("antwort");      // 0: no box expected
        // An empty kept file replacing three sound bookings warns, and vbNo refuses the load.
        QTest::newRow("its booking file empty, kept") << QByteArray() << false << int(platform::vbNo);
        QTest::newRow("its booking file empty, loaded anyway") << QByteArray() << false << int(platform::vbYes);
        // Two sound bookings replacing three warn about nothing, and the empty B_db.dat beside
        // them raises no box either.
        QTest::newRow("another book's empty file beside it") << buchungen(2) << true << 0;
    }
    // The data folder lists books A and B, three bookings each. The note aufbewahrt.txt ties the
    // kept folder to book A. Only A_db.dat is judged and loaded, so B's file keeps its three
    // bookings in every row.
    void aKeptBookIsWarnedAboutByItsOwnBookingFile()
    {
        QFETCH(QByteArray, kopieA);
        QFETCH(bool, fremdeDatei);
        QFETCH(int, antwort);
        FakeServices fakes;
        QVERIFY(daten->write(QStringLiteral("db.dat"), "A\r\nA\r\nB\r\n"));
        QVERIFY(daten->write(QStringLiteral("A_db.dat"), buchungen(3)));
        QVERIFY(daten->write(QStringLiteral("B_db.dat"), buchungen(3)));
        // Absolute path of the kept folder. It is handed to the load and must appear in the
        // warning.
        const QString ordner = daten->filePath(QStringLiteral("aufbewahrt/2026-05-15_10-00-00"));
        QVERIFY(daten->write(QStringLiteral("aufbewahrt/2026-05-15_10-00-00/aufbewahrt.txt"),
                             "Haushaltsbuch: A\r\nBuchungen: 3\r\nAufbewahrt: 15.05.2026 10:00:00\r\n"
                             "Grund: weniger Buchungen\r\n"));
        QVERIFY(daten->write(QStringLiteral("aufbewahrt/2026-05-15_10-00-00/A_db.dat"), kopieA));
        if (fremdeDatei) QVERIFY(daten->write(QStringLiteral("aufbewahrt/2026-05-15_10-00-00/B_db.dat"), ""));
        // Snapshot of the data folder taken after the kept folder exists, so a refused load must
        // leave the kept folder itself untouched too.
        const auto vorher = daten->contents();
        if (antwort) fakes.messageBox.setNextAnswer(antwort);

        const Ladung ladung = sicherheitskopieLaden(ordner, daten->path());

        QCOMPARE(fakes.messageBox.shown.size(), antwort ? 1 : 0);
        QCOMPARE(daten->read(QStringLiteral("B_db.dat")), buchungen(3));
        if (antwort == platform::vbNo) {
            QCOMPARE(ladung.dateien, ladenAbgelehnt);
            QCOMPARE(daten->contents(), vorher);
        } else {
            // One file loaded: A's booking file alone, never the foreign B_db.dat beside it.
            QCOMPARE(ladung.dateien, 1);
            QCOMPARE(daten->read(QStringLiteral("A_db.dat")), kopieA);
        }
        if (!antwort) return;
        const QString meldung = fakes.messageBox.shown.first().prompt;
        // The warning opens with the kept folder in native separators and the book's name, then
        // the file's line starts after a blank line.
        QVERIFY2(meldung.startsWith(QStringLiteral("Achtung: Die im Ordner '%1' aufbewahrte Sicherheitskopie des "
                                                   "Haushaltsbuchs 'A' würde dessen Buchungsdatei, die im Datenordner "
                                                   "Buchungen enthält und in Ordnung ist, durch eine Datei ohne diese "
                                                   "Buchungen ersetzen:\r\n\r\nA_db.dat ")
                                        .arg(QDir::toNativeSeparators(ordner))),
                 qPrintable(meldung));
        // It closes with the data folder's booking count and the question whether to load anyway.
        QVERIFY2(
            meldung.endsWith(QStringLiteral(" (im Datenordner: 3 Buchungen)\r\n\r\nWird diese Sicherheitskopie "
                                            "geladen, gehen die Buchungen dieses Haushaltsbuchs verloren. Soll sie "
                                            "trotzdem geladen werden?")),
            qPrintable(meldung));
    }

    // A kept book's booking file loaded back that drops none of the file's bookings is what the program
    // left: no later look takes it for a change from outside. One that drops a booking is left to be judged.
    void aKeptBookLoadedBackIsTheProgramsOwnWhereItLosesNothing_data()
    {
        // Bookings the program wrote and marked as left by itself.
        QTest::addColumn<int>("imDatenordner"); // bookings the file holds, as the program left them
        // With true, the file is then cut by one booking, and that outside change is marked as
        // seen.
        QTest::addColumn<bool>("vonAußen");     // then cut by one from outside, the change judged
        // Bookings in the kept copy. Each is a prefix of the same four bookings, so a larger copy
        // contains every booking of a smaller file.
        QTest::addColumn<int>("kopie");         // bookings of the kept copy
        // Whether, after the load, the file must count as left by the program or as changed from
        // outside.
        QTest::addColumn<bool>("eigenes");
        // The file holds 2 and the copy 3 containing them, so nothing is lost and the file counts
        // as the program's own.
        QTest::newRow("as left, the copy holds more") << 2 << false << 3 << true;
        // Left with 3, cut to 2 from outside and seen. The copy's 3 include both remaining
        // bookings, so again nothing is lost.
        QTest::newRow("changed from outside and judged, the copy holds more") << 3 << true << 3 << true;
        // The file holds 4 and the copy only 3, so one booking goes, and the file is left as
        // foreign for a later check to judge.
        QTest::newRow("the copy lacks a booking of the file") << 4 << false << 3 << false;
    }
    // `alle` holds four bookings. first(n * Buchungssatz::länge) gives the first n of them.
    // geschrieben marks the file as left by the program, and gesehen with standVon records the cut
    // state as already judged. The load then copies the kept file, and prüfen reports how the
    // result is classed.
    void aKeptBookLoadedBackIsTheProgramsOwnWhereItLosesNothing()
    {
        QFETCH(int, imDatenordner);
        QFETCH(bool, vonAußen);
        QFETCH(int, kopie);
        QFETCH(bool, eigenes);
        FakeServices fakes;
        const QByteArray alle = buchungen(4);
        QVERIFY(daten->write(QStringLiteral("db.dat"), "A\r\nA\r\n"));
        // First imDatenordner whole records of the four bookings.
        QVERIFY(daten->write(QStringLiteral("A_db.dat"), alle.first(imDatenordner * Buchungssatz::länge)));
        hinterlassen::geschrieben(daten->filePath(QStringLiteral("A_db.dat")));
        if (vonAußen) {
            QVERIFY(daten->write(QStringLiteral("A_db.dat"), alle.first((imDatenordner - 1) * Buchungssatz::länge)));
            // Marks the shortened file's current state as seen, so the cut counts as judged rather
            // than unexamined.
            hinterlassen::gesehen(daten->path(), QStringLiteral("A_db.dat"),
                                  hinterlassen::standVon(daten->filePath(QStringLiteral("A_db.dat"))));
        }
        const QString ordner = daten->filePath(QStringLiteral("aufbewahrt/2026-05-15_10-00-00"));
        QVERIFY(daten->write(QStringLiteral("aufbewahrt/2026-05-15_10-00-00/aufbewahrt.txt"),
                             "Haushaltsbuch: A\r\nBuchungen: 3\r\nAufbewahrt: 15.05.2026 10:00:00\r\n"
                             "Grund: weniger Buchungen\r\n"));
        QVERIFY(daten->write(QStringLiteral("aufbewahrt/2026-05-15_10-00-00/A_db.dat"),
                             alle.first(kopie * Buchungssatz::länge)));

        // One file loaded in every row. No box appears because each kept copy is sound.
        QCOMPARE(sicherheitskopieLaden(ordner, daten->path()).dateien, 1);

        QCOMPARE(daten->read(QStringLiteral("A_db.dat")), alle.first(kopie * Buchungssatz::länge));
        // wieHinterlassen where the copy drops nothing, fremd where it drops a booking.
        QCOMPARE(hinterlassen::prüfen(daten->path(), QStringLiteral("A_db.dat")).lage,
                 eigenes ? hinterlassen::Lage::wieHinterlassen : hinterlassen::Lage::fremd);
        QCOMPARE(fakes.messageBox.shown.size(), 0);
    }

    // A link to a pipe blocked the restore for ever: only regular files lying in
    // the backup folder count and are copied.
    void onlyRegularFilesOfTheBackupAreLoaded()
    {
        // A folder outside the backup that holds the link targets.
        TestDataFolder aussen;
        sicherungMit(7);
        // x.dat links to a FIFO outside. Reading a FIFO blocks until a writer opens it, so opening
        // this entry would hang the test rather than fail it.
        QCOMPARE(::mkfifo(QFile::encodeName(aussen.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
        QVERIFY(QFile::link(aussen.filePath(QStringLiteral("rohr")), sicherung->filePath(QStringLiteral("x.dat"))));
        QVERIFY(aussen.write(QStringLiteral("fremd.dat"), "fremd"));
        // y.dat links to a regular file, yet it must also be passed over: a link does not count
        // even when its target is a file.
        QVERIFY(QFile::link(aussen.filePath(QStringLiteral("fremd.dat")), sicherung->filePath(QStringLiteral("y.dat"))));
        // z.dat is a FIFO lying in the backup itself.
        QCOMPARE(::mkfifo(QFile::encodeName(sicherung->filePath(QStringLiteral("z.dat"))).constData(), 0600), 0);
        // w.dat is a directory whose name ends in .dat.
        QVERIFY(QDir(sicherung->path()).mkdir(QStringLiteral("w.dat")));

        // Only the seven numbered files count and are copied, and the four entries above add
        // nothing to the count.
        QCOMPARE(sicherheitskopieLaden(sicherung->path(), daten->path()).dateien, 7);
        QStringList namen = daten->contents().keys();
        QCOMPARE(namen.size(), 7);
        for (const QString& name : namen) QVERIFY2(name.startsWith(QStringLiteral("datei")), qPrintable(name));
    }

    // The end snapshot folder was never created. The copy returns 0 instead of throwing and
    // creates no file in the data folder.
    void aMissingSnapshotFolderCountsAsEmpty()
    {
        QCOMPARE(ordnerkopieren(endesicherung(daten->path()), daten->path()), 0);
        QVERIFY(daten->contents().isEmpty());
    }

    void aCopyFailingHalfWayLeavesTheDataFolderAsItWas_data()
    {
        // The cause of the failure in the middle of the copy.
        QTest::addColumn<QString>("fehler");
        QTest::newRow("disk full") << QStringLiteral("voll");
        QTest::newRow("unreadable file") << QStringLiteral("unlesbar");
    }
    // The target already holds seven "alt" files. The copy must fail at datei4.dat after earlier
    // files may have been written, then throw Laufzeitfehler and leave the target's contents,
    // temporary files included, exactly as before.
    void aCopyFailingHalfWayLeavesTheDataFolderAsItWas()
    {
        QFETCH(QString, fehler);
        // A filesystem of 256 KiB. When it cannot be set up, bereit() is false and the "voll" row
        // is skipped with the reason.
        VollerDatenträger datenträger(256 * 1024);
        QString ziel = daten->path();
        sicherungMit(7);
        if (fehler == QLatin1String("voll")) {
            if (!datenträger.bereit()) QSKIP(qPrintable(datenträger.grund()));
            ziel = datenträger.pfad();
            // 512 KiB is twice the whole disk, so writing datei4.dat must fail.
            QVERIFY(sicherung->write(QStringLiteral("datei4.dat"), QByteArray(512 * 1024, 'x')));
        } else {
            if (::geteuid() == 0) QSKIP("file permissions do not stop the superuser");
            // Clearing every permission makes datei4.dat unreadable to an ordinary user.
            QVERIFY(QFile::setPermissions(sicherung->filePath(QStringLiteral("datei4.dat")), {}));
        }
        // Seven "alt" files in the target, so a partial copy would show as some files changed.
        for (int i = 1; i <= 7; ++i) {
            QFile datei(ziel + QStringLiteral("/datei%1.dat").arg(i));
            // write returns the bytes written, and "alt" is 3.
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write("alt") == 3);
        }
        const auto vorher = ordnerinhalt(ziel);

        // Seven files meet the backup minimum, so the count passes and copying actually starts
        // before the failure.
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ordnerkopieren(sicherung->path(), ziel, mindestdateienEinerSicherung));
        QCOMPARE(ordnerinhalt(ziel), vorher);
    }

    void theDataFolderIsNeverItsOwnSource_data()
    {
        // Suffix appended to the data folder's path, or "link" for a symlink to it placed
        // elsewhere.
        QTest::addColumn<QString>("quelle"); // relative to the data folder
        QTest::newRow("itself") << QString();
        QTest::newRow("with trailing separator") << QStringLiteral("/");
        QTest::newRow("through a link") << QStringLiteral("link");
    }
    // The data folder itself holds seven .dat files, enough for either minimum, so the refusal
    // cannot come from the count. Both entry points must throw, and the data folder must stay
    // unchanged.
    void theDataFolderIsNeverItsOwnSource()
    {
        QFETCH(QString, quelle);
        TestDataFolder außen;
        // A symlink outside whose target is the data folder, so a plain string comparison of paths
        // would miss it.
        QVERIFY(QFile::link(daten->path(), außen.filePath(QStringLiteral("link"))));
        sicherungMit(0);
        for (int i = 1; i <= 7; ++i) QVERIFY(daten->write(QStringLiteral("datei%1.dat").arg(i), "daten"));
        // The link row uses the symlink's path. The others append "" or "/" to the data folder's
        // path.
        const QString pfad = quelle == QLatin1String("link") ? außen.filePath(quelle) : daten->path() + quelle;
        const auto vorher = daten->contents();
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ordnerkopieren(pfad, daten->path(), 1));
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, sicherheitskopieLaden(pfad, daten->path()));
        QCOMPARE(daten->contents(), vorher);
    }

    void namesFollowTheDataFolderWhereOnlyLetterCaseDiffers_data()
    {
        // Names written into the backup.
        QTest::addColumn<QStringList>("quelle");
        // Names already in the data folder.
        QTest::addColumn<QStringList>("daten");
        // Expected "source -> target" lines of the plan.
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("same name") << QStringList{"db.dat"} << QStringList{"db.dat"} << QStringList{"db.dat -> db.dat"};
        // A single case-insensitive match in the data folder gives the target its name.
        QTest::newRow("other case") << QStringList{"DB.DAT"} << QStringList{"db.dat"}
                                    << QStringList{"DB.DAT -> db.dat"};
        QTest::newRow("new file") << QStringList{"Neu.dat"} << QStringList{} << QStringList{"Neu.dat -> Neu.dat"};
        // Two source names differ only in case, so the data folder's name is not borrowed and each
        // keeps its own.
        QTest::newRow("two in the source") << QStringList{"DB.dat", "db.DAT"} << QStringList{"db.dat"}
                                           << QStringList{"DB.dat -> DB.dat", "db.DAT -> db.DAT"};
        // Two data folder names match only by case, so there is no single match and the source
        // name stands.
        QTest::newRow("two in the data folder")
            << QStringList{"DB.DAT"} << QStringList{"db.dat", "Db.dat"} << QStringList{"DB.DAT -> DB.DAT"};
        // An exact match wins over another name that differs only in case.
        QTest::newRow("exact one of two")
            << QStringList{"db.dat"} << QStringList{"db.dat", "DB.DAT"} << QStringList{"db.dat -> db.dat"};
    }
    // The fetched `daten` list shadows the member, hence this->daten for the folder.
    // wiederherstellungsplan only plans and copies nothing, so only names are checked.
    void namesFollowTheDataFolderWhereOnlyLetterCaseDiffers()
    {
        QFETCH(QStringList, quelle);
        QFETCH(QStringList, daten);
        QFETCH(QStringList, erwartet);
        for (const QString& name : quelle) QVERIFY(sicherung->write(name, "s"));
        for (const QString& name : daten) QVERIFY(this->daten->write(name, "d"));
        QStringList ergebnis = plan(wiederherstellungsplan(sicherung->path(), this->daten->path()));
        ergebnis.sort();
        erwartet.sort();
        QCOMPARE(ergebnis, erwartet);
    }

    void aBackupRestoreRenamesTheLastBackupFolderOnlyWhenKnown_data()
    {
        // Bytes of sich.dat in the data folder before the load; empty means no such file.
        QTest::addColumn<QByteArray>("sichDat"); // empty: no file
        QTest::addColumn<int>("dateien");
        QTest::newRow("no sich.dat") << QByteArray() << 7;
        QTest::newRow("sich.dat, 7 files") << QByteArray("\"C:\\alt\"\r\n") << 7;
        QTest::newRow("sich.dat, no files") << QByteArray("\"C:\\alt\"\r\n") << 0;
    }
    // An existing sich.dat is rewritten to name the backup folder in native separators, even when
    // the folder held no files and the load reports 0. Without a prior sich.dat none is created.
    void aBackupRestoreRenamesTheLastBackupFolderOnlyWhenKnown()
    {
        QFETCH(QByteArray, sichDat);
        QFETCH(int, dateien);
        sicherungMit(dateien);
        if (!sichDat.isEmpty()) QVERIFY(daten->write(QStringLiteral("sich.dat"), sichDat));

        QCOMPARE(sicherheitskopieLaden(sicherung->path(), daten->path()).dateien, dateien);

        // Exists after the load exactly when it existed before.
        QCOMPARE(daten->exists(QStringLiteral("sich.dat")), !sichDat.isEmpty());
        if (!sichDat.isEmpty())
            QCOMPARE(sicherheitskopiepfadLesen(daten->path()), QDir::toNativeSeparators(sicherung->path()));
        // datei1.dat arrives only when the backup had files.
        QCOMPARE(daten->exists(QStringLiteral("datei1.dat")), dateien > 0);
    }

    void theLastBackupFolderIsTheWholeFirstLine_data()
    {
        // The whole contents of sich.dat.
        QTest::addColumn<QByteArray>("bytes");
        // The folder expected to be read from it.
        QTest::addColumn<QString>("ordner");
        // Surrounding quotes are stripped.
        QTest::newRow("quoted") << QByteArray("\"D:\\Sicherung, alt\"\r\n") << QStringLiteral("D:\\Sicherung, alt");
        // Unquoted, the comma is part of the path and not a field separator. Reading stops at the
        // first line break.
        QTest::newRow("unquoted with comma")
            << QByteArray("D:\\Sicherung, alt\r\nzweite Zeile\r\n") << QStringLiteral("D:\\Sicherung, alt");
        // A bare LF ends the line as CR LF does.
        QTest::newRow("bare line feed") << QByteArray("/media/stick\n") << QStringLiteral("/media/stick");
        // The byte is read as Windows-1252, as the row's name says.
        QTest::newRow("Windows-1252") << QByteArray("D:\\M\xe4rz\r\n") << QStringLiteral("D:\\März");
        // An empty first line gives an empty string.
        QTest::newRow("empty") << QByteArray("\r\n") << QString();
    }
    // Reads the path from the sich.dat written in the data folder.
    void theLastBackupFolderIsTheWholeFirstLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, ordner);
        QVERIFY(daten->write(QStringLiteral("sich.dat"), bytes));
        QCOMPARE(sicherheitskopiepfadLesen(daten->path()), ordner);
    }

    void anEarlierInstallationIsNeitherTheDataFolderNorItsParent_data()
    {
        // Path under the folder that plays the application data folder.
        QTest::addColumn<QString>("gewählt"); // below the application-data folder
        // Expected Vorversionswahl value, compared as int.
        QTest::addColumn<int>("wahl");
        // The current data folder itself is refused.
        QTest::newRow("current data folder")
            << QStringLiteral("Zelvora-Haushaltsbuch") << int(Vorversionswahl::aktuellerDatenordner);
        // A trailing separator must not slip the same folder past the check.
        QTest::newRow("current, trailing separator")
            << QStringLiteral("Zelvora-Haushaltsbuch/") << int(Vorversionswahl::aktuellerDatenordner);
        // The application data folder, parent of the data folder, is refused.
        QTest::newRow("application data itself") << QString() << int(Vorversionswahl::Anwendungsdatenordner);
        QTest::newRow("application data, trailing separator")
            << QStringLiteral("/") << int(Vorversionswahl::Anwendungsdatenordner);
        // A sibling folder of the data folder is allowed.
        QTest::newRow("earlier version") << QStringLiteral("Haushaltsbuch 7") << int(Vorversionswahl::erlaubt);
        // The same name in other letters is allowed, so the comparison respects case.
        QTest::newRow("other letter case") << QStringLiteral("zelvora-haushaltsbuch") << int(Vorversionswahl::erlaubt);
    }
    // Arguments are the chosen path, the current data folder and the application data folder. Both
    // subfolders exist, so the check sees real folders.
    void anEarlierInstallationIsNeitherTheDataFolderNorItsParent()
    {
        QFETCH(QString, gewählt);
        QFETCH(int, wahl);
        const QString anwendungsdaten = daten->path();
        QVERIFY(QDir(anwendungsdaten).mkpath(QStringLiteral("Zelvora-Haushaltsbuch")));
        QVERIFY(QDir(anwendungsdaten).mkpath(QStringLiteral("Haushaltsbuch 7")));
        // "" and "/" are appended directly, giving the parent itself and the parent with a
        // trailing separator. Other names get a separator first.
        const QString pfad = gewählt.isEmpty() || gewählt.startsWith(QLatin1Char('/'))
            ? anwendungsdaten + gewählt
            : anwendungsdaten + QLatin1Char('/') + gewählt;
        QCOMPARE(int(vorversionsordnerPrüfen(pfad, anwendungsdaten + QStringLiteral("/Zelvora-Haushaltsbuch"),
                                             anwendungsdaten)),
                 wahl);
    }

    void theDataFolderFollowsTheHouseholdBooksRule_data()
    {
        // Whether the marker file dpf.dat lies in the program folder.
        QTest::addColumn<bool>("marke");
        QTest::newRow("marker beside the program") << true;
        QTest::newRow("application data") << false;
    }
    // With the marker, the program folder is the data folder and "home" is never created. Without
    // it, the data folder is the application's subfolder of AppData, created together with "home".
    void theDataFolderFollowsTheHouseholdBooksRule()
    {
        QFETCH(bool, marke);
        FakeServices fakes;
        const QString programm = daten->filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch"));
        QVERIFY(QDir().mkpath(programm));
        if (marke) QVERIFY(daten->write(QStringLiteral("lib/Zelvora-Haushaltsbuch/dpf.dat"), ""));
        // Fake special folders make the program and AppData paths point into the test folder.
        fakes.specialFolders.program = programm;
        fakes.specialFolders.folders[platform::AppData] = daten->filePath(QStringLiteral("home"));

        const QString erwartet = marke ? programm : daten->filePath(QStringLiteral("home/Zelvora-Haushaltsbuch"));
        QCOMPARE(datenordnerFestlegen(), erwartet);
        QVERIFY(QFileInfo(erwartet).isDir());
        // `home` exists only when it was used.
        QCOMPARE(daten->exists(QStringLiteral("home")), !marke);
    }

    // "home" is a regular file, so no data folder can be created beneath it and Laufzeitfehler
    // must be thrown.
    void aDataFolderThatCannotBeCreatedIsReported()
    {
        FakeServices fakes;
        QVERIFY(daten->write(QStringLiteral("home"), "eine Datei, kein Ordner"));
        fakes.specialFolders.program = daten->filePath(QStringLiteral("Zelvora-Haushaltsbuch"));
        fakes.specialFolders.folders[platform::AppData] = daten->filePath(QStringLiteral("home"));
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, datenordnerFestlegen());
    }
};

// QTEST_GUILESS_MAIN runs every private slot under a QCoreApplication, because this file uses no
// widgets.
QTEST_GUILESS_MAIN(RestoreCopyTest)
#include "test_restore_copy.moc"
