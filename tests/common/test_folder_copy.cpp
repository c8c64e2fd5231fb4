// Flat copies of data files that switch into place only when every copy succeeded.

#include "common/booking_file.h"
#include "common/file_release.h"
#include "common/folder_copy.h"
#include "common/runtime_error.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

// What reached the disk in which order: the calls to fsync and rename of this
// process, recorded while `protokoll` points to a list.
namespace {
QStringList* protokoll = nullptr;

QString pfadVon(int fd)
{
    char puffer[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), puffer,
                                 sizeof puffer);
    return n > 0 ? QFile::decodeName(QByteArray(puffer, int(n))) : QString();
}

// Files without a name in `ordner` that this process still holds open: their blocks stay taken.
QStringList offenOhneNamen(const QString& ordner)
{
    QStringList offen;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
        const QString pfad = pfadVon(fd.toInt());
        if (pfad.startsWith(ordner + QLatin1Char('/')) && pfad.endsWith(QLatin1String(" (deleted)"))) offen << pfad;
    }
    return offen;
}
} // namespace

extern "C" int fsync(int fd)
{
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (protokoll) *protokoll << QStringLiteral("fsync ") + QFileInfo(pfadVon(fd)).fileName();
    return echt(fd);
}

extern "C" int rename(const char* von, const char* nach) noexcept
{
    static const auto echt = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (protokoll)
        *protokoll << QStringLiteral("rename %1 %2")
                          .arg(QFileInfo(QFile::decodeName(von)).fileName(), QFileInfo(QFile::decodeName(nach)).fileName());
    return echt(von, nach);
}

extern "C" ssize_t write(int fd, const void* daten, size_t anzahl)
{
    static const auto echt = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (protokoll) {
        QStringList* p = std::exchange(protokoll, nullptr); // the record itself writes nothing
        *p << QStringLiteral("write ") + QFileInfo(pfadVon(fd)).fileName();
        protokoll = p;
    }
    return echt(fd, daten, anzahl);
}

// A new name for an open file, as QSaveFile gives its finished file.
extern "C" int linkat(int vonOrdner, const char* von, int nachOrdner, const char* nach, int flags) noexcept
{
    static const auto echt =
        reinterpret_cast<int (*)(int, const char*, int, const char*, int)>(dlsym(RTLD_NEXT, "linkat"));
    if (protokoll) *protokoll << QStringLiteral("link ") + QFileInfo(QFile::decodeName(nach)).fileName();
    return echt(vonOrdner, von, nachOrdner, nach, flags);
}

class FolderCopyTest : public QObject {
    Q_OBJECT

private slots:
    // A large file is compared in parts side by side: a difference in any part, or a
    // different length, makes it another file; a small one is compared whole.
    void sameContentIsFoundInEveryPart_data()
    {
        QTest::addColumn<qint64>("größe");
        QTest::addColumn<qint64>("stelle"); // of the byte changed in the second file; -1 none
        QTest::addColumn<bool>("gleich");
        const qint64 groß = (qint64(20) << 20) + 717;
        QTest::newRow("large, equal") << groß << qint64(-1) << true;
        QTest::newRow("large, first byte") << groß << qint64(0) << false;
        QTest::newRow("large, middle") << groß << groß / 2 + 3 << false;
        QTest::newRow("large, last byte") << groß << groß - 1 << false;
        QTest::newRow("small, equal") << qint64(717) << qint64(-1) << true;
        QTest::newRow("small, last byte") << qint64(717) << qint64(716) << false;
        QTest::newRow("empty") << qint64(0) << qint64(-1) << true;
    }
    void sameContentIsFoundInEveryPart()
    {
        QFETCH(qint64, größe);
        QFETCH(qint64, stelle);
        QFETCH(bool, gleich);
        TestDataFolder ordner;
        QByteArray inhalt(größe, '\0');
        for (qint64 i = 0; i < größe; ++i) inhalt[i] = char(i * 7 % 251);
        QVERIFY(ordner.write(QStringLiteral("a.dat"), inhalt));
        if (stelle >= 0) inhalt[stelle] = char(inhalt[stelle] ^ 1);
        QVERIFY(ordner.write(QStringLiteral("b.dat"), inhalt));
        const QString a = ordner.filePath(QStringLiteral("a.dat")), b = ordner.filePath(QStringLiteral("b.dat"));
        QCOMPARE(sameFileContent(a, b), gleich);
        QCOMPARE(sameFileContent(b, a), gleich);
        QVERIFY(ordner.write(QStringLiteral("b.dat"), inhalt + 'x'));
        QVERIFY(!sameFileContent(a, b));
    }

    void datFilesAreMatchedWithoutRegardToCaseOnOneLevel()
    {
        TestDataFolder ordner;
        for (const char* name : {"a.dat", "B.DAT", "c.Dat", "x.txt", "y.dat.bak", "sub/d.dat"})
            QVERIFY(ordner.write(QString::fromUtf8(name), "x"));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.dat")));
        QStringList namen = datFileNames(ordner.path());
        namen.sort(Qt::CaseInsensitive);
        QCOMPARE(namen, (QStringList{"a.dat", "B.DAT", "c.Dat"}));
        QVERIFY(datFileNames(ordner.filePath(QStringLiteral("fehlt"))).isEmpty());
    }

    void everyFileIsReplacedAndNothingIsLeftOver()
    {
        TestDataFolder quelle, ziel;
        QVERIFY(quelle.write(QStringLiteral("a.dat"), "neu a"));
        QVERIFY(quelle.write(QStringLiteral("B.DAT"), "neu b"));
        QVERIFY(ziel.write(QStringLiteral("a.dat"), "alt a"));
        QVERIFY(ziel.write(QStringLiteral("b.dat"), "alt b"));
        QVERIFY(ziel.write(QStringLiteral("bleibt.dat"), "bleibt"));
        copyFilesThenSwitch(quelle.path(), ziel.path(), {{"a.dat", "a.dat"}, {"B.DAT", "b.dat"}});
        const QMap<QString, QByteArray> erwartet{{"a.dat", "neu a"}, {"b.dat", "neu b"}, {"bleibt.dat", "bleibt"}};
        QCOMPARE(ziel.contents(), erwartet);
    }

    // A replaced file loses its name in the switch; a large one's blocks are freed
    // soon after, so no handle of the program keeps the old version on the disk.
    void aReplacedFileGoesWithItsBlocks_data()
    {
        QTest::addColumn<bool>("geschrieben"); // else copied
        QTest::addColumn<int>("größe");
        for (const bool geschrieben : {false, true})
            for (const int größe : {10, 3 << 20})
                QTest::addRow("%s, %d bytes", geschrieben ? "written" : "copied", größe) << geschrieben << größe;
    }
    void aReplacedFileGoesWithItsBlocks()
    {
        QFETCH(bool, geschrieben);
        QFETCH(int, größe);
        TestDataFolder quelle, ziel;
        const QByteArray neu(größe, 'n');
        QVERIFY(ziel.write(QStringLiteral("a.dat"), QByteArray(größe, 'a')));
        QVERIFY(ziel.write(QStringLiteral("b.dat"), "alt b"));
        if (geschrieben) {
            const auto einmal = [](QByteArray inhalt) {
                return [inhalt, gegeben = false]() mutable {
                    return std::exchange(gegeben, true) ? QByteArrayView() : QByteArrayView(inhalt);
                };
            };
            inhalteGemeinsamEinsetzen(ziel.path(), {{"a.dat", einmal(neu)}, {"b.dat", einmal("neu b")}});
        } else {
            QVERIFY(quelle.write(QStringLiteral("a.dat"), neu));
            QVERIFY(quelle.write(QStringLiteral("b.dat"), "neu b"));
            copyFilesThenSwitch(quelle.path(), ziel.path(), {{"a.dat", "a.dat"}, {"b.dat", "b.dat"}});
        }
        const QMap<QString, QByteArray> erwartet{{"a.dat", neu}, {"b.dat", "neu b"}};
        QVERIFY(ziel.contents() == erwartet);
        hintergrundFreigabenAbwarten();
        const QStringList offen = offenOhneNamen(QFileInfo(ziel.path()).canonicalFilePath());
        QVERIFY2(offen.isEmpty(), qPrintable(offen.join('\n')));
    }

    // A power cut right after a restore or a snapshot must not leave a name on a file
    // whose bytes never reached the disk: every copy and the folder that gets it are
    // flushed before the first copy is renamed into place, and the folder again after.
    void copiesAreOnDiskBeforeTheyAreRenamedIntoPlace_data()
    {
        QTest::addColumn<bool>("verknüpft");
        QTest::newRow("copied") << false;
        QTest::newRow("linked from an equal snapshot copy") << true;
    }
    void copiesAreOnDiskBeforeTheyAreRenamedIntoPlace()
    {
        QFETCH(bool, verknüpft);
        TestDataFolder quelle, ziel, gleiche;
        for (const char* name : {"a.dat", "b.dat"}) {
            QVERIFY(quelle.write(QLatin1String(name), "neu"));
            QVERIFY(ziel.write(QLatin1String(name), "alt"));
            if (verknüpft) QVERIFY(gleiche.write(QLatin1String(name), "neu"));
        }
        QStringList schritte;
        protokoll = &schritte;
        copyFilesThenSwitch(quelle.path(), ziel.path(), {{"a.dat", "a.dat"}, {"b.dat", "b.dat"}},
                            verknüpft ? gleiche.path() : QString());
        protokoll = nullptr;
        QCOMPARE(ziel.read(QStringLiteral("b.dat")), QByteArray("neu"));

        const QString ordner = QStringLiteral("fsync ") + QFileInfo(ziel.path()).fileName();
        const auto stelle = [&](const QString& schritt) { return schritte.indexOf(schritt); };
        const auto inPlatz = [&](const QString& name) {
            return stelle(QStringLiteral("rename %1.partial %1").arg(name));
        };
        const qsizetype ersterTausch = std::min(inPlatz("a.dat"), inPlatz("b.dat"));
        QVERIFY2(ersterTausch >= 0, qPrintable(schritte.join('\n')));
        for (const QString name : {"a.dat", "b.dat"}) {
            if (!verknüpft) {
                const qsizetype kopie = stelle(QStringLiteral("fsync %1.partial").arg(name));
                QVERIFY2(kopie >= 0 && kopie < ersterTausch, qPrintable(schritte.join('\n')));
            }
        }
        const qsizetype ordnerVorher = schritte.lastIndexOf(ordner, ersterTausch);
        QVERIFY2(ordnerVorher >= 0, qPrintable(schritte.join('\n')));
        // The journal that lets the next start finish or undo the switch has its name on disk too.
        qsizetype journal = stelle(QStringLiteral("link umschaltung.journal"));
        for (qsizetype i = 0; i < schritte.size(); ++i)
            if (schritte[i].startsWith(QLatin1String("rename ")) && schritte[i].endsWith(QLatin1String(" umschaltung.journal")))
                journal = i;
        QVERIFY2(journal >= 0 && journal < ordnerVorher, qPrintable(schritte.join('\n')));
        QVERIFY2(schritte.lastIndexOf(ordner) > std::max(inPlatz("a.dat"), inPlatz("b.dat")),
                 qPrintable(schritte.join('\n')));
    }

    // A power cut while many bookings are appended must leave the journal that lets the
    // next start take the torn append back: its name is on disk before the booking file grows.
    void anAppendsJournalIsOnDiskBeforeTheBookingFileGrows()
    {
        TestDataFolder ordner;
        QStringList schritte;
        protokoll = &schritte;
        buchungsdatei::alleAnhängen(ordner.filePath(QStringLiteral("Test_db.dat")), std::vector<Buchungssatz>(3));
        protokoll = nullptr;
        QCOMPARE(QFileInfo(ordner.filePath(QStringLiteral("Test_db.dat"))).size(), 3 * Buchungssatz::länge);

        qsizetype journal = -1;
        for (qsizetype i = 0; i < schritte.size(); ++i)
            if ((schritte[i].startsWith(QLatin1String("rename ")) || schritte[i].startsWith(QLatin1String("link ")))
                && schritte[i].endsWith(QLatin1String(" Test_db.anhang.journal")))
                journal = i;
        const qsizetype anhang = schritte.indexOf(QStringLiteral("write Test_db.dat"));
        const qsizetype ordnerFest = schritte.indexOf(QStringLiteral("fsync ") + QFileInfo(ordner.path()).fileName(), journal);
        QVERIFY2(journal >= 0 && ordnerFest > journal && anhang > ordnerFest, qPrintable(schritte.join('\n')));
    }

    void aCopyFromAWriteProtectedMediumStaysWritable()
    {
        TestDataFolder quelle, ziel;
        QVERIFY(quelle.write(QStringLiteral("a.dat"), "daten"));
        QVERIFY(QFile::setPermissions(quelle.filePath(QStringLiteral("a.dat")), QFileDevice::ReadOwner));
        copyFilesThenSwitch(quelle.path(), ziel.path(), {{"a.dat", "a.dat"}});
        QVERIFY(QFile::permissions(ziel.filePath(QStringLiteral("a.dat"))) & QFileDevice::WriteOwner);
    }

    void aFailureLeavesTheTargetAsItWas_data()
    {
        QTest::addColumn<QString>("fehler");
        // The copy of the third file fails after two were copied.
        QTest::newRow("source file gone") << QStringLiteral("quelle fehlt");
        // A folder where a file should be replaced is found before anything is copied.
        QTest::newRow("target name is a folder") << QStringLiteral("ordner im weg");
        // The third file cannot be set aside after two were switched (on Windows:
        // a file in use); the two are put back.
        QTest::newRow("switch fails half-way") << QStringLiteral("umschalten");
    }
    void aFailureLeavesTheTargetAsItWas()
    {
        QFETCH(QString, fehler);
        TestDataFolder quelle, ziel;
        const QStringList namen{"a.dat", "b.dat", "c.dat", "d.dat"};
        for (const QString& name : namen) {
            QVERIFY(quelle.write(name, "neu " + name.toLatin1()));
            QVERIFY(ziel.write(name, "alt " + name.toLatin1()));
        }
        if (fehler == QLatin1String("quelle fehlt")) QVERIFY(QFile::remove(quelle.filePath(QStringLiteral("c.dat"))));
        if (fehler == QLatin1String("ordner im weg")) {
            QVERIFY(QFile::remove(ziel.filePath(QStringLiteral("c.dat"))));
            QVERIFY(ziel.write(QStringLiteral("c.dat/inhalt"), "x"));
        }
        if (fehler == QLatin1String("umschalten")) QVERIFY(ziel.write(QStringLiteral("c.dat.previous/inhalt"), "x"));
        const auto vorher = ziel.contents();

        QList<FileCopy> dateien;
        for (const QString& name : namen) dateien.append({name, name});
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, copyFilesThenSwitch(quelle.path(), ziel.path(), dateien));
        QCOMPARE(ziel.contents(), vorher);
    }

    // Only regular files lying in the source are data: a link is not followed (one
    // to a pipe blocked the copy for ever), pipes and folders are passed over.
    void onlyRegularFilesAreListedAndCopied()
    {
        TestDataFolder quelle, ziel, aussen;
        QVERIFY(quelle.write(QStringLiteral("a.dat"), "neu a"));
        QVERIFY(aussen.write(QStringLiteral("fremd.dat"), "fremd"));
        QCOMPARE(::mkfifo(QFile::encodeName(aussen.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(quelle.filePath(QStringLiteral("rohr.dat"))).constData(), 0600), 0);
        QVERIFY(QFile::link(aussen.filePath(QStringLiteral("rohr")), quelle.filePath(QStringLiteral("x.dat"))));
        QVERIFY(QFile::link(aussen.filePath(QStringLiteral("fremd.dat")), quelle.filePath(QStringLiteral("y.dat"))));
        QVERIFY(QDir(quelle.path()).mkdir(QStringLiteral("w.dat")));

        QCOMPARE(datFileNames(quelle.path()), QStringList{QStringLiteral("a.dat")});
        copyFilesThenSwitch(quelle.path(), ziel.path(), {{"a.dat", "a.dat"}});
        QCOMPARE(ziel.contents(), (QMap<QString, QByteArray>{{"a.dat", "neu a"}}));

        // Swapped for a link after the listing: refused, not followed, nothing left over.
        for (const char* name : {"x.dat", "y.dat", "rohr.dat"}) {
            QVERIFY_THROWS_EXCEPTION(Laufzeitfehler,
                                     copyFilesThenSwitch(quelle.path(), ziel.path(), {{name, QStringLiteral("a.dat")}}));
            QCOMPARE(ziel.contents(), (QMap<QString, QByteArray>{{"a.dat", "neu a"}}));
        }
    }

    // What a switch killed at any moment leaves; the next start makes the folder
    // whole: each file wholly old or new, nothing left over.
    void anInterruptedSwitchIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<QStringList>("liegen"); // name=content
        QTest::addColumn<QStringList>("danach");
        QTest::newRow("killed while copying")
            << QStringList{"a.dat=alt", "a.dat.partial=halb"} << QStringList{"a.dat=alt"};
        QTest::newRow("killed between the two renames")
            << QStringList{"a.dat.previous=alt", "a.dat.partial=neu"} << QStringList{"a.dat=alt"};
        QTest::newRow("killed before the old version was removed")
            << QStringList{"a.dat=neu", "a.dat.previous=alt"} << QStringList{"a.dat=neu"};
        QTest::newRow("a new file killed while copying") << QStringList{"b.dat.partial=halb"} << QStringList{};
        QTest::newRow("killed while a whole file was replaced")
            << QStringList{"a.dat=alt", "a.dat.XfpehP=neu", "b.dat.a1B2c3=neu", "kopienschutz.txt.Zz09aQ=x"}
            << QStringList{"a.dat=alt"};
        QTest::newRow("names that only look like such a leftover stay")
            << QStringList{"notiz.dat.bak=n", "foto.jpg.XfpehP=f", "a.dat.Xf-ehP=x", "a.datXfpehP=y"}
            << QStringList{"notiz.dat.bak=n", "foto.jpg.XfpehP=f", "a.dat.Xf-ehP=x", "a.datXfpehP=y"};
        QTest::newRow("other files stay")
            << QStringList{"c.dat=c", "notiz.txt=n", "d.dat.previous=d"} << QStringList{"c.dat=c", "d.dat=d", "notiz.txt=n"};
    }
    void anInterruptedSwitchIsFinishedAtTheNextStart()
    {
        QFETCH(QStringList, liegen);
        QFETCH(QStringList, danach);
        TestDataFolder daten;
        const auto füllen = [](const TestDataFolder& ordner, const QString& unter, const QStringList& dateien) {
            for (const QString& d : dateien)
                QVERIFY(ordner.write(unter + d.section(QLatin1Char('='), 0, 0), d.section(QLatin1Char('='), 1).toUtf8()));
        };
        QMap<QString, QByteArray> erwartet;
        for (const QString& unter : {QString(), QStringLiteral("start/"), QStringLiteral("ende/")}) {
            füllen(daten, unter, liegen);
            for (const QString& d : danach) erwartet.insert(unter + d.section(QLatin1Char('='), 0, 0), d.section(QLatin1Char('='), 1).toUtf8());
        }
        datenordnerAufräumen(daten.path());
        auto inhalt = daten.contents();
        inhalt.remove(QStringLiteral("start/"));
        inhalt.remove(QStringLiteral("ende/"));
        QCOMPARE(inhalt, erwartet);
    }
};

QTEST_GUILESS_MAIN(FolderCopyTest)
#include "test_folder_copy.moc"
