// What the program notes of a booking file's content: the checksum a write reckons from the bytes it
// writes is the one a read of the file gives, and both stay what earlier versions noted, in every process;
// a record written in place is the program's own change whether its note got written or a kill cut it off.

#include "safety_net/booking_places.h"
#include "common/booking_record.h"
#include "common/file_identity.h"
#include "safety_net/left_behind.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Record r's byte j is (31 r + 7 j) mod 256; `tail` bytes of one more record end it torn.
QByteArray inhalt(int sätze, int tail = 0)
{
    QByteArray bytes;
    for (int r = 0; r <= sätze; ++r) {
        const int länge = r < sätze ? int(Buchungssatz::länge) : tail;
        for (int j = 0; j < länge; ++j) bytes.append(char((r * 31 + j * 7) & 0xff));
    }
    return bytes;
}

} // namespace

class LeftBehindTest : public QObject {
    Q_OBJECT
private slots:
    void aWriteReckonsWhatAReadOfTheFileGives_data()
    {
        QTest::addColumn<int>("sätze");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("blocksätze");
        QTest::newRow("empty") << 0 << 0 << 1;
        QTest::newRow("one record") << 1 << 0 << 1;
        QTest::newRow("five records, one a block") << 5 << 0 << 1;
        QTest::newRow("nine records, blocks of four") << 9 << 0 << 4;
        QTest::newRow("five records and a torn tail, one block") << 5 << 100 << 6;
        QTest::newRow("seven records and a torn tail, blocks of three") << 7 << 5 << 3;
        // Over 16 MB: the file is read in parts side by side.
        QTest::newRow("a large file, read in parts") << 24001 << 0 << 2048;
        QTest::newRow("a large file and a torn tail, read in parts") << 24001 << 300 << 2048;
    }
    void aWriteReckonsWhatAReadOfTheFileGives()
    {
        QFETCH(int, sätze);
        QFETCH(int, tail);
        QFETCH(int, blocksätze);
        const QByteArray bytes = inhalt(sätze, tail);
        hinterlassen::Standrechnung rechnung;
        const qsizetype block = qsizetype(blocksätze) * Buchungssatz::länge;
        for (qsizetype von = 0; von < bytes.size(); von += block)
            rechnung.weiter(bytes.constData() + von, std::min(block, bytes.size() - von));
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(QStringLiteral("Test_db.dat")));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size());
        datei.close();
        QCOMPARE(rechnung.stand(), hinterlassen::standVon(datei.fileName()));
        QCOMPARE(hinterlassen::standVonBytes(bytes.constData(), bytes.size()), rechnung.stand());
    }

    // Noted in hinterlassen.txt by earlier versions and read by later ones, in other processes.
    void theFiguresAreTheOnesEarlierVersionsNoted()
    {
        const QByteArray fünf = inhalt(5);
        QCOMPARE(hinterlassen::standVonBytes(fünf.constData(), fünf.size()).prüfsumme, 0x2c4ddeab45022658ull);
        const QByteArray torn = inhalt(5, 100);
        QCOMPARE(hinterlassen::standVonBytes(torn.constData(), torn.size()).prüfsumme, 0x9bb7886472c3f9e1ull);
        QCOMPARE(kopienschutz::satzkennung(fünf.constData() + 2 * Buchungssatz::länge), 0xed5d4b72a47b3884ull);
    }

    // The program replaces record 2 in place; the run ends after the write, its note written or not.
    // The next look finds the file as the program left it, and what the file held before (what the
    // snapshots' copies hold) is accounted for by it, so that no copy is kept aside as a loss. The record
    // replaced is the user's own change, and the new one the program's write, also once a change from
    // outside makes the file no longer the program's alone, and where such a change was judged just before the
    // write.
    void aRecordWrittenInPlaceIsTheProgramsOwnWhetherNotedOrNot_data()
    {
        QTest::addColumn<bool>("notiert");
        QTest::addColumn<bool>("vonAußen");
        QTest::newRow("noted") << true << false;
        QTest::newRow("killed before its note") << false << false;
        QTest::newRow("noted, after a change from outside") << true << true;
        QTest::newRow("killed before its note, after a change from outside") << false << true;
    }
    void aRecordWrittenInPlaceIsTheProgramsOwnWhetherNotedOrNot()
    {
        QFETCH(bool, notiert);
        QFETCH(bool, vonAußen);
        QTemporaryDir ordner;
        const QString name = QStringLiteral("Test_db.dat");
        const QString pfad = ordner.filePath(name);
        QByteArray vorher = inhalt(3);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(vorher) == vorher.size());
        datei.close();
        hinterlassen::geschrieben(pfad);
        if (vonAußen) {
            vorher = inhalt(2);
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(vorher) == vorher.size());
            datei.close();
            hinterlassen::gesehen(ordner.path(), name, hinterlassen::standVon(pfad));
        }
        const hinterlassen::Stand alt = hinterlassen::standVon(pfad);

        const qint64 satz = Buchungssatz::länge;
        const QByteArray neu = inhalt(4).mid(3 * satz, satz);
        const QByteArray ersetzt = vorher.mid(satz, satz);
        const std::optional<Dateikennung> kennung = dateikennung(pfad);
        hinterlassen::satzVorgemerkt(pfad, kennung, 2, ersetzt.constData(), neu.constData());
        QVERIFY(datei.open(QIODevice::ReadWrite) && datei.seek(satz) && datei.write(neu) == satz);
        datei.close();
        if (notiert) hinterlassen::satzGeschrieben(pfad, kennung, 2, ersetzt.constData(), neu.constData());

        const hinterlassen::Befund befund = hinterlassen::prüfen(ordner.path(), name);
        QCOMPARE(befund.lage, hinterlassen::Lage::wieHinterlassen);
        QCOMPARE(befund.jetzt, hinterlassen::standVon(pfad));
        QVERIFY(befund.eintrag && befund.eintrag->gedeckt.contains(alt));
        QVERIFY(befund.eintrag->selbstGeändert.contains(kopienschutz::satzkennung(ersetzt.constData())));
        QVERIFY(befund.eintrag->neuGeschrieben.contains(kopienschutz::satzkennung(neu.constData())));
    }

    // A book renamed away from a name, and a new book made under it: the notes of that name keep the name the
    // renamed book took, through the notes file and the new book's writes, so that a copy under the former
    // name holding none of the new book's contents goes to the renamed one. Only a booking file's name in
    // the data folder is taken from the notes.
    void theNameARenamedBookTookStaysWithTheNameItLeft_data()
    {
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("a name with a comma and a percent sign")
            << QStringLiteral("Reise, 100%_db.dat") << QStringLiteral("Reise, 100%_db.dat");
        QTest::newRow("a path out of the folder") << QStringLiteral("../Reise_db.dat") << QString();
        QTest::newRow("no booking file") << QStringLiteral("Reiseopt1.dat") << QString();
    }
    void theNameARenamedBookTookStaysWithTheNameItLeft()
    {
        QFETCH(QString, nach);
        QFETCH(QString, gelesen);
        QTemporaryDir ordner;
        const QString haus = ordner.filePath(QStringLiteral("Haus_db.dat"));
        const auto schreiben = [](const QString& pfad, const QByteArray& bytes) {
            QFile datei(pfad);
            return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
        };
        QVERIFY(schreiben(haus, inhalt(3)));
        hinterlassen::geschrieben(haus);
        const QList<hinterlassen::Stand> mitgenommen =
            hinterlassen::umbenannt(ordner.path(), QStringLiteral("Haus_db.dat"), QStringLiteral("Reise_db.dat"));
        QVERIFY(QFile::rename(haus, ordner.filePath(QStringLiteral("Reise_db.dat"))));
        hinterlassen::entfernt(ordner.path(), QStringLiteral("Haus_db.dat"), false, mitgenommen, nach);
        QVERIFY(schreiben(haus, inhalt(1)));
        hinterlassen::geschrieben(haus);

        const std::optional<hinterlassen::Eintrag> eintrag =
            hinterlassen::eintrag(ordner.path(), QStringLiteral("Haus_db.dat"));
        QVERIFY(eintrag && !eintrag->mitgenommen.isEmpty());
        QCOMPARE(eintrag->umbenanntIn, gelesen);
    }
};

QTEST_GUILESS_MAIN(LeftBehindTest)
#include "test_left_behind.moc"
