// Writing on a full disk: a whole-file rewrite keeps the old file, an append to
// the booking file fails without touching the records there, a line appended to a
// text file leaves no part of it behind, and each says which file could not be written.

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

    // Every append of a line to a text file: a shopping-list article, a keyword (from
    // the entry panel or the keyword editor) and an entry of the notices' error log.
    // Each old file ends inside its last block with less room there than the line
    // needs, so the disk takes part of the line before it is full.
    void aFailedLineAppendLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<bool>("protokoll"); // an error-log entry of several lines, else one item
        QTest::addColumn<QString>("eintrag");
        const auto zeilen = [](const QByteArray& zeile) {
            QByteArray bytes;
            while (bytes.size() + zeile.size() + 2 <= 4000) bytes += zeile + "\r\n";
            return bytes;
        };
        const QString lang = QStringLiteral("Überweisung Stadtwerke Abschlag Strom und Gas Kundennummer 4711 "
                                            "Vertragskonto 0815 Zählernummer 42");
        QTest::newRow("shopping-list article")
            << "artikel.dat" << true << zeilen("Milch") << false << QStringLiteral("Käse, ") + lang;
        QTest::newRow("keyword") << "Testst.dat" << true << zeilen("LebensmittelBrot") << false
                                 << QStringLiteral("Lebensmittel") + lang;
        QTest::newRow("error log") << "err.dat" << true << zeilen("15.05.2026") << true << lang;
        QTest::newRow("a file the append creates") << "artikel.dat" << false << QByteArray() << false << lang;
    }
    void aFailedLineAppendLeavesTheFileAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(bool, vorhanden);
        QFETCH(QByteArray, vorher);
        QFETCH(bool, protokoll);
        QFETCH(QString, eintrag);
        VollerDatenträger platte(256 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        const QString pfad = platte.pfad() + QLatin1Char('/') + name;
        if (vorhanden) QVERIFY(schreiben(pfad, vorher));
        const auto anhängen = [&] {
            if (!protokoll) return itemAnhängen(pfad, eintrag);
            ItemWriter log;
            log.text(QStringLiteral("15.05.2026")).text(QStringLiteral("meldungen")).zahl(5).text(eintrag).text({});
            zeileAnhängen(pfad, log.bytes());
        };
        QVERIFY(platte.füllen());

        try {
            anhängen();
            QFAIL("an append on a full disk must fail");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), int(Laufzeitfehler::PfadDateiZugriffsfehler));
            QVERIFY2(f.datenträgerVoll(), qPrintable(f.meldung()));
            QVERIFY2(f.meldung().startsWith(QStringLiteral("Der Datenträger ist voll: Die Datei ") + pfad),
                     qPrintable(f.meldung()));
        }
        QCOMPARE(QFileInfo::exists(pfad), vorhanden);
        QCOMPARE(lesen(pfad), vorher);
        QCOMPARE(sichtbareDateien(platte.pfad()), vorhanden ? QStringList{name} : QStringList());

        // With room again the next entry is a line of its own.
        platte.leeren();
        anhängen();
        const QByteArray eine = lesen(pfad).mid(vorher.size());
        QVERIFY2(eine.endsWith("\r\n") && !eine.isEmpty(), eine.constData());
        anhängen();
        QCOMPARE(lesen(pfad), vorher + eine + eine);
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
