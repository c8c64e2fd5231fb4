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
        QDir().mkpath(ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch")));
        QDir().mkpath(ordner().filePath(QStringLiteral("home")));
        fakes().specialFolders.program = ordner().filePath(QStringLiteral("lib/Zelvora-Haushaltsbuch"));
        fakes().specialFolders.folders[platform::AppData] = ordner().filePath(QStringLiteral("home"));
        fakes().specialFolders.folders[platform::CommonAppData] = vorlagenOberordner();
        fakes().clock.setToday(QDate(2026, 5, 15));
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
};

QTEST_MAIN(StartSequenceTest)
#include "test_start_sequence.moc"
