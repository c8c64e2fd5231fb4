// Findings noted by the files' identities: copies found equal and booking files found
// sound are not read again while unchanged, and any change to a file is still seen.

#include "common/booking_file_check.h"
#include "common/folder_copy.h"
#include "common/same_content_note.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

namespace {

// One mebibyte per file, so a whole read of a single file costs at least this many bytes; a read
// count below it shows that no file was read whole.
constexpr qsizetype größe = 1 << 20;

// Contents built with 'a' and 'b' have the same length and differ in every byte, so only reading
// the bytes can tell them apart.
QByteArray inhalt(char zeichen) { return QByteArray(größe, zeichen); }

} // namespace

// The fixture folder is a member, so the pairs and notes written in initTestCase stay in place for
// every later test of the class.
class IdentityNotesTest : public QObject {
    Q_OBJECT
    TestDataFolder ordner;
    QString quelle(const QString& name) const { return ordner.filePath(QStringLiteral("daten/") + name); }
    QString kopie(const QString& name) const { return ordner.filePath(QStringLiteral("kopien/") + name); }
    QString kopien() const { return ordner.filePath(QStringLiteral("kopien")); }
    // The note of booking files found sound lies among the copies, under the name .geprüft.
    QString geprüftVermerk() const { return ordner.filePath(QStringLiteral("kopien/.geprüft")); }
    // Source and copy get equal bytes, so a comparison of the pair starts out equal.
    void paarAnlegen(const QString& name) const
    {
        QVERIFY(ordner.write(QStringLiteral("daten/") + name, inhalt('a')));
        QVERIFY(ordner.write(QStringLiteral("kopien/") + name, inhalt('a')));
    }
    // The comparison a later start makes, with the notes as the folder has them.
    bool späterVerglichen(const QString& name) const
    {
        Gleichheitsvermerk vermerk(kopien());
        return vermerk.gleicherInhalt(quelle(name), kopie(name));
    }

    // Index i names the file i.dat and the case i of everyChangeIsSeen; only the last change, new
    // bytes equal to the old ones, keeps the pair equal.
    static QStringList änderungen()
    {
        return {QStringLiteral("source rewritten in place"), QStringLiteral("copy rewritten in place"),
                QStringLiteral("source's time put back"), QStringLiteral("source replaced"),
                QStringLiteral("copy removed"), QStringLiteral("source replaced by the same bytes")};
    }

private slots:
    // Pairs old enough to be noted: a file system may keep its times in steps of two seconds.
    void initTestCase()
    {
        paarAnlegen(QStringLiteral("ruhend.dat"));
        for (int i = 0; i < änderungen().size(); ++i) paarAnlegen(QStringLiteral("%1.dat").arg(i));
        for (const char* name : {"Ruhig_db.dat", "Beschrieben_db.dat", "Gekürzt_db.dat"})
            QVERIFY(ordner.write(QStringLiteral("daten/") + QString::fromUtf8(name), buchungsdateiBytes(2000)));
        // 2.1 seconds is more than one two-second step, so the times written above fall into an
        // earlier step than the comparisons that note them below.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        Gleichheitsvermerk vermerk(kopien());
        QVERIFY(vermerk.gleicherInhalt(quelle(QStringLiteral("ruhend.dat")), kopie(QStringLiteral("ruhend.dat"))));
        for (int i = 0; i < änderungen().size(); ++i) {
            const QString name = QStringLiteral("%1.dat").arg(i);
            QVERIFY(vermerk.gleicherInhalt(quelle(name), kopie(name)));
        }
        // Saved to the folder, the findings reach the later Gleichheitsvermerk objects that
        // späterVerglichen builds.
        vermerk.speichern();
        Kennungsvermerke geprüft(geprüftVermerk());
        for (const char* name : {"Ruhig_db.dat", "Beschrieben_db.dat", "Gekürzt_db.dat"})
            QCOMPARE(buchungsdateiPrüfen(quelle(QString::fromUtf8(name)), geprüft).art, Buchungsdateibefund::heil);
        // Saved, so the booking file tests below start from these three files having been found
        // sound.
        geprüft.speichern();
    }

    void anUnchangedPairIsNotReadAgain()
    {
        const qint64 vorher = gelesenVonDiesemProzess();
        QVERIFY(späterVerglichen(QStringLiteral("ruhend.dat")));
        // A full comparison would read both files, 2 MiB; less than 1 MiB means neither was read
        // whole.
        QCOMPARE_LT(gelesenVonDiesemProzess() - vorher, größe);
    }

    void everyChangeIsSeen_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("gleich");
        for (int i = 0; i < änderungen().size(); ++i)
            QTest::newRow(qPrintable(änderungen()[i])) << i << (i == änderungen().size() - 1);
    }
    void everyChangeIsSeen()
    {
        QFETCH(int, nummer);
        QFETCH(bool, gleich);
        const QString name = QStringLiteral("%1.dat").arg(nummer);
        const QString q = quelle(name), k = kopie(name);
        // The times before the change are kept so that case 2 can put them back after rewriting
        // the source.
        struct stat vorher {};
        QCOMPARE(::stat(QFile::encodeName(q).constData(), &vorher), 0);
        switch (nummer) {
        case 0: QVERIFY(ordner.write(QStringLiteral("daten/") + name, inhalt('b'))); break;
        case 1: QVERIFY(ordner.write(QStringLiteral("kopien/") + name, inhalt('b'))); break;
        case 2: {
            QVERIFY(ordner.write(QStringLiteral("daten/") + name, inhalt('b')));
            // Access and modification times are set back to their old values, so a check of those
            // times alone would take the file for unchanged.
            const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(q).constData(), zeiten, 0), 0);
            break;
        }
        case 3:
            QVERIFY(ordner.write(QStringLiteral("neu.dat"), inhalt('b')));
            QVERIFY(QFile::remove(q) && QFile::rename(ordner.filePath(QStringLiteral("neu.dat")), q));
            break;
        case 4: QVERIFY(QFile::remove(k)); break;
        case 5:
            QVERIFY(ordner.write(QStringLiteral("neu.dat"), inhalt('a')));
            QVERIFY(QFile::remove(q) && QFile::rename(ordner.filePath(QStringLiteral("neu.dat")), q));
            break;
        }
        // The noted comparison and the plain byte comparison must agree for every change.
        QCOMPARE(späterVerglichen(name), gleich);
        QCOMPARE(sameFileContent(q, k), gleich);
    }

    // A write to the source may follow in the same step of the file system's clock and
    // leave its times as they are; a snapshot copy is never written in place.
    void aFreshSourceIsReadEveryTimeAFreshCopyIsNot_data()
    {
        QTest::addColumn<bool>("frischeQuelle");
        QTest::newRow("fresh source") << true;
        QTest::newRow("fresh copy of an old source") << false;
    }
    void aFreshSourceIsReadEveryTimeAFreshCopyIsNot()
    {
        QFETCH(bool, frischeQuelle);
        const QString name = frischeQuelle ? QStringLiteral("frisch.dat") : QStringLiteral("ruhend.dat");
        // Source and copy are both written now, within the current step of the clock, so the note
        // must not spare a read.
        if (frischeQuelle) paarAnlegen(name);
        else QVERIFY(ordner.write(QStringLiteral("kopien/") + name, inhalt('a')));
        Gleichheitsvermerk vermerk(kopien());
        QVERIFY(vermerk.gleicherInhalt(quelle(name), kopie(name)));
        vermerk.speichern();
        const qint64 vorher = gelesenVonDiesemProzess();
        QVERIFY(späterVerglichen(name));
        // At least 2 MiB means both files were read in full again despite the saved note.
        if (frischeQuelle) QCOMPARE_GE(gelesenVonDiesemProzess() - vorher, 2 * größe);
        else QCOMPARE_LT(gelesenVonDiesemProzess() - vorher, größe);
    }

    void anUnchangedSoundBookingFileIsNotReadAgain()
    {
        Kennungsvermerke geprüft(geprüftVermerk());
        const qint64 vorher = gelesenVonDiesemProzess();
        const Buchungsdateibefund befund = buchungsdateiPrüfen(quelle(QStringLiteral("Ruhig_db.dat")), geprüft);
        // Less than one record's length read shows the 2000 records were not read again.
        QCOMPARE_LT(gelesenVonDiesemProzess() - vorher, qint64(Buchungssatz::länge));
        QCOMPARE(befund.art, Buchungsdateibefund::heil);
        QCOMPARE(befund.sätze, qint64(2000));
    }

    // Damage written into a file found sound before is found.
    void damageAfterTheNoteIsFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("art");
        QTest::newRow("foreign bytes written in place") << "Beschrieben_db.dat" << int(Buchungsdateibefund::fremderSatz);
        QTest::newRow("cut in a record") << "Gekürzt_db.dat" << int(Buchungsdateibefund::abgeschnitten);
    }
    void damageAfterTheNoteIsFound()
    {
        QFETCH(QString, name);
        QFETCH(int, art);
        QFile datei(quelle(name));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        // Overwrites the bytes from offset 717, where the second record starts if a record is 717
        // bytes long as the full-disk test's 18 * 717 counts.
        if (art == Buchungsdateibefund::fremderSatz) {
            QVERIFY(datei.seek(717));
            QCOMPARE(datei.write(QByteArray(717, '\x7f')), 717);
        } else {
            // Cutting 100 bytes leaves the last record incomplete.
            QVERIFY(datei.resize(datei.size() - 100));
        }
        datei.close();
        // A fresh Kennungsvermerke reads the note saved in initTestCase, which found this file
        // sound before the damage.
        Kennungsvermerke geprüft(geprüftVermerk());
        QCOMPARE(int(buchungsdateiPrüfen(quelle(name), geprüft).art), art);
    }

    void aDamagedNoteOnlyCostsARead_data()
    {
        QTest::addColumn<QByteArray>("vermerk");
        QTest::newRow("binary") << QByteArray("\0\xff\t\n\x01 2 3", 9);
        QTest::newRow("too few numbers") << QByteArray("ruhend.dat\t1 2 3\n");
        QTest::newRow("not numbers") << QByteArray("ruhend.dat\ta b c d e f g h i j\n");
        QTest::newRow("numbers too large") << QByteArray("ruhend.dat\t99999999999999999999 1 1 1 1 1 1 1 1 1\n");
    }
    // Uses its own folder so the shared notes stay untouched.
    void aDamagedNoteOnlyCostsARead()
    {
        QFETCH(QByteArray, vermerk);
        TestDataFolder eigener;
        QVERIFY(eigener.write(QStringLiteral("daten/ruhend.dat"), inhalt('a')));
        QVERIFY(eigener.write(QStringLiteral("kopien/ruhend.dat"), inhalt('b')));
        QVERIFY(eigener.write(QStringLiteral("kopien/") + Gleichheitsvermerk::dateiname(), vermerk));
        Gleichheitsvermerk gelesenerVermerk(eigener.filePath(QStringLiteral("kopien")));
        // The copy differs from the source, so false shows that the damaged note was passed over
        // and the bytes were compared.
        QVERIFY(!gelesenerVermerk.gleicherInhalt(eigener.filePath(QStringLiteral("daten/ruhend.dat")),
                                                 eigener.filePath(QStringLiteral("kopien/ruhend.dat"))));
    }
};

// The tests run without a graphical application object.
QTEST_GUILESS_MAIN(IdentityNotesTest)
#include "test_identity_notes.moc"
