// Writing on a full disk: a whole-file rewrite keeps the old file, an append to
// the booking file fails without touching the records there, and both say which
// file could not be written.

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "support/fake_services.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class FullDiskTest : public QObject {
    Q_OBJECT
    FakeServices fakes;

    static QByteArray lesen(const QString& pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    static bool schreiben(const QString& pfad, const QByteArray& bytes)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
    }
    // Only the given files and no temporary leftovers lie in the folder.
    static QStringList sichtbareDateien(const QString& ordner)
    {
        return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter(QRegularExpression("^[^.]"));
    }

private slots:
    void replacingAFileKeepsTheOldOne_data()
    {
        QTest::addColumn<int>("alt");
        QTest::addColumn<int>("neu");
        // Below and above the 16 KiB a buffered file would hold back.
        QTest::newRow("small settings file") << 762 << 770;
        QTest::newRow("larger than before") << 100 << 5000;
        QTest::newRow("beyond the write buffer") << 20000 << 40000;
    }
    void replacingAFileKeepsTheOldOne()
    {
        QFETCH(int, alt);
        QFETCH(int, neu);
        VollerDatenträger platte(256 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        const QString pfad = platte.pfad() + QStringLiteral("/Testopt1.dat");
        const QByteArray vorher(alt, 'a');
        QVERIFY(schreiben(pfad, vorher));
        QVERIFY(platte.füllen());

        try {
            dateiErsetzen(pfad, QByteArray(neu, 'b'));
            QFAIL("a write on a full disk must fail");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), int(Laufzeitfehler::PfadDateiZugriffsfehler));
            QVERIFY2(f.meldung().contains(pfad), qPrintable(f.meldung()));
        }
        QCOMPARE(lesen(pfad), vorher);
        QCOMPARE(sichtbareDateien(platte.pfad()), QStringList{QStringLiteral("Testopt1.dat")});

        platte.leeren();
        dateiErsetzen(pfad, QByteArray(neu, 'b'));
        QCOMPARE(lesen(pfad), QByteArray(neu, 'b'));
    }

    void appendingToTheBookingFileLeavesItsRecords()
    {
        VollerDatenträger platte(256 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        const QString pfad = platte.pfad() + QStringLiteral("/Test_db.dat");
        Buchungssatz satz;
        satz.art = Ausgabe;
        satz.betrag = Betrag::ausCent(1250);
        // 17 records leave less than one record's room in the file's last block.
        for (int i = 0; i < 17; ++i) buchungsdatei::anhängen(pfad, satz);
        const QByteArray vorher = lesen(pfad);
        QVERIFY(platte.füllen());

        try {
            buchungsdatei::anhängen(pfad, satz);
            QFAIL("an append on a full disk must fail");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), int(Laufzeitfehler::PfadDateiZugriffsfehler));
            QVERIFY2(f.meldung().contains(pfad), qPrintable(f.meldung()));
        }
        QCOMPARE(buchungsdatei::anzahl(pfad), 17);
        QCOMPARE(lesen(pfad).left(vorher.size()), vorher);

        // The torn tail is overwritten by the next append once there is room.
        platte.leeren();
        QCOMPARE(buchungsdatei::anhängen(pfad, satz), 18);
        QCOMPARE(lesen(pfad).size(), 18 * 717);
    }
};

QTEST_MAIN(FullDiskTest)
#include "test_full_disk.moc"
