// What the program notes of a booking file's content: the checksum a write reckons from the bytes it
// writes is the one a read of the file gives, and both stay what earlier versions noted, in every process.

#include "common/booking_places.h"
#include "common/booking_record.h"
#include "common/left_behind.h"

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
};

QTEST_GUILESS_MAIN(LeftBehindTest)
#include "test_left_behind.moc"
