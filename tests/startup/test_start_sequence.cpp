// The whole start on a fresh data folder: start window, splash window, main window,
// and the snapshots at start and at exit.

#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

class StartSequenceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    static QByteArray datei(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Left and Top of the main window in the layout file.
    static QList<QByteArray> gespeicherteLage()
    {
        QList<QByteArray> lage = datei(zustand().datenpfad + QStringLiteral("/resizneu.dat")).split('\n').mid(13, 2);
        for (QByteArray& zeile : lage) zeile.replace('\r', "");
        return lage;
    }
    // A start as far as the main window, with the program's state fresh.
    static Form1& starten()
    {
        zustandZurücksetzen();
        platform::fenster<Form19>();
        platform::fenster<Form18>().Timer5_Timer();
        return platform::fenster<Form1>();
    }

    static QStringList datDateien(const QString& ordner)
    {
        return QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        zustandZurücksetzen();
        installationEinrichten(fakes(), ordner());
    }

    void freshStartOpensTheExampleBookAndSnapshotsItsFiles()
    {
        QVERIFY2(QFileInfo::exists(vorlagenOberordner() + QStringLiteral("/Zelvora-Haushaltsbuch/db.dat")),
                 "the build writes the template folder");
        platform::fenster<Form19>();
        QVERIFY(platform::formgeladen<Form18>());
        platform::fenster<Form18>().Timer5_Timer();

        QVERIFY(platform::formgeladen<Form1>());
        Form1& haupt = platform::fenster<Form1>();
        QCOMPARE(haupt.Caption(), QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"_Beispiel_\""));
        QStringList zeitraum;
        for (int i = 0; i < haupt.Combo3.ListCount(); ++i) zeitraum << haupt.Combo3.List(i);
        QCOMPARE(zeitraum,
                 (QStringList{"Zeitraum: Mai 2026", "Zeitraum: Quartal 2/2026", "Zeitraum: Halbjahr 1/2026",
                              "Zeitraum: Jahr 2026", "Zeitraum: Gesamt (bis heute)", "Zeitraum: 01.09.26 - 30.11.26"}));
        QVERIFY(haupt.tab1.TextMatrix(1, 2).size() > 0); // the example bookings are listed

        const QString daten = zustand().datenpfad;
        QCOMPARE(daten, ordner().filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")));
        QCOMPARE(datDateien(daten + QStringLiteral("/start")), datDateien(daten));

        QVERIFY(platform::entladen<Form1>());
        // The layout file is written after the exit snapshot.
        QStringList nachEnde = datDateien(daten);
        QVERIFY(nachEnde.removeOne(QStringLiteral("resizneu.dat")));
        QCOMPARE(datDateien(daten + QStringLiteral("/ende")), nachEnde);
        QVERIFY(platform::geladeneFenster().empty());
        QVERIFY(fakes().messageBox.unexpected.isEmpty());
    }

    // Each start puts the main window's frame where the last exit left it.
    void tenStartsAndExitsLeaveTheMainWindowWhereItWas()
    {
        Form1& erste = starten();
        erste.Move(1500, 900, erste.Width(), erste.Height());
        QVERIFY(platform::entladen<Form1>());
        const QList<QByteArray> lage = gespeicherteLage();
        QCOMPARE(lage, (QList<QByteArray>{" 1500 ", " 900 "}));
        for (int start = 1; start <= 10; ++start) {
            Form1& haupt = starten();
            QCOMPARE(haupt.frameGeometry().topLeft(), QPoint(100, 60));
            QVERIFY(platform::entladen<Form1>());
            QCOMPARE(gespeicherteLage(), lage);
        }
        QVERIFY(fakes().messageBox.unexpected.isEmpty());
    }

    // A stored position whose title bar lies outside the screen (as a window that
    // climbed above the top left it) brings the title bar back onto the screen.
    void aTitleBarOutsideTheScreenComesBackOntoIt_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("oben");
        QTest::addColumn<QPoint>("rahmen"); // x, y: -1 left edge/top, -2 right edge/bottom, else as stored
        QTest::newRow("above the top") << 1500 << -240 << QPoint(100, -1);
        QTest::newRow("left of the screen") << -3000 << 900 << QPoint(-1, 60);
        QTest::newRow("below the screen") << 1500 << 60000 << QPoint(100, -2);
        QTest::newRow("right of the screen") << 60000 << 900 << QPoint(-2, 60);
    }
    void aTitleBarOutsideTheScreenComesBackOntoIt()
    {
        QFETCH(int, links);
        QFETCH(int, oben);
        QFETCH(QPoint, rahmen);
        starten();
        QVERIFY(platform::entladen<Form1>());
        const QString pfad = zustand().datenpfad + QStringLiteral("/resizneu.dat");
        QList<QByteArray> zeilen = datei(pfad).split('\n');
        zeilen[13] = " " + QByteArray::number(links) + " \r";
        zeilen[14] = " " + QByteArray::number(oben) + " \r";
        QFile geändert(pfad);
        QVERIFY(geändert.open(QIODevice::WriteOnly));
        geändert.write(zeilen.join('\n'));
        geändert.close();

        Form1& haupt = starten();
        const QRect fläche(0, 0, fakes().screen.width, fakes().screen.height); // no panels off-screen
        const QRect lage = haupt.frameGeometry();
        const auto erwartet = [](int wert, int anfang, int ende) { return wert == -1 ? anfang : wert == -2 ? ende : wert; };
        QVERIFY(fläche.contains(lage.topLeft()));
        QVERIFY2(lage.top() <= fläche.bottom() - 20 && lage.left() <= fläche.right() - 80, "the title bar can be grabbed");
        QCOMPARE(lage.left(), erwartet(rahmen.x(), fläche.left(), lage.left()));
        QCOMPARE(lage.top(), erwartet(rahmen.y(), fläche.top(), lage.top()));
        QVERIFY(platform::entladen<Form1>());
    }
};

QTEST_MAIN(StartSequenceTest)
#include "test_start_sequence.moc"
