// Flat copies of data files that switch into place only when every copy succeeded.

#include "common/folder_copy.h"
#include "common/runtime_error.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

class FolderCopyTest : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_GUILESS_MAIN(FolderCopyTest)
#include "test_folder_copy.moc"
